#pragma once

#include "core/popup/Dialogs.h"

// A run's toasts keep to the corner of scenery below the sell stall: the popups of a run open over the middle with
// their titles at the top, and the HUD's controls hold the other edges.
inline Ref<GameObject> RunToast(ui::Text message, PopupCanvasType layer = PopupCanvasType::Popup_Top) {
    return Dialogs::Toast(std::move(message), 1, layer, ToastPlace::Corner);
}
