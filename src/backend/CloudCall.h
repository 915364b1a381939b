#pragma once

#include "backend/AnswerSteps.h"
#include "backend/Request.h"

// One call of a cloud function, which states only what is its own. By default a refusal (a server code) is logged and
// shows its popup, an error shows its popup, and then the call's failure value is published.
class CloudCall {
public:
    // The server code that the staking and the content-id query take for success.
    static constexpr int kTolerated = -9;

    explicit CloudCall(EServerFunction function, Json::Object parameters = {});

    // False on a failure; true after the last step of a success.
    CloudCall& Reports(const Subject<bool>& subject);
    // The failure value alone, for a call whose steps publish its success.
    template <class T>
    CloudCall& Fails(const Subject<T>& subject, T value = T()) {
        publishFailure_ = [&subject, value] { subject.Publish(value); };
        return *this;
    }
    // The failure value goes out before the popup: on a refusal, or on any failure.
    CloudCall& PublishesRefusalFirst();
    CloudCall& PublishesFailureFirst();

    // These replace the popup and the failure value.
    CloudCall& OnRefusal(std::function<void(int code)> handler);
    CloudCall& OnError(ErrorHandler handler);
    // Runs last whenever the steps do not, also for a result that was too large.
    CloudCall& Otherwise(answer::Action action);

    // The name in the log line of a refusal, where it is not the function's name followed by "Ack".
    CloudCall& LoggedAs(std::string handlerName);
    CloudCall& WithoutResultLog();
    // A server code that counts as success.
    CloudCall& Accepts(int code);
    CloudCall& AcceptsAnyCode();

    void Send(std::vector<answer::Step> steps = {});
    // Only an error is heard of.
    void SendAndForget();

private:
    op::ExecuteFunction TakeRequest();
    void HandleResult(const op::ExecuteFunction::Result& result) const;
    void HandleRefusal(int code) const;
    void HandleError(const PlayFabError& error) const;
    void Fail(bool publishFirst, const answer::Action& showPopup) const;

    EServerFunction function_;
    Json::Object parameters_;
    std::vector<answer::Step> steps_;
    std::string handlerName_;
    const Subject<bool>* report_ = nullptr;
    answer::Action publishFailure_ = [] {};
    answer::Action otherwise_ = [] {};
    std::function<void(int)> onRefusal_;
    ErrorHandler onError_;
    int acceptedCode_ = 0;
    bool acceptsAnyCode_ = false;
    bool refusalFirst_ = false;
    bool errorFirst_ = false;
    bool logsResult_ = true;
};

// Parameters that many calls share.
namespace param {

Json::Member ServerType();
// Null while the device id has not been read.
Json::Member DeviceId();
Json::Member UserNumber();

}  // namespace param
