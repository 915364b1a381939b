#pragma once

#include <functional>

#include "platform/base/Subject.h"
#include "platform/services/BackendOperations.h"

// The path that every request of the backend client takes. Handlers run only while `PlayFabManager` lives, so they may
// capture it and the player state.

using ErrorHandler = std::function<void(const PlayFabError&)>;

// An answer that cannot be read goes to `onError`. So does a `JsonError` out of `onResult`, which therefore reads
// everything before it stores anything.
void SendOperation(std::string_view operation, const Json& request, std::function<void(const Json&)> onResult,
                   ErrorHandler onError);

template <Record Request>
void SendRequest(const Request& request, std::function<void(const typename Request::Result&)> onResult,
                 ErrorHandler onError) {
    SendOperation(
        Request::kRecordName, ToJson(request),
        [onResult = std::move(onResult)](const Json& result) {
            if (onResult) onResult(FromJson<typename Request::Result>(result));
        },
        std::move(onError));
}

// The two usual reactions to an error; the subject is one of `PlayFabManager`.
ErrorHandler PopupThenFalse(const Subject<bool>& subject);
ErrorHandler FalseThenPopup(const Subject<bool>& subject);

void LogBackendError(const PlayFabError& error);
