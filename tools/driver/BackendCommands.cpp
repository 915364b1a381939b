#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "driver/Driver.h"
#include "local/backend/Ledger.h"
#include "local/backend/LocalBackend.h"
#include "local/backend/Player.h"
#include "platform/base/Math.h"
#include "platform/system/Services.h"

namespace {

local::InjectedFailure ParseFailure(const Arguments& arguments) {
    using enum local::InjectedFailure::Kind;
    const std::string& kind = arguments.Word(1);
    if (kind == "code") return {Code, SaturateToInt(arguments.Number(2))};
    if (kind == "transport") return {Transport};
    if (kind == "garbage") return {Garbage};
    if (kind == "late") return {Late};
    throw std::runtime_error("a call fails by code, transport, garbage or late");
}

// `fail NAME code N|transport|garbage|late`, where NAME is a cloud function or an operation such as GetUserInventory.
// A late call succeeds, but its answer waits for `deliver`.
const Command kFail("fail", [](Driver&, const Arguments& arguments) {
    dynamic_cast<local::LocalBackend&>(Services::Get<Backend>()).FailNext(arguments.Word(0), ParseFailure(arguments));
});

const Command kDeliver("deliver", [](Driver&, const Arguments&) {
    dynamic_cast<local::LocalBackend&>(Services::Get<Backend>()).DeliverLateAnswers();
});

// `grant ITEM [COUNT]`: the backend gives the signed-in player an item of the catalog, as a purchase would, and the
// game reads its inventory again.
const Command kGrant("grant", [](Driver& driver, const Arguments& arguments) {
    const auto count = int(arguments.NumberOr(1, 1));
    const bool granted =
        dynamic_cast<local::LocalBackend&>(Services::Get<Backend>()).Administer([&](local::Context& context) {
            local::Player(context, UserManager::Ins().userNumber).Grant(arguments.Word(0), count);
        });
    if (!granted) throw std::runtime_error("the backend refused the grant");
    PlayFabManager::Ins().GetUserInventory();
    driver.GetEngine().RunFrame();
});

// `airdrop N`: the operator gives the player's linked wallet the first N slimes that nobody owns.
const Command kAirdrop("airdrop", [](Driver&, const Arguments& arguments) {
    const std::string wallet = UserManager::Ins().walletAccountID;
    if (!UserManager::Ins().IsWalletLinked()) throw std::runtime_error("an airdrop needs a linked wallet");
    const int count = SaturateToInt(arguments.Number(0));
    const bool done =
        dynamic_cast<local::LocalBackend&>(Services::Get<Backend>()).Administer([&](local::Context& title) {
            local::Ledger ledger(title);
            const std::vector<int> serials = ledger.UnownedSerials();
            if (int(serials.size()) < count) throw std::runtime_error("not enough slimes are left");
            for (int i = 0; i < count; ++i) ledger.GrantNft(wallet, serials[size_t(i)]);
        });
    if (!done) throw std::runtime_error("the airdrop was refused");
});

}  // namespace
