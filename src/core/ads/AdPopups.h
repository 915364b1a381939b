#pragma once

#include "core/popup/Dialogs.h"

// What both advertisement services show while a video is on its way, and when none comes.
namespace AdPopups {

inline Ref<GameObject> ShowLoading() {
    const PopupParam param = MakeParam(PopupCanvasType::Popup_Top);
    param->isNoTouch = false;
    return PopupBox::Ins().Show(PopupBoxType::PopupBoxLoading, param);
}

inline void ShowUnavailable() {
    Dialogs::Notice(Str::VideoUnavailable);
}

}  // namespace AdPopups
