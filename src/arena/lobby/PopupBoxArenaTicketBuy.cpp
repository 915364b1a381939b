#include "arena/lobby/PopupBoxArenaTicketBuy.h"

#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "strings/ArenaLobby.h"
#include "strings/Common.h"

void PopupBoxArenaTicketBuy::Build() {
    const ui::Node ticket = ui::Icon("UI/Shop/TicketIcon_00", 170);
    Motion::Sway(*ticket.object, 6, 2.2f);
    ui::Dialog(*this, Str::ArenaTicketTitle,
               {
                   ticket,
                   ui::Body(Str::ArenaTicketBody).MinSize(0, 130),
                   ui::Row({
                               ui::Button(Str::No).Muted().Name("btClose").OnClick(
                                   this, &PopupBoxArenaTicketBuy::OnClickClose),
                               ui::Button(Str::ArenaGoToShop)
                                   .Tone(Tone::Gold)
                                   .Icon("UI/Icon/Shop")
                                   .Name("btGoToShop")
                                   .OnClick(this, &PopupBoxArenaTicketBuy::OnClickGoToShop),
                           })
                       .Gap(36),
               });
}

// The shop is reached from the hub. The arena lobby closes on the way without the steps of its own close button, so
// the arena state stays as it was read.
void PopupBoxArenaTicketBuy::OnClickGoToShop() {
    UserManager& user = UserManager::Ins();
    user.ArenaLobbyPopupClose.Publish(true);
    user.LoadingSetActive(true);
    PlayFabManager::Ins().GetShopBuyList();
    CloseSelf();
}
