#pragma once

#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/strings/JsonManager.h"
#include "platform/base/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/FacebookLogin.h"
#include "platform/services/PlayGames.h"
#include "platform/services/Store.h"
#include "platform/system/Application.h"
#include "support/EngineTest.h"
#include "support/FakeBackend.h"

using testing::ElementsAre;
using testing::IsEmpty;

struct FakeAnalytics : Analytics {
    void Start(const std::string&) override {}
    void SendEvent(const std::string& name, const Values& values) override {
        events.push_back(name);
        lastValues = values;
    }
    std::vector<std::string> events;
    Values lastValues;
};

struct FakePlayGames : PlayGames {
    void Activate() override {}
    bool HasLocalUser() const override { return true; }
    void Authenticate(std::function<void(bool)> onDone) override { onDone(authenticated); }
    std::string PlayerId() const override { return "games-id"; }
    bool IsAuthenticated() const override { return authenticated; }
    std::string ServerAuthCode() const override { return "games-code"; }
    void SignOut() override { authenticated = false; }
    bool authenticated = false;
};

// Answers at once, with the error and token that the test has set.
struct FakeFacebook : FacebookLogin {
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onDone) override {
        initialized = true;
        onDone();
    }
    void LogInWithReadPermissions(std::function<void(const std::string&)> onDone) override { onDone(error); }
    bool IsLoggedIn() const override { return true; }
    std::string AccessToken() const override { return token; }
    void LogOut() override { ++logOuts; }
    bool initialized = false;
    int logOuts = 0;
    std::string error;
    std::string token = "facebook-token";
};

// Remembers which payments the game confirmed as delivered.
struct FakeStore : Store {
    void Purchase(const Product&, std::function<void(std::optional<std::string>)>) override {}
    std::vector<Payment> Unconfirmed(const std::string&) override { return {}; }
    void Confirm(const std::string& receipt) override { confirmed.push_back(receipt); }
    std::vector<std::string> confirmed;
};

// The backend client and the player state over scripted services, with the real popups.
class ClientTest : public EngineTest {
protected:
    ClientTest();

    template <Record T>
    void SetTable(const std::vector<T>& rows) {
        client.mTitleDatas.Store(T::kRecordName, ToJsonText(rows));
    }

    // Adds each value to `heard` as JSON text, followed by " after popup" when a dialog is open by then.
    template <class T>
    void Hear(Subject<T>& subject) {
        subject.Subscribe(&listener, [this](const T& value) { Note(ToJsonText(value)); });
    }
    void Note(const std::string& text);

    // The messages of the open dialogs and toasts, oldest first.
    std::vector<std::string> Messages();
    // Press a button of the newest dialog.
    void PressYes() { Press("btYes"); }
    void PressNo() { Press("btNo"); }
    // Closes all popups and forgets all requests, values and log lines.
    void Clear();

    FakeBackend& backend;
    FakeAnalytics& analytics;
    FakePlayGames& playGames;
    FakeFacebook& facebook;
    FakeStore& store;
    PlayFabManager& client = PlayFabManager::Ins();
    UserManager& user = UserManager::Ins();
    Object listener;
    std::vector<std::string> heard;

private:
    void Press(std::string_view button);
};
