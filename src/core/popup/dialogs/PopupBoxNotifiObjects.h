#pragma once

#include "core/popup/Dialogs.h"
#include "core/popup/PopupBoxBase.h"

// A toast that closes itself after some seconds. The popups' stack finds it a place.
class PopupBoxNotifiObjects : public PopupWith<PopupBoxNotifiObjectsParam> {
public:
    void Build() override;
    void OnStart() override;
    void OnDestroy() override { CloseSelf(); }

    Box& Panel() const { return *panel; }
    // Puts the top left corner of the toast there, in the layer's units.
    void PlaceAt(Vec2 topLeft) const;

private:
    WIDGET(Label, Notice_Text);
    Ref<Box> panel;
};
