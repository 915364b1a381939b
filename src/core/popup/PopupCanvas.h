#pragma once

#include <array>

#include "core/popup/PopupBoxBaseParam.h"
#include "platform/ui/Kit.h"

// One of the three layers that popups lie on, with the dimmer and the tap-outside area that they share.
class PopupCanvas : public Component {
public:
    static void RegisterTemplates();

    // Puts the dimmer or the tap-outside area right behind the popup, as its record asks, and takes the others away. A
    // late dimmer blocks touches at once and darkens only after `Motion::kQuietSeconds`.
    void ShadeBehind(GameObject& popup, const PopupBoxBaseParam& param, bool late);
    void ClearShade();

private:
    void Build(PopupCanvasType layer);
    // The dimmers and the tap-outside area, of which at most one shows.
    std::array<GameObject*, 3> Shades() const;

    WIDGET(Image, NoTouchImage);
    WIDGET(Image, LateNoTouchImage);
    WIDGET(Button, btPopupClose);
};
