#pragma once

#include <memory>

#include "core/popup/PopupBoxType.h"

// How a popup is opened. Deriving records add a popup's inputs and the subjects that report its outcome.
struct PopupBoxBaseParam {
    virtual ~PopupBoxBaseParam() = default;

    // Dims and blocks what lies behind.
    bool isNoTouch = true;
    // A tap outside and the back key close the popup.
    bool isCloseToPopup = false;
    // Does not open when the newest popup is of the same type.
    bool isAvoidDuplication = false;
    float NoTouchAlpha = 0.4f;
    float CloseToAlpha = 0.4f;
    PopupCanvasType canvasType = PopupCanvasType::Popup_Bottom;
};

using PopupParam = std::shared_ptr<PopupBoxBaseParam>;

template <class Param = PopupBoxBaseParam>
std::shared_ptr<Param> MakeParam(PopupCanvasType layer = PopupCanvasType::Popup_Bottom, bool closeOutside = false) {
    auto param = std::make_shared<Param>();
    param->canvasType = layer;
    param->isCloseToPopup = closeOutside;
    return param;
}
