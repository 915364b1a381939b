#pragma once

#include "core/popup/PopupBoxBase.h"
#include "core/popup/params/PopupBoxArenaRefreshParam.h"

// Offers new opponents for 3 sapphires, or for a video once 10 minutes have passed since the last video refresh.
// It sends the paid refresh itself; a watched video is reported on the record, and the lobby sends that request.
class PopupBoxArenaRefresh : public PopupWith<PopupBoxArenaRefreshParam> {
public:
    void Build() override;
    void OnStart() override;

    void OnClickRefresh();
    void OnClickPlayAds();
    void OnClickCancel();
    void OnClickClose() { CloseSelf(); }

private:
    bool IsVideoReady() const;
    void ShowReady();
    Routine ExchangeButtonTextTimer();

    WIDGET(Button, btAds);
    WIDGET(Label, txAds);
    WIDGET(Button, btRefresh);
    WIDGET(Button, btCancel);
};
