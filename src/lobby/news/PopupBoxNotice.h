#pragma once

#include <vector>

#include "core/popup/PopupBoxBase.h"
#include "lobby/news/UINoticeList.h"

// The notice board: the backend's news, and the choice not to have it open by itself again today.
class PopupBoxNotice : public PopupBoxBase {
public:
    void Build() override;
    void OnStart() override;
    void Close() override;

private:
    ui::Node BuildLink();
    void ShowNews(const std::vector<TitleNewsItem>& news);
    void OnClickNotice(const TitleNewsItem& item, const Button& btSelect);
    static void OnClickLink(const Label& txLink);
    void OnClickClose() { CloseSelf(); }

    WIDGET(GameObject, transNoticeList);
    WIDGET(Label, txHeadline);
    WIDGET(Label, txBody);
    WIDGET(Label, txEmpty);
    WIDGET(ScrollArea, bodyScroll);
    WIDGET(Toggle, togTodayBan);
    // Each lies on its button.
    std::vector<Ref<Label>> txLinks;
    std::vector<Ref<UINoticeList>> rows_;
};
