#pragma once

#include "core/popup/Dialogs.h"
#include "core/popup/PopupBoxBase.h"

// A toast that closes itself after some seconds of game time.
class PopupBoxNotifiObjects : public PopupWith<PopupBoxNotifiObjectsParam> {
public:
    void Build() override;
    void OnStart() override;
    void OnDestroy() override { CloseSelf(); }

private:
    WIDGET(Label, Notice_Text);
    Ref<Box> panel;
};
