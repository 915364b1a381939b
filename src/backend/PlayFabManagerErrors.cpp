/*
 * Shows the popups for a failed call and for a server code, which CloudCall falls back on when it
 * has no handler of its own. A ban gets a notice with its reason and date.
 */
#include "backend/PlayFabManager.h"
#include "backend/Request.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/strings/JsonManager.h"
#include "platform/base/Lists.h"
#include "strings/Common.h"

namespace {

// Names the last reason that has a date, and the last of its dates.
std::string BanMessage(const Json& details) {
    std::string reason;
    std::string date;
    if (details.IsObject()) {
        for (const auto& [key, dates] : details.AsObject()) {
            // From {"A": ["d1", "d2"], "B": []} the message takes reason A and date d2, since B
            // has no date.
            if (!dates.IsArray() || dates.AsArray().empty() || !dates.AsArray().back().IsString()) continue;
            reason = key;
            date = dates.AsArray().back().AsString();
        }
    }
    // A date that does not parse is shown as it was sent.
    if (const std::optional<DateTime> end = DateTime::Parse(date)) {
        date = Format("{0}(UTC+0)", end->ToString("MMM dd, yyyy hh:mm:ss"));
    }
    return Format("Ban!\nReason: {0}\nDate: {1}", reason, date);
}

}  // namespace

void PlayFabManager::_OnError(const PlayFabError& error) {
    if (error.Error == BackendErrorCode::AccountBanned) {
        Dialogs::Notice(BanMessage(error.ErrorDetails), {.yes = Str::BanNoticeButton})->subjectYes.Subscribe(this, [] {
            UserManager::Ins().SendMailOpen();
        });
        // A ban is not logged as a backend error.
        return;
    }
    LogBackendError(error);
    Dialogs::Notice(Format("{0} (ErrorCode: {1})", error.ErrorMessage, int(error.Error)));
}

void PlayFabManager::_OnError(int ErrorCode) {
    const ServerErrorCode* row = FindBy(TitleTable<ServerErrorCode>(), &ServerErrorCode::Code, ErrorCode);
    // A code without a row, say 7, still shows "Error" and "(Error code : 7)".
    Dialogs::Notice(Format("{0}\n(Error code : {1})", row ? Tr(row->StringID) : "Error", ErrorCode));
}
