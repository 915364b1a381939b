#pragma once

#include "core/popup/Dialogs.h"
#include "core/popup/PopupBoxBase.h"

// A toast that closes itself after some seconds of game time. The popups' stack finds it a place.
class PopupBoxNotifiObjects : public PopupWith<PopupBoxNotifiObjectsParam> {
public:
    void Build() override;
    void OnStart() override;
    void OnDestroy() override { CloseSelf(); }
    // Shows the text and adds the seconds to the wait.
    void ShowText(const std::string& text, int seconds);

    Box& Panel() const { return *panel; }
    // Puts the top left corner of the toast there, in the layer's units.
    void PlaceAt(Vec2 topLeft) const;

    // Seconds left.
    int waitSecond = 0;

private:
    Routine CountDown();

    WIDGET(Label, Notice_Text);
    Ref<Box> panel;
    Task countdown_;
};
