#pragma once

#include <array>

#include "core/popup/PopupBoxBaseParam.h"
#include "platform/ui/Kit.h"

// One of the three layers that popups lie on, with the dimmer and the tap-outside area that they share.
class PopupCanvas : public Component {
public:
    static void RegisterTemplates();

    // Puts the dimmer or the tap-outside area right behind the popup, as its record asks, and takes the other away.
    void ShadeBehind(GameObject& popup, const PopupBoxBaseParam& param);
    void ClearShade();

private:
    void Build(PopupCanvasType layer);
    // The dimmer and the tap-outside area, of which at most one shows.
    std::array<GameObject*, 2> Shades() const;

    WIDGET(Image, NoTouchImage);
    WIDGET(Button, btPopupClose);
};
