#pragma once

#include <functional>

#include "platform/services/BackendRecords.h"
#include "platform/ui/Node.h"

// One dated title in the list of news. The selected row is the one that cannot be pressed.
class UINoticeList : public Component {
public:
    using Callback = std::function<void(const TitleNewsItem&, Button&)>;

    void Build();
    void InitData(TitleNewsItem item, Callback onClick);
    void OnClickSelect();
    void MarkIfItHas(const Button& selected) const;

private:
    WIDGET(Label, txDate);
    WIDGET(Label, txTitle);
    WIDGET(Button, btList);
    TitleNewsItem titleNewsItem;
    Callback actOnClick;
};
