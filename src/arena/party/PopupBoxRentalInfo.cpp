/*
 * Shows how long one rented slime still has and sends the player's request to extend or return it.
 * Build lays out the widgets, and OnStart fills them from the popup's param, the player state and
 * the title table. An extension is sent at once, a return after a confirmed question; both put up
 * a loading popup, kept in loadingobj. The answer arrives through a PlayFabManager subject and
 * ends in OnAnswer, which removes that popup and closes this one.
 */
#include "arena/party/PopupBoxRentalInfo.h"

#include "backend/PlayFabManager.h"
#include "backend/TitleData.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/strings/JsonManager.h"
#include "records/ArenaRules.h"
#include "strings/ArenaParty.h"
#include "strings/Nft.h"

void PopupBoxRentalInfo::Build() {
    const ui::Node time = ui::Tile(
        {ui::Row(
             {
                 ui::Icon("UI/Icon/Clock", 96),
                 ui::Column({ui::Label(Str::RentalInfoTimeLeft).Muted(), ui::Label(txRemainTime).FontSize(52)}).Grow(),
             })
             .Gap(20)
             .FillX()});
    const ui::Node extend = ui::Stack({
        ui::Button(btRental, Str::RentalInfoExtend)
            .Add(ui::Row({ui::Icon("UI/SS", 46), ui::Outlined(txRentalFee).FontSize(32)}).Gap(2))
            .OnClick(this, &PopupBoxRentalInfo::OnClickExtendSlimeReq),
        ui::Veil(0.35f).Bind(objRentalNoTouch).Margin(0, 0, 0, 10).BlockInput(),
    });
    ui::Dialog(*this, Str::RentalInfoTitle,
               {
                   time.FillX().Padding(30, 14),
                   ui::Body(Str::RentalInfoHint).Muted().FillX(),
                   ui::Row({
                               ui::Button(btDischarge, Str::RentalInfoReturn)
                                   .Tone(Tone::Red)
                                   .OnClick(this, &PopupBoxRentalInfo::OnClickDischargeSlime),
                               extend,
                           })
                       .Gap(36),
               })
        .Size(980, 640)
        .OnClose(this, &PopupBoxRentalInfo::OnClickClose);
}

void PopupBoxRentalInfo::OnStart() {
    PlayFabManager& client = PlayFabManager::Ins();
    // The answer's value is dropped in both handlers, so a failed request also closes the popup.
    client.OnExtendSlimeAck.Subscribe(this, [this](bool) { OnAnswer(); });
    client.OnDischargeSlimeAck.Subscribe(this, [this](int) { OnAnswer(); });

    const UserManager& user = UserManager::Ins();
    const DateTime end = RentalEnd(param->slimeinfo);
    const TimeSpan left = end - user.nowTime();
    btRental->SetInteractable(user.nowTime() >= end);
    // Days are folded into the hours: 2 days, 3 hours and 20 minutes give 51. With 40 minutes left
    // the hours are 0, but the minutes still make hasTime true, so the label does not say expired.
    const int hours = left.Hours() + (left.Days() > 0 ? 24 * left.Days() : 0);
    const bool hasTime = hours + left.Minutes() + left.Seconds() > 0;
    txRemainTime->SetText(hasTime ? Tr(Str::RentalHoursLeft, hours) : Tr(Str::RentalExpired));
    // The row is read after the check that the table has one; without it the fee counts as 0.
    const int fee = TitleTable<ConstValue>().empty() ? 0 : TitleRow<ConstValue>().ExtendSlimeFee;
    txRentalFee->SetText(std::to_string(fee));
    // The veil blocks input to the button beneath it. It adds the case that btRental's own state
    // leaves out, a rental that has run out while the balance is too small: with a fee of 100, a
    // balance of 99 keeps the veil up and 100 lifts it.
    objRentalNoTouch->SetActive(hasTime || user.GetVirualCurrencyByType(ECurrency::SS) < fee);
}

void PopupBoxRentalInfo::OnClickExtendSlimeReq() {
    loadingobj = Dialogs::Loading();
    PlayFabManager::Ins().ExtendSlimeReq(param->slimeinfo.Id);
}

void PopupBoxRentalInfo::OnClickDischargeSlime() {
    const auto question = Dialogs::Question(Str::RentalReturnQuestion, {.title = std::nullopt});
    question->subjectYes.Subscribe(this, [this] {
        loadingobj = Dialogs::Loading();
        PlayFabManager::Ins().DischargeSlimeReq(param->slimeinfo.Id);
    });
}

void PopupBoxRentalInfo::OnAnswer() {
    UserManager::Ins().LoadingSetActive(false);
    Dialogs::Dismiss(loadingobj);
    CloseSelf();
}
