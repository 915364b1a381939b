/*
 * Offers new opponents for a fee or for a watched video, and keeps the video button on a countdown
 * while its waiting time runs. The paid way sends the request from here, while the video's outcome
 * is published through the parameter record to the lobby, which then sends the request. In both
 * cases the lobby handles the backend's answer and lowers the cover.
 */
#include "arena/lobby/PopupBoxArenaRefresh.h"

#include "backend/PlayFabManager.h"
#include "core/ads/AdPopcornManager.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "platform/base/Log.h"
#include "records/ArenaRules.h"
#include "strings/ArenaLobby.h"
#include "strings/Common.h"

void PopupBoxArenaRefresh::Build() {
    const ui::Node picture = ui::Icon("UI/Icon/Refresh", 150);
    Motion::Spin(*picture.object, 6);
    ui::Dialog(
        *this, Str::ArenaRefreshTitle,
        {
            ui::Inset({ui::Row({ui::Icon("UI/Icon/Sword", 120), picture, ui::Icon("UI/Icon/Shield", 120)}).Gap(40)})
                .FillX(),
            ui::Body(Str::ArenaRefreshBody).MinSize(0, 120),
            ui::Row({
                        ui::Button(btCancel, Str::No).Muted().OnClick(this, &PopupBoxArenaRefresh::OnClickCancel),
                        ui::Button(btRefresh, Str::ArenaRefreshPay)
                            .Tone(Tone::Blue)
                            .Icon("UI/SA")
                            .OnClick(this, &PopupBoxArenaRefresh::OnClickRefresh),
                        ui::Button(btAds, Str::WatchVideo)
                            .Caption(txAds)
                            .Tone(Tone::Gold)
                            .Icon("UI/Icon/Video")
                            .OnClick(this, &PopupBoxArenaRefresh::OnClickPlayAds),
                    })
                .Gap(28),
        })
        .OnClose(this, &PopupBoxArenaRefresh::OnClickClose);
}

void PopupBoxArenaRefresh::OnStart() {
    if (IsVideoReady()) return ShowReady();
    btAds->SetSkin(ui::Skin("Button", Tone::Muted));
    Run(ExchangeButtonTextTimer());
}

bool PopupBoxArenaRefresh::IsVideoReady() const {
    const UserManager& user = UserManager::Ins();
    // Readiness needs a time strictly after the end, and the countdown runs while the time is at
    // or before it, so the two never disagree at the exact end.
    return user.nowTime() > VideoRefreshWaitEnd(user.userInfo);
}

void PopupBoxArenaRefresh::ShowReady() {
    btAds->SetSkin(ui::Skin("Button", Tone::Gold));
    txAds->SetText(Str::WatchVideo);
}

Routine PopupBoxArenaRefresh::ExchangeButtonTextTimer() {
    const UserManager& user = UserManager::Ins();
    // The end is read once, and the time left is worked out afresh on each pass, so a late wake-up
    // does not add up to a drifting clock. With 4 minutes and 5 seconds left, the text is "04:05".
    const DateTime end = VideoRefreshWaitEnd(user.userInfo);
    while (user.nowTime() <= end) {
        const TimeSpan left = end - user.nowTime();
        txAds->SetText(Format("{0:00}:{1:00}", left.Minutes(), left.Seconds()));
        co_await RealSeconds(1);
    }
    ShowReady();
}

void PopupBoxArenaRefresh::OnClickRefresh() {
    UserManager& user = UserManager::Ins();
    // A balance equal to the fee is enough. Either way the popup closes afterwards, and a shortage
    // leaves the notice in its place.
    if (user.GetVirualCurrencyByType(ECurrency::SA) >= kOpponentRefreshFee) {
        user.LoadingSetActive(true);
        PlayFabManager::Ins().RefreshArenaOpponentReq(false);
    } else {
        Dialogs::Notice(Str::NotEnoughSapphire, {.closeOutside = false});
    }
    CloseSelf();
}

// The outcome goes out through the record, which outlives a popup that has closed before the video ends.
void PopupBoxArenaRefresh::OnClickPlayAds() {
    // The muted skin changes only the look of the button, so a press during the wait still arrives
    // and is dropped here.
    if (!IsVideoReady()) return;
    AdPopcornManager::Ins().ShowAds(PAdsType::Reward, [param = param, self = Ref(this)] {
        Log::Info("ActionAdsDne()");
        param->subAds.Publish(true);
        // The popup may be gone by the time the video ends, so its reference is tested before use.
        if (self) self->CloseSelf();
    });
}

void PopupBoxArenaRefresh::OnClickCancel() {
    Log::Info("OnClickCancel()");
    // The lobby's handler logs a false outcome and sends no request.
    param->subAds.Publish(false);
    CloseSelf();
}
