/*
 * Opens the common dialogs through `PopupBox`. Each function fills a parameter record and shows
 * it. `Notice` and `Question` return that record for its subjects, while `Toast` and `Loading`
 * return the popup object. `SetLoading` and `Dismiss` manage a reference that the caller owns.
 */
#include "core/popup/Dialogs.h"

#include "core/strings/JsonManager.h"

namespace Dialogs {
namespace {

// Fills the fields that both dialog records share. `Param` needs `Title`, `Desc` and `btYesName`.
template <class Param>
std::shared_ptr<Param> Describe(ui::Text message, const DialogOptions& options) {
    auto param = MakeParam<Param>(options.layer, options.closeOutside);
    param->Title = options.title ? Tr(*options.title) : "";
    param->Desc = std::move(message.value);
    param->btYesName = Tr(options.yes);
    return param;
}

}  // namespace

std::shared_ptr<PopupBoxYesParam> Notice(ui::Text message, DialogOptions options) {
    auto param = Describe<PopupBoxYesParam>(std::move(message), options);
    PopupBox::Ins().Show(PopupBoxType::PopupBoxYes, param);
    return param;
}

std::shared_ptr<PopupBoxYesNoParam> Question(ui::Text message, DialogOptions options, PopupBoxType type) {
    // The same record is used whatever `type` is, so a template passed here must work with
    // `PopupBoxYesNoParam`.
    auto param = Describe<PopupBoxYesNoParam>(std::move(message), options);
    param->btNoName = Tr(options.no);
    PopupBox::Ins().Show(type, param);
    return param;
}

Ref<GameObject> Toast(ui::Text message, int seconds, PopupCanvasType layer) {
    auto param = MakeParam<PopupBoxNotifiObjectsParam>(layer);
    param->isNoTouch = false;
    param->NotifiText = std::move(message.value);
    param->waitTime = seconds;
    return PopupBox::Ins().Show(PopupBoxType::PopupBoxNotifiObjects, param);
}

Ref<GameObject> Loading(PopupCanvasType layer) {
    return PopupBox::Ins().Show(PopupBoxType::PopupBoxLoading, MakeParam(layer));
}

void SetLoading(Ref<GameObject>& popup, bool show, PopupCanvasType layer) {
    if (!show) {
        // A popup already on its way out counts as closed, so asking for loading then opens a new
        // one instead of keeping one about to vanish.
        Dismiss(popup);
    } else if (!popup || popup->IsDoomed()) {
        popup = Loading(layer);
    }
}

void Dismiss(Ref<GameObject>& popup) {
    // The caller's reference is emptied before the popup closes, so a second call finds nothing to
    // do.
    if (const Ref<GameObject> open = std::exchange(popup, nullptr)) PopupBox::Ins().Close(open);
}

}  // namespace Dialogs
