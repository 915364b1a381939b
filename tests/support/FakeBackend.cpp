/*
 * Queues requests and answers the oldest when told to. Fail, Return and Succeed all wrap their
 * answer and end in Reply.
 */
#include "support/FakeBackend.h"

#include "records/CloudFunction.h"

void FakeBackend::Send(std::string_view operation, const std::string& request, Callback onAnswer) {
    requests.push_back({std::string(operation), Json::Parse(request), std::move(onAnswer)});
}

std::vector<std::string> FakeBackend::Waiting() const {
    std::vector<std::string> names;
    for (const Request& request : requests) {
        const Json& function = request.body["FunctionName"];
        names.push_back(function.IsString() ? function.AsString() : request.operation);
    }
    return names;
}

void FakeBackend::Reply(const std::string& text) {
    // The request leaves the queue before its callback runs, so one that the callback sends
    // becomes the next in line. With nothing waiting, at(0) throws.
    const Callback onAnswer = requests.at(0).onAnswer;
    requests.pop_front();
    onAnswer(text);
}

void FakeBackend::Fail(BackendErrorCode code, Json details) {
    Reply(ToJsonText(BackendAnswer{PlayFabError{code, "It failed", std::move(details)}}));
}

void FakeBackend::Return(const Values& values, int code) {
    Succeed(op::ExecuteFunction::Result{.FunctionResult = ToJson(ReturnObject{code, values})});
}
