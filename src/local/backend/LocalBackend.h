#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "local/backend/Functions.h"
#include "local/backend/functions/Features.h"
#include "platform/services/Backend.h"

namespace local {

// A failure that the driver and tests can order for a coming request. A late request succeeds, but its answer waits
// for `DeliverLateAnswers`.
struct InjectedFailure {
    enum class Kind { Code, Transport, Garbage, Late };
    Kind kind = Kind::Transport;
    // A cloud function answers a code below 1000 as its server code; otherwise it is an error of the service.
    int code = 0;
};

// The game's backend in the game's own process, on one SQLite file for each title. Several clients may share the files.
// A request is one transaction, which is on disk before `Send` returns.
class LocalBackend : public Backend {
public:
    // `titleDataFolder` holds tables that replace the shipped ones, and may be empty.
    LocalBackend(std::string folder, std::string titleDataFolder, Functions functions = AllFeatures());

    void SelectTitle(const std::string& titleId) override;
    std::string TitleId() const override { return titleId_; }
    void Send(std::string_view operation, const std::string& request, Callback onAnswer) override;
    bool IsSignedIn() const override { return session_ && session_->titleId == titleId_; }
    void ForgetAllCredentials() override { session_.reset(); }
    // The player whom this device has signed in, whom the other stand-ins serve.
    std::optional<std::string> SignedInPlayer() const {
        return IsSignedIn() ? std::optional(session_->playerId) : std::nullopt;
    }

    // Works on the selected title directly, as an operator or the wallet app would. False, with nothing changed, when
    // the file cannot be used or the work is refused.
    bool Administer(const std::function<void(Context&)>& work);

    // The next request of that operation or cloud function fails and has no effect, or is late.
    void FailNext(const std::string& name, InjectedFailure failure) { failures_.emplace(name, failure); }
    void DeliverLateAnswers();
    // Whether an ordered failure still waits for its request.
    bool IsFailing(const std::string& name) const { return failures_.contains(name); }

    std::string FilePath() const;

private:
    struct Session {
        std::string titleId;
        std::string playerId;
    };

    std::string Answer(std::string_view operation, const std::string& requestText);
    Json Perform(std::string_view operation, const Json& request);
    void Transact(const std::function<void(Context&)>& work);

    std::string folder_;
    Functions functions_;
    TitleData tables_;
    std::string titleId_;
    std::unique_ptr<Database> database_;
    std::optional<Session> session_;
    std::multimap<std::string, InjectedFailure> failures_;
    bool isAnswerLate_ = false;
    std::vector<std::function<void()>> lateAnswers_;
};

}  // namespace local
