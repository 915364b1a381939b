/*
 * Checks the server state and the login, then guards against the same player being signed in
 * twice. SessionSaveReq stores a fresh session ID with the player's data and starts a loop that
 * reads it back at intervals. When another sign-in has replaced the ID, the check publishes false,
 * shows a notice and quits the app.
 */
#include "backend/CloudCall.h"
#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/scenes/LoadManager.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/base/Uuid.h"
#include "platform/system/Application.h"
#include "strings/Login.h"

using namespace answer;

namespace {

// Writing and reading must use the same key, and UserTitleDataSave matches the same text when it
// loads the player's data.
constexpr char kSessionKey[] = "LoginSession";
constexpr double kSessionCheckSeconds = 30;
constexpr double kQuitSeconds = 10;

}  // namespace

void PlayFabManager::CenterServerReq() {
    const auto publish = [this](std::optional<EUpdateType> update, std::optional<EServerOpenStatus> status) {
        // Missing parts get defaults, and a missing status counts as Offline, so an incomplete
        // answer does not pass for an open server. Error code 0 marks an answer; a refusal carries
        // the server's code and a failed request carries -1.
        OnCenterServerAck.Publish({0, update.value_or(EUpdateType::None), status.value_or(EServerOpenStatus::Offline)});
    };
    CloudCall(EServerFunction::CenterServer, {{"ClientVersion", Application::Version()}, {"ClientPlatForm", 0}})
        .OnRefusal([this](int code) {
            _OnError(code);
            OnCenterServerAck.Publish({.errorCode = code});
        })
        .OnError([this](const PlayFabError& error) {
            Log::Error(error.Report());
            _OnError(error);
            OnCenterServerAck.Publish({.errorCode = -1});
        })
        .Send({Use<EPatchType>("PatchType", [](EPatchType type) { UserManager::Ins().SetPatchType(type); }),
               Read<EUpdateType, EServerOpenStatus>({"UpdateType", "ServerOpenStatus"}, publish)});
}

void PlayFabManager::LoginCheckReq() {
    Log::Info("LoginCheckReq");
    UserManager& user = UserManager::Ins();
    CloudCall(EServerFunction::LoginCheck, {param::ServerType(), param::DeviceId()})
        .Fails(OnLoginCheckAck)
        .PublishesFailureFirst()
        .Send({Store("UserInfo", user.userInfo),
               Use<DateTime>("UtcTime", [&user](DateTime now) { user.TimeDistance = now - Time::UtcNow(); }),
               Read<SentItem>({"ItemInstance"}, [this](const std::optional<SentItem>& item) {
                   // UserInfo and TimeDistance are already set when this is published.
                   // TimeDistance is server time minus device time: with 12:00:05 on the server
                   // and 12:00:00 here it is +5 seconds, to be added to the device's UTC clock.
                   OnLoginCheckAck.Publish(StoreSentItem(item, "LoginCheckAck"));
               })});
}

void PlayFabManager::SessionSaveReq() {
    const PLoginSession session{NewUuid()};
    const auto onResult = [this, session](op::Done) {
        // The ID is taken over after the backend has stored it; earlier, a check could compare it
        // with the previous one and report a lost session. The old loop is stopped so that two do
        // not run side by side after a second login.
        UserManager::Ins().loginSession = session;
        sessionGuard_.Stop();
        sessionGuard_ = Run(SessionCheckCour());
        OnSessionSaveReq.Publish(true);
    };
    SendRequest(op::UpdateUserData{{{kSessionKey, ToJsonText(session)}}}, onResult, PopupThenFalse(OnSessionSaveReq));
}

// If this device saved A and another sign-in then saved B, the next check here reads B, finds it
// unequal to A and ends the session.
void PlayFabManager::SessionCheck() {
    const auto onResult = [this](const op::NamedValues& result) {
        // A player who signed out while the answer was on its way has no session to lose.
        if (!IsClientLoggedIn()) return;
        // An answer without a session tells nothing, and nothing is published: whoever waits for the check gives up on
        // its own.
        if (!result.Data || !result.Data->contains(kSessionKey)) {
            return Log::Error("Get LoginSession ContainsKey is null.! ");
        }
        const auto stored = FromJsonText<PLoginSession>(result.Data->at(kSessionKey));
        const bool ours = stored.session == UserManager::Ins().loginSession.session;
        OnSessionCheck.Publish(ours);
        if (!ours) OnSessionLost();
    };
    // A failed request also publishes false on OnSessionCheck but does not call OnSessionLost, so
    // a network error alone does not quit the app.
    SendRequest(op::GetUserData{UserManager::Ins().userNumber, {kSessionKey}}, onResult,
                FalseThenPopup(OnSessionCheck));
}

void PlayFabManager::OnSessionLost() {
    Dialogs::Notice(Str::SessionTakenOver, {.closeOutside = false})->subjectYes.Subscribe(this, Application::Quit);
    // Game time is stopped just when the run is the scene in play or being loaded, so it does not
    // go on behind the notice.
    if (LoadManager::nextScene == SceneType::Game) Time::SetScale(0);
    // Real time, since the run has just stopped game time.
    AfterReal(kQuitSeconds, Application::Quit);
}

Routine PlayFabManager::SessionCheckCour() {
    while (true) {
        // The wait comes first, so the first check runs 30 seconds after the session was saved,
        // and the continue below also leads back to a full wait.
        co_await Seconds(kSessionCheckSeconds);
        try {
            // The login scene forgets the session, whether or not the player signed out.
            if (!IsClientLoggedIn() || UserManager::Ins().loginSession.session.empty()) continue;
            SessionCheck();
            Log::Info("SessionCheck!");
        } catch (const std::exception& error) {
            // An exception that left the loop would end the checks until the next SessionSaveReq,
            // so it is logged and the loop carries on.
            Log::Error("SessionCheckCour Error: {0}", error.what());
        }
    }
}
