#pragma once

#include "local/backend/Ledger.h"
#include "local/backend/LocalBackend.h"
#include "local/backend/Player.h"
#include "platform/services/BackendOperations.h"
#include "support/EngineTest.h"

// A cloud function's answer.
struct Reply {
    // The server code; 0 is success.
    int code = 0;
    std::map<std::string, std::optional<std::string>> values;

    // Throws for a key that the answer lacks.
    template <class T>
    T Get(const std::string& key) const {
        if (!values.contains(key))
            throw std::runtime_error("no " + key + " in an answer of code " + std::to_string(code));
        return FromJsonText<T>(values.at(key).value());
    }
};

// One client of the local backend, without the game. Each request runs a frame, to get its answer.
class TestClient {
public:
    TestClient(Engine& engine, const std::string& folder, const std::string& titleDataFolder,
               local::Functions functions);

    template <class Request>
    BackendAnswer Send(const Request& request) {
        return FromJsonText<BackendAnswer>(SendText(Request::kRecordName, ToJsonText(request)));
    }
    // The result of a request that must succeed.
    template <class Request>
    typename Request::Result Get(const Request& request = {}) {
        return FromJson<typename Request::Result>(ResultOf(Send(request)));
    }
    std::string SendText(std::string_view operation, const std::string& request);

    // The error, if any.
    std::optional<BackendErrorCode> SignIn(const std::string& customId);
    // `Call(EServerFunction::SpinRoulette, {{"spinCount", 1}})`
    Reply Call(EServerFunction function, Json::Object parameters = {});

    // Reads or sets up state behind the client's back.
    void Edit(const std::function<void(local::Context&, local::Player&)>& work);
    int Balance(ECurrency currency);
    void SetBalance(ECurrency currency, int amount);
    int Uses(const std::string& itemId);
    void Grant(const std::string& itemId, int count = 1);

    // The wallet app approves the request to attach that wallet to this player.
    void ApproveWallet(const std::string& accountId);
    // Opens a wallet with the practice tokens and the NFTs, and links it with the wallet app's approval.
    void LinkWallet(const std::string& accountId = "0.0.1001", const std::vector<int>& serials = {});
    std::string WalletKey() const { return "key of " + wallet; }
    std::string WalletMnemonic() const { return "mnemonic of " + wallet; }
    double TokenBalance();

    local::LocalBackend backend;
    std::string playerId;
    std::string wallet;

private:
    static Json ResultOf(const BackendAnswer& answer);

    Engine& engine_;
};

// Clients that share one title file.
class LocalBackendTest : public EngineTest {
protected:
    // A new client, signed in to the account of that key, which is made if need be.
    TestClient& SignIn(const std::string& customId = "first player");
    TestClient& NewClient();

    // Replaces a shipped table. Call it before the first client reads that table.
    void SetTable(const std::string& name, std::string_view json);
    template <Record T>
    void SetTable(const std::vector<T>& rows) {
        SetTable(std::string(T::kRecordName), ToJsonText(rows));
    }

    // What new clients are made with.
    local::Functions functions = local::AllFeatures();

private:
    TemporaryFolder tables_;
    std::vector<std::unique_ptr<TestClient>> clients_;
};
