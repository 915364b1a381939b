/*
 * Builds the request for one cloud function through chained setters, sends it and sorts the answer
 * into success, refusal or error. Send moves the whole call into a shared object that both
 * callbacks hold, so it lives until its answer has come and the builder is spent. On success the
 * steps read the envelope, the actions they return run, and report_ gets true. A refusal or an
 * error goes to its own handler, or else to the popup and the failure value, and otherwise_ runs
 * after either.
 */
#include "backend/CloudCall.h"

#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "platform/base/Log.h"

CloudCall::CloudCall(EServerFunction function, Json::Object parameters)
    : function_(function), parameters_(std::move(parameters)), handlerName_(EnumName(function) + "Ack") {}

CloudCall& CloudCall::Reports(const Subject<bool>& subject) {
    // Both this pointer and the lambda made by Fails refer to the subject itself, so it must
    // outlive the answer.
    report_ = &subject;
    return Fails(subject);
}

CloudCall& CloudCall::PublishesRefusalFirst() {
    refusalFirst_ = true;
    return *this;
}

CloudCall& CloudCall::PublishesFailureFirst() {
    errorFirst_ = true;
    return PublishesRefusalFirst();
}

CloudCall& CloudCall::OnRefusal(std::function<void(int)> handler) {
    onRefusal_ = std::move(handler);
    return *this;
}

CloudCall& CloudCall::OnError(ErrorHandler handler) {
    onError_ = std::move(handler);
    return *this;
}

CloudCall& CloudCall::Otherwise(answer::Action action) {
    otherwise_ = std::move(action);
    return *this;
}

CloudCall& CloudCall::LoggedAs(std::string handlerName) {
    handlerName_ = std::move(handlerName);
    return *this;
}

CloudCall& CloudCall::WithoutResultLog() {
    logsResult_ = false;
    return *this;
}

CloudCall& CloudCall::Accepts(int code) {
    acceptedCode_ = code;
    return *this;
}

CloudCall& CloudCall::AcceptsAnyCode() {
    acceptsAnyCode_ = true;
    return *this;
}

void CloudCall::Send(std::vector<answer::Step> steps) {
    steps_ = std::move(steps);
    // Taken before the move below, so that the shared call no longer holds the parameters.
    const op::ExecuteFunction request = TakeRequest();
    const auto call = std::make_shared<const CloudCall>(std::move(*this));
    SendRequest(
        request, [call](const op::ExecuteFunction::Result& result) { call->HandleResult(result); },
        [call](const PlayFabError& error) { call->HandleError(error); });
}

void CloudCall::SendAndForget() {
    // A separate statement, because the capture that moves the call could otherwise be evaluated
    // before the parameters are taken out.
    const op::ExecuteFunction request = TakeRequest();
    SendRequest(request, nullptr, [call = std::move(*this)](const PlayFabError& error) { call.HandleError(error); });
}

// The parameters may hold a wallet's key, so the call does not keep them while it waits.
op::ExecuteFunction CloudCall::TakeRequest() {
    return {PlayFabManager::Ins().entity_, EnumName(function_), std::exchange(parameters_, {})};
}

void CloudCall::HandleResult(const op::ExecuteFunction::Result& result) const {
    if (result.FunctionResultTooLarge) {
        Log::Info(
            "This can happen if you exceed the limit that can be returned from an Azure Function, See PlayFab Limits "
            "Page for details.");
        // Neither the popup nor the failure value goes out on this path, so a caller that must
        // hear of it needs Otherwise.
        return otherwise_();
    }
    Log::Info("The {0} function took {1} to complete", function_, result.ExecutionTimeMilliseconds);
    if (logsResult_) Log::Info("Result: " + result.FunctionResult.Dump());

    // Throws before any step has run, so nothing is stored or published from such a result.
    if (!result.FunctionResult["ErrorCode"].IsNumber()) throw JsonError("the result is no envelope");
    const auto envelope = FromJson<ReturnObject>(result.FunctionResult);
    const int code = envelope.ErrorCode;
    // After Accepts(-9), the codes 0 and -9 go on to the steps and 5 is refused.
    if (code != 0 && code != acceptedCode_ && !acceptsAnyCode_) return HandleRefusal(code);

    // Every step reads the envelope before the first action runs, so a step that throws leaves
    // nothing half stored.
    std::vector<answer::Action> actions;
    for (const answer::Step& step : steps_) actions.push_back(step(envelope));
    for (const answer::Action& action : actions) action();
    if (report_) report_->Publish(true);
}

void CloudCall::HandleRefusal(int code) const {
    Log::Error("{0} Error.! ErrorCode : {1}", handlerName_, code);
    if (onRefusal_) {
        onRefusal_(code);
    } else {
        Fail(refusalFirst_, [&] { PlayFabManager::Ins()._OnError(code); });
    }
    otherwise_();
}

void CloudCall::HandleError(const PlayFabError& error) const {
    if (onError_) {
        onError_(error);
    } else {
        Fail(errorFirst_, [&] { PlayFabManager::Ins()._OnError(error); });
    }
    otherwise_();
}

void CloudCall::Fail(bool publishFirst, const answer::Action& showPopup) const {
    // publishFailure_ starts as an empty lambda, so a call without a subject needs no test here.
    if (publishFirst) publishFailure_();
    showPopup();
    if (!publishFirst) publishFailure_();
}

namespace param {

Json::Member ServerType() {
    return {"ServerType", int(UserManager::Ins().patchType())};
}

Json::Member DeviceId() {
    const std::string& id = UserManager::Ins().deviceIdentifier;
    return {"DeviceId", Contains(id, "Null") ? Json() : Json(id)};
}

Json::Member UserNumber() {
    return {"userNumber", UserManager::Ins().userNumber};
}

}  // namespace param
