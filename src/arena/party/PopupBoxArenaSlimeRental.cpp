/*
 * Shows how many slimes are rented and what one more costs, and asks the backend for it. A click
 * either sends RentSlimeReq behind a loading overlay or, at the limit, shows a notice. The popup
 * closes when the request is answered or the notice is confirmed. The party editor listens to the
 * same OnRentSlimeAck and asks for the new list.
 */
#include "arena/party/PopupBoxArenaSlimeRental.h"

#include "backend/PlayFabManager.h"
#include "backend/TitleData.h"
#include "core/popup/Dialogs.h"
#include "core/strings/JsonManager.h"
#include "platform/base/Format.h"
#include "records/ArenaRules.h"
#include "strings/Arena.h"
#include "strings/ArenaParty.h"

void PopupBoxArenaSlimeRental::Build() {
    const ui::Node slime = ui::Icon("UI/Slime/Slime_001_1", 190).Origin(Anchor::Bottom);
    Motion::Squish(*slime.object);
    ui::Dialog(*this, Str::ArenaRentalTitle,
               {
                   ui::Row({
                               slime,
                               ui::Column({
                                              ui::Body(Str::ArenaRentalDesc).FillX(),
                                              ui::Label(txRent).FontSize(34).Color(Palette::Accent),
                                          })
                                   .Gap(14)
                                   .Grow(),
                           })
                       .Gap(28)
                       .FillX(),
                   ui::Row({
                               ui::Label(Str::ArenaRentalFee).Muted(),
                               ui::Pill("UI/SS", txRentCount),
                           })
                       .Gap(18),
                   ui::Button(btRent, Str::ArenaTeamRent).OnClick(this, &PopupBoxArenaSlimeRental::OnClickRental),
               })
        .Size(1000, 640)
        .OnClose(this, &PopupBoxArenaSlimeRental::OnClickClose);
}

void PopupBoxArenaSlimeRental::OnStart() {
    PlayFabManager::Ins().OnRentSlimeAck.Subscribe(this, &PopupBoxArenaSlimeRental::OnRented);
    txRent->SetText(Tr(Str::RentedSlimeCount, param->RentSlimeCount));
    // Without a ConstValue row there is no fee to read, so the label says 0.
    txRentCount->SetText(TitleTable<ConstValue>().empty() ? "0" : std::to_string(TitleRow<ConstValue>().LoanFee));
}

void PopupBoxArenaSlimeRental::OnClickRental() {
    // The count was taken when the party editor opened this popup. A count equal to
    // kMaxRentedSlimes already fails the test, and no request goes out.
    if (param->RentSlimeCount < kMaxRentedSlimes) {
        loadingobj = Dialogs::Loading();
        PlayFabManager::Ins().RentSlimeReq();
        return;
    }
    Dialogs::Notice(Str::RentalLimitReached, {.closeOutside = false})->subjectYes.Subscribe(this, [this] {
        CloseSelf();
    });
}

// The balance is left to the party editor, which shows it.
void PopupBoxArenaSlimeRental::OnRented(int /*balance*/) {
    Dialogs::Dismiss(loadingobj);
    CloseSelf();
}
