#include "local/backend/LocalBackend.h"

#include "local/backend/Accounts.h"
#include "local/backend/Operations.h"
#include "local/backend/ServerCode.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/Scheduler.h"

namespace local {
namespace {

constexpr int kFirstServiceError = 1000;

// Well above the longest request that the game sends: an arena battle's report grows with its hits, some 390 bytes a
// battle second, so two full parties that fight to the time-out send about 70 KB. A longer request is refused unread.
constexpr size_t kLongestRequest = 1024 * 1024;

// A title id becomes part of a file name.
bool IsTitleId(const std::string& text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c); });
}

std::string Success(Json result) {
    return ToJsonText(BackendAnswer{std::nullopt, std::move(result)});
}

std::string Failure(PlayFabError error) {
    return ToJsonText(BackendAnswer{std::move(error)});
}

// `function` is empty for the service's own operations, which have no envelope to carry a server code.
std::string Refused(const std::string& function, int code) {
    if (function.empty()) return Failure({BackendErrorCode::Unknown, "The server ran into a problem."});
    return Success(
        ToJson(op::ExecuteFunction::Result{.FunctionName = function, .FunctionResult = ToJson(ReturnObject{code})}));
}

// A request that cannot be read, or is too long to be read, is turned down as the sender's fault, not the backend's.
std::string Malformed(std::string_view operation) {
    if (operation == op::ExecuteFunction::kRecordName) {
        return Success(ToJson(op::ExecuteFunction::Result{.FunctionResult = ToJson(ReturnObject{kBadRequest.number})}));
    }
    return Failure({BackendErrorCode::InvalidParams, "The request is malformed."});
}

std::string Injected(const std::string& function, InjectedFailure failure) {
    if (failure.kind == InjectedFailure::Kind::Garbage) return "<html>502 Bad Gateway";
    if (failure.kind == InjectedFailure::Kind::Transport) {
        return Failure({BackendErrorCode::ConnectionError, "The server could not be reached."});
    }
    if (!function.empty() && failure.code < kFirstServiceError) return Refused(function, failure.code);
    return Failure({BackendErrorCode(failure.code), "The server turned the request down."});
}

}  // namespace

LocalBackend::LocalBackend(std::string folder, std::string titleDataFolder, Functions functions)
    : folder_(std::move(folder)),
      functions_(std::move(functions)),
      tables_(std::move(titleDataFolder), functions_.Computations()) {}

void LocalBackend::SelectTitle(const std::string& titleId) {
    if (std::exchange(titleId_, titleId) != titleId) database_.reset();
}

std::string LocalBackend::FilePath() const {
    return folder_ + "/backend-" + titleId_ + ".sqlite";
}

void LocalBackend::Send(std::string_view operation, const std::string& request, Callback onAnswer) {
    auto deliver = [onAnswer = std::move(onAnswer), answer = Answer(operation, request)] { onAnswer(answer); };
    if (std::exchange(isAnswerLate_, false)) return void(lateAnswers_.emplace_back(std::move(deliver)));
    Scheduler::Post(std::move(deliver));
}

void LocalBackend::DeliverLateAnswers() {
    for (std::function<void()>& deliver : std::exchange(lateAnswers_, {})) Scheduler::Post(std::move(deliver));
}

bool LocalBackend::Administer(const std::function<void(Context&)>& work) {
    // A refusal has rolled the work back, which the caller learns from the result.
    try {
        Transact(work);
        return true;
    } catch (const Refusal&) {
        return false;
    } catch (const PlayFabError&) {
        return false;
    }
}

std::string LocalBackend::Answer(std::string_view operation, const std::string& requestText) {
    std::string function;
    if (requestText.size() > kLongestRequest) return Malformed(operation);
    Json request;
    try {
        request = Json::Parse(requestText);
        if (operation == op::ExecuteFunction::kRecordName) ReadJson(request["FunctionName"], function);
    } catch (const JsonError&) {
        return Malformed(operation);
    }
    try {
        const std::string name = function.empty() ? std::string(operation) : function;
        if (const auto ordered = failures_.lower_bound(name); ordered != failures_.end() && ordered->first == name) {
            const InjectedFailure failure = failures_.extract(ordered).mapped();
            isAnswerLate_ = failure.kind == InjectedFailure::Kind::Late;
            if (!isAnswerLate_) return Injected(function, failure);
        }
        return Success(Perform(operation, request));
    } catch (const Refusal& refusal) {
        return Refused(function, refusal.code);
    } catch (const PlayFabError& error) {
        return Failure(error);
    } catch (const std::exception& error) {
        Log::Fault("The backend failed in {0} {1}: {2}", operation, function, error.what());
        return Refused(function, kServerFault.number);
    }
}

Json LocalBackend::Perform(std::string_view operation, const Json& request) {
    if (request["TitleId"].IsString()) SelectTitle(request["TitleId"].AsString());
    std::optional<op::LoginResult> login;
    Json result;
    Transact([&](Context& context) {
        login = SignIn(context, operation, request);
        if (login) return;
        if (!IsSignedIn()) Reject(BackendErrorCode::NotAuthenticated, "You are not signed in.");
        result = Serve(context, session_->playerId, operation, request);
    });
    if (!login) return result;
    session_ = Session{titleId_, login->PlayFabId};
    return ToJson(*login);
}

void LocalBackend::Transact(const std::function<void(Context&)>& work) {
    if (!IsTitleId(titleId_)) Reject(BackendErrorCode::InvalidParams, "There is no such title.");
    const DateTime now = Time::UtcNow();
    tables_.SetDate(now);
    try {
        if (!database_) {
            auto database = std::make_unique<Database>(FilePath());
            Context context{*database, tables_, functions_, now};
            database->Transact([&] { functions_.Install(context); });
            database_ = std::move(database);
        }
        Context context{*database_, tables_, functions_, now};
        database_->Transact([&] { work(context); });
    } catch (const StorageError& error) {
        Log::Error("Cannot use {0}: {1}", FilePath(), error.what());
        // The next request opens the file anew, and works if it has been freed or restored.
        database_.reset();
        Reject(BackendErrorCode::ServiceUnavailable, Format("The saved game cannot be used: {0}.", error.what()));
    }
}

}  // namespace local
