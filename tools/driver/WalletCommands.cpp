#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/player/UserManager.h"
#include "core/popup/PopupBox.h"
#include "driver/Driver.h"
#include "local/backend/Ledger.h"
#include "local/backend/LocalBackend.h"
#include "local/wallet/Keyring.h"
#include "platform/base/Log.h"
#include "platform/system/Application.h"
#include "platform/system/Services.h"

namespace {

// `open TYPE` shows a popup that no screen of the game opens, on the top layer.
const Command kOpen("open", [](Driver& driver, const Arguments& arguments) {
    const auto type = ParseEnum<PopupBoxType>(arguments.Word(0));
    if (!type) throw std::runtime_error("no popup is named " + arguments.Word(0));
    if (!PopupBox::Ins().Show(*type, MakeParam(PopupCanvasType::Popup_Top, true))) {
        throw std::runtime_error(arguments.Word(0) + " did not open");
    }
    driver.GetEngine().RunFrame();
});

// `ban wallet DAYS` keeps the linked wallet from being registered again for that many days from now.
const Command kBanWallet("ban wallet", [](Driver&, const Arguments& arguments) {
    const std::string wallet = UserManager::Ins().walletAccountID;
    const int days = int(arguments.Number(0));
    dynamic_cast<local::LocalBackend&>(Services::Get<Backend>()).Administer([&](local::Context& context) {
        local::Ledger(context).Ban(wallet, days);
    });
});

// `type wallet PATH` types the linked wallet's account id into the field, as a player who copied it would.
const Command kTypeWallet("type wallet", [](Driver& driver, const Arguments& arguments) {
    driver.RunLine("type " + arguments.Word(0) + " " + UserManager::Ins().walletAccountID);
});

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// `secrets nowhere` fails when the wallet app's key or phrase is in the log or in any file of the user folder other
// than the wallet app's own: preferences, the backend's database and the other stand-ins' files.
const Command kSecretsNowhere("secrets nowhere", [](Driver&, const Arguments&) {
    const std::string& folder = Application::UserFolder();
    const local::WalletAccount account = local::Keyring(folder).Selected();
    const auto holds = [&account](std::string_view text) {
        return text.find(account.key) != std::string_view::npos ||
               text.find(account.mnemonic) != std::string_view::npos;
    };
    for (const Log::Line& line : Log::Recent()) {
        if (holds(line.text)) throw std::runtime_error("the log holds a wallet secret: " + line.text.substr(0, 80));
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename() == "wallet.json") continue;
        if (holds(ReadAll(entry.path())))
            throw std::runtime_error(entry.path().filename().string() + " holds a wallet secret");
    }
});

}  // namespace
