#pragma once

#include <deque>

#include "platform/services/Backend.h"
#include "platform/services/BackendOperations.h"

// A backend that holds every request until the test answers it, oldest first.
class FakeBackend : public Backend {
public:
    struct Request {
        std::string operation;
        Json body;
        Callback onAnswer;
    };
    using Values = std::map<std::string, std::optional<std::string>>;

    void SelectTitle(const std::string& titleId) override { title = titleId; }
    std::string TitleId() const override { return title; }
    void Send(std::string_view operation, const std::string& request, Callback onAnswer) override;
    bool IsSignedIn() const override { return signedIn; }
    void ForgetAllCredentials() override { signedIn = false; }

    // The operations that wait, with a cloud function under its own name.
    std::vector<std::string> Waiting() const;
    const Json& Body() const { return requests.at(0).body; }

    void Reply(const std::string& text);
    template <Record Result>
    void Succeed(const Result& result) {
        Reply(ToJsonText(BackendAnswer{.Result = ToJson(result)}));
    }
    void Fail(BackendErrorCode code = BackendErrorCode::ConnectionError, Json details = {});
    // Answers a cloud function.
    void Return(const Values& values = {}, int code = 0);
    void Refuse(int code) { Return({}, code); }

    std::deque<Request> requests;
    std::string title;
    bool signedIn = true;
};
