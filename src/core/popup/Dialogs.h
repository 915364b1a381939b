#pragma once

#include <optional>
#include <string>

#include "core/popup/PopupBox.h"
#include "platform/base/Subject.h"
#include "platform/ui/Text.h"
#include "strings/Common.h"

struct PopupBoxYesParam : PopupBoxBaseParam {
    std::string Title, Desc, btYesName;
    // Fires once, however the notice is closed.
    Subject<int> subjectYes;
};

struct PopupBoxYesNoParam : PopupBoxBaseParam {
    std::string Title, Desc, btYesName, btNoName;
    // One of the two fires once; every way of closing except the yes button is a no.
    Subject<int> subjectYes;
    Subject<int> subjectNo;
};

struct PopupBoxNotifiObjectsParam : PopupBoxBaseParam {
    std::string NotifiText;
    // Seconds of real time.
    int waitTime = 1;
};

struct DialogOptions {
    PopupCanvasType layer = PopupCanvasType::Popup_Top;
    bool closeOutside = true;
    // None for a dialog without a title.
    std::optional<StringId> title = Str::NoticeTitle;
    StringId yes = Str::Yes;
    StringId no = Str::No;
};

// The generic dialogs in one call each. Subscribe to the outcome on the record that comes back.
namespace Dialogs {

std::shared_ptr<PopupBoxYesParam> Notice(ui::Text message, DialogOptions options = {});
// `type` names a template that carries the question, for one that is dressed differently.
std::shared_ptr<PopupBoxYesNoParam> Question(ui::Text message, DialogOptions options = {},
                                             PopupBoxType type = PopupBoxType::PopupBoxYesNo);
// Leaves the screen behind it usable.
Ref<GameObject> Toast(ui::Text message, int seconds = 1, PopupCanvasType layer = PopupCanvasType::Popup_Top);
// A loading popup of the caller's own; `UserManager::LoadingSetActive` has the shared one.
Ref<GameObject> Loading(PopupCanvasType layer = PopupCanvasType::Popup_Top);
// Opens such a popup unless it is open, or closes it.
void SetLoading(Ref<GameObject>& popup, bool show, PopupCanvasType layer = PopupCanvasType::Popup_Top);
// Closes the popup if it is still open, and forgets it.
void Dismiss(Ref<GameObject>& popup);

}  // namespace Dialogs
