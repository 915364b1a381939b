/*
 * Sends an operation to the backend and sorts its answer into a result or an error. SendOperation
 * does the work, and the other functions are ready-made error handlers that differ in whether the
 * popup or the false comes first.
 */
#include "backend/Request.h"

#include "backend/PlayFabManager.h"
#include "core/strings/JsonManager.h"
#include "platform/base/Log.h"
#include "platform/services/Backend.h"
#include "platform/system/Services.h"
#include "strings/Backend.h"

void SendOperation(std::string_view operation, const Json& request, std::function<void(const Json&)> onResult,
                   ErrorHandler onError) {
    // The name is copied because the answer can arrive after the caller's view has ended.
    auto onAnswer = [name = std::string(operation), onResult = std::move(onResult),
                     onError = std::move(onError)](const std::string& text) {
        std::optional<PlayFabError> error;
        try {
            BackendAnswer answer = FromJsonText<BackendAnswer>(text);
            error = std::move(answer.Error);
            if (!error && !answer.Result.IsObject()) throw JsonError("there is no result");
            if (!error) onResult(answer.Result);
        } catch (const JsonError& unreadable) {
            Log::Error("The answer to {0} is unreadable: {1}", name, unreadable.what());
            error = PlayFabError{BackendErrorCode::UnreadableAnswer, Tr(Str::UnreadableAnswer)};
        }
        // Called outside the try block, so a JsonError thrown by the handler itself is not
        // mistaken for an unreadable answer and the handler does not run twice.
        if (error) onError(*error);
    };
    Services::Get<Backend>().Send(operation, request.Dump(), Bind(&PlayFabManager::Ins(), std::move(onAnswer)));
}

ErrorHandler PopupThenFalse(const Subject<bool>& subject) {
    // Holds the subject by reference, so the subject must outlive the request.
    return [&subject](const PlayFabError& error) {
        PlayFabManager::Ins()._OnError(error);
        subject.Publish(false);
    };
}

ErrorHandler FalseThenPopup(const Subject<bool>& subject) {
    return [&subject](const PlayFabError& error) {
        subject.Publish(false);
        PlayFabManager::Ins()._OnError(error);
    };
}

void LogBackendError(const PlayFabError& error) {
    Log::Error("Error! {0} {1} ({2})", error.ErrorMessage, error.Report(), int(error.Error));
}
