/*
 * Shows a notice for an error code, with text and severity taken from the code's table row.
 */
#include "core/ErrorManager.h"

#include "backend/TitleData.h"
#include "core/popup/Dialogs.h"
#include "core/strings/JsonManager.h"
#include "platform/base/Format.h"
#include "platform/base/Lists.h"
#include "platform/system/Application.h"
#include "records/Config.h"
#include "strings/Common.h"

void ErrorManager::Show(int code) {
    // Stored before the early return, so that code 0 clears the last error.
    lastError_ = code;
    if (code == 0) return;

    // A code without a row gets the general text with its number and is never fatal.
    const ErrorCode* row = FindBy(TitleTable<ErrorCode>(), &ErrorCode::Code, code);
    const bool fatal = row && row->End == 1;
    const auto notice = Dialogs::Notice(row ? Tr(row->StringID) : Format("{0} ({1})", Tr(Str::UnknownError), code),
                                        {.closeOutside = false, .yes = fatal ? Str::Quit : Str::Yes});
    if (fatal) notice->subjectYes.Subscribe(this, Application::Quit);
}
