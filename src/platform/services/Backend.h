#pragma once

#include <functional>
#include <string>
#include <string_view>

// The hosted game backend. Its operations and their records are in BackendOperations.h.
// The service keeps the session of the last successful sign-in and sends every later request under it.
class Backend {
public:
    using Callback = std::function<void(const std::string& answer)>;

    virtual ~Backend() = default;

    // Each title has its own players and title data, and a session holds only in the title that issued it.
    virtual void SelectTitle(const std::string& titleId) = 0;
    virtual std::string TitleId() const = 0;

    // `operation` is the name of a request record and `request` its JSON text. The callback gets the JSON text of a
    // `BackendAnswer`, exactly once and on a later frame.
    virtual void Send(std::string_view operation, const std::string& request, Callback onAnswer) = 0;

    virtual bool IsSignedIn() const = 0;
    virtual void ForgetAllCredentials() = 0;
};
