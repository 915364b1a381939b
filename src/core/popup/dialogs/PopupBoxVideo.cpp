/*
 * Builds the offer and publishes the player's choice on `subAds`: true from the ad's callback,
 * false from the skip button. The type of offer decides whether the popup closes at the click or
 * waits for the callback.
 */
#include "core/popup/dialogs/PopupBoxVideo.h"

#include "core/ads/AdPopcornManager.h"
#include "strings/Common.h"

void PopupBoxVideo::Build() {
    // Made ahead of the dialog so that the motion can reach its object; the row below then takes
    // the same node.
    const ui::Node treasure = ui::Icon("UI/Shop/Goods/OrePile", 220);
    Motion::Pulse(*treasure.object);
    ui::Dialog(
        *this, txTitle,
        {
            ui::Inset({ui::Row({ui::Icon("UI/Icon/Video", 160), ui::Icon("UI/Icon/Next", 72), treasure}).Gap(40)})
                .FillX(),
            ui::Body(txDesc, Str::VideoOfferBody).MinSize(0, 110),
            ui::Row({
                        ui::Button(btCancel, Str::VideoOfferSkip)
                            .Caption(txConfirm)
                            .Tone(Tone::Blue)
                            .OnClick(this, &PopupBoxVideo::OnClickCancel),
                        ui::Button(btAds, Str::WatchVideo)
                            .Caption(txWatch)
                            .Tone(Tone::Gold)
                            .Icon("UI/Icon/Video")
                            .OnClick(this, &PopupBoxVideo::OnClickAds),
                    })
                .Gap(36),
        })
        .OnClose(this, &PopupBoxVideo::OnClickClose);
    txTitle->SetText(Str::VideoOfferTitle);
}

// The outcome is published from the record, which outlives a popup that closes before the video plays.
void PopupBoxVideo::OnClickAds() {
    // The lambda holds its own copy of `param`, and `self` is tested before use because the popup
    // may be gone by the time the video ends.
    AdPopcornManager::Ins().ShowAds(PAdsType::Reward, [param = param, self = Ref(this)] {
        param->subAds.Publish(true);
        if (self && param->playAdsType == EPlayAdsType::ArenaMode) self->CloseSelf();
    });
    // An InfiniteMode offer does not wait for the video, while an ArenaMode one stays until the
    // callback closes it.
    if (param->playAdsType == EPlayAdsType::InfiniteMode) CloseSelf();
}

void PopupBoxVideo::OnClickCancel() {
    param->subAds.Publish(false);
    CloseSelf();
}
