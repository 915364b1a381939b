/*
 * Measures whether signing in gets slower as a title fills with accounts. Two titles of different
 * size are filled in one temporary folder, and the same chain of requests is timed against each
 * through a local backend. The engine and the backend live through both measurements, and an error
 * in an answer or in the log ends the figure with an exception.
 */
#include "bench/Figure.h"
#include "local/Secrets.h"
#include "local/backend/Accounts.h"
#include "local/backend/LocalBackend.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/services/BackendOperations.h"
#include "platform/system/TemporaryFolder.h"
#include "records/Account.h"

namespace {

constexpr int kRounds = 30;

std::string KeyOf(int account) {
    return "player " + std::to_string(account);
}

std::string TitleOf(int accounts) {
    return "ACCOUNTS" + std::to_string(accounts);
}

void FillTitle(local::LocalBackend& backend, int accounts) {
    backend.SelectTitle(TitleOf(accounts));
    // All the accounts are made within a single Administer call, whose false result must not pass,
    // or the figure would time a title without them.
    const bool filled = backend.Administer([&](local::Context& title) {
        for (int i = 0; i < accounts; ++i) local::Accounts(title).SignIn(local::IdentityKind::Custom, KeyOf(i), true);
    });
    if (!filled) throw std::runtime_error("cannot make the accounts");
}

// The requests from sign-in to lobby, without the client's own work, which would hide the backend's.
void LogIn(Engine& engine, Backend& backend, int account) {
    const auto send = [&]<class Request>(const Request& request) {
        backend.Send(Request::kRecordName, ToJsonText(request), [](const std::string& answer) {
            if (!answer.starts_with(R"({"Error":null)")) throw std::runtime_error(answer);
        });
    };
    send(op::LoginWithCustomID{{.CreateAccount = false}, KeyOf(account)});
    send(op::GetAccountInfo());
    send(op::GetTitleData());
    send(op::GetCatalogItems());
    send(op::GetUserInventory());
    send(op::GetUserData());
    send(op::UpdateUserData{{{"LogUseData", ToJsonText(PLogUseData())}}});
    send(op::ExecuteFunction{.FunctionName = EnumName(EServerFunction::LoginCheck)});
    send(op::UpdateUserData{{{"LoginSession", ToJsonText(PLoginSession{local::RandomHex(16)})}}});
    engine.RunFrame();
    // A fault logged on the way becomes an exception, so that a failed login cannot count as a
    // quick one.
    if (!Log::Faults().empty()) throw std::runtime_error(Log::Faults().front());
}

// The login chain with 10,000 accounts in the file over the same with 10. Each login opens its file anew.
const Figure kBackendScale("backend_scale", [] {
    const TemporaryFolder folder;
    Engine engine({.userFolder = folder.Path(), .headless = true});
    local::LocalBackend backend(folder.Path(), "");
    const auto secondsWith = [&](int accounts) {
        FillTitle(backend, accounts);
        return FastestOf(kRounds, [&] {
            backend.SelectTitle("");
            backend.SelectTitle(TitleOf(accounts));
            // An account from the middle, 5 of 10 or 5,000 of 10,000. It has to exist already, as
            // the login asks for no new account.
            LogIn(engine, backend, accounts / 2);
        });
    };
    // A result near 1 means that the number of accounts hardly matters.
    return secondsWith(10'000) / secondsWith(10);
});

}  // namespace
