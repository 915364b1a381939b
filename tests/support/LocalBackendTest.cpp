/*
 * Drives the local backend directly, as one or more clients without the game's screens. Typed
 * requests go through SendText, which runs one frame to fetch the answer; Call adds the cloud
 * function's envelope on top. Edit goes around the requests to change stored state, and most of
 * the setup helpers are built on it. Sign in first, since Edit and the wallet approval work on
 * playerId.
 */
#include "support/LocalBackendTest.h"

#include "platform/system/Files.h"

TestClient::TestClient(Engine& engine, const std::string& folder, const std::string& titleDataFolder,
                       local::Functions functions)
    : backend(folder, titleDataFolder, std::move(functions)), engine_(engine) {
    backend.SelectTitle("TEST");
}

std::string TestClient::SendText(std::string_view operation, const std::string& request) {
    std::optional<std::string> answer;
    backend.Send(operation, request, [&](const std::string& text) { answer = text; });
    EXPECT_FALSE(answer) << "an answer must wait for a later frame";
    // No time passes, so that a test can hit a deadline exactly.
    engine_.RunFrame(0);
    // Throws if that one frame brought no answer.
    return answer.value();
}

Json TestClient::ResultOf(const BackendAnswer& answer) {
    if (answer.Error) throw std::runtime_error(answer.Error->Report());
    return answer.Result;
}

std::optional<BackendErrorCode> TestClient::SignIn(const std::string& customId) {
    const BackendAnswer answer = Send(op::LoginWithCustomID{{}, customId});
    // On an error playerId keeps its earlier value.
    if (answer.Error) return answer.Error->Error;
    playerId = FromJson<op::LoginResult>(answer.Result).PlayFabId;
    return std::nullopt;
}

Reply TestClient::Call(EServerFunction function, Json::Object parameters) {
    const op::ExecuteFunction request{.FunctionName = EnumName(function), .FunctionParameter = std::move(parameters)};
    // Two kinds of failure part here: an error of the request itself throws in Get, while a
    // refusal by the function comes back as the reply's code, for the caller to check.
    const auto envelope = FromJson<ReturnObject>(Get(request).FunctionResult);
    return {envelope.ErrorCode, envelope.values};
}

void TestClient::Edit(const std::function<void(local::Context&, local::Player&)>& work) {
    EXPECT_TRUE(backend.Administer([&](local::Context& context) {
        local::Player player(context, playerId);
        work(context, player);
    }));
}

int TestClient::Balance(ECurrency currency) {
    return Get<op::GetUserInventory>().VirtualCurrency.at(EnumName(currency));
}

void TestClient::SetBalance(ECurrency currency, int amount) {
    Edit([&](local::Context&, local::Player& player) {
        // Spending the whole balance first makes the result exactly `amount`, whatever was there.
        player.Spend(currency, player.Balance(currency));
        player.Earn(currency, amount);
    });
}

int TestClient::Uses(const std::string& itemId) {
    for (const ItemInstance& item : Get<op::GetUserInventory>().Inventory) {
        // The first stack with this id decides. An item without a use count gives 0, the same as
        // one that is not owned.
        if (item.ItemId == itemId) return item.RemainingUses.value_or(0);
    }
    return 0;
}

void TestClient::Grant(const std::string& itemId, int count) {
    Edit([&](local::Context&, local::Player& player) { player.Grant(itemId, count); });
}

void TestClient::ApproveWallet(const std::string& accountId) {
    Edit([&](local::Context& context, local::Player&) { local::Ledger(context).ApproveAttach(accountId, playerId); });
}

void TestClient::LinkWallet(const std::string& accountId, const std::vector<int>& serials) {
    // Set before anything else, because the key and the mnemonic are made from it. The approval
    // must also come before the request that links the wallet, which throws if it is refused.
    wallet = accountId;
    Edit([&](local::Context& context, local::Player&) {
        local::Ledger ledger(context);
        EXPECT_TRUE(ledger.OpenWallet(wallet, WalletKey(), WalletMnemonic()));
        for (const int serial : serials) EXPECT_TRUE(ledger.GrantNft(wallet, serial));
    });
    ApproveWallet(wallet);
    Get(op::UpdateUserTitleDisplayName{wallet});
}

double TestClient::TokenBalance() {
    return Call(EServerFunction::GetTokenBalance).Get<double>("TokenBalance");
}

TestClient& LocalBackendTest::SignIn(const std::string& customId) {
    TestClient& client = NewClient();
    EXPECT_EQ(client.SignIn(customId), std::nullopt);
    return client;
}

TestClient& LocalBackendTest::NewClient() {
    // Clients are held by pointer, so references handed out earlier stay valid as the list grows.
    // All share one folder, and each takes its functions as they are now.
    return *clients_.emplace_back(std::make_unique<TestClient>(*engine, folder.Path(), tables_.Path(), functions));
}

void LocalBackendTest::SetTable(const std::string& name, std::string_view json) {
    Files::WritePrivate(tables_.Path() + "/" + name + ".json", json);
}
