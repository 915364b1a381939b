#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "driver/Driver.h"
#include "local/backend/LocalBackend.h"
#include "local/backend/Player.h"
#include "platform/system/Services.h"

namespace {

// `use tickets` spends all of the player's tickets, as a day of runs and battles would, and reads the inventory again.
const Command kUseTickets("use tickets", [](Driver& driver, const Arguments&) {
    dynamic_cast<local::LocalBackend&>(Services::Get<Backend>()).Administer([](local::Context& context) {
        local::Player player(context, UserManager::Ins().userNumber);
        while (player.Uses(TicketItemId()) > 0) player.Consume(TicketItemId());
    });
    PlayFabManager::Ins().GetUserInventory();
    driver.RunLine("wait 0.2");
});

}  // namespace
