#pragma once

#include "core/popup/Dialogs.h"
#include "core/popup/PopupBoxBase.h"

// Asks a question. Every way of closing except Yes counts as No.
class PopupBoxYesNo : public PopupWith<PopupBoxYesNoParam> {
public:
    // The icon, if any, stands above the question.
    explicit PopupBoxYesNo(Sprite icon = {}) : icon_(icon) {}

    void Build() override;
    void OnStart() override;
    void Close() override;

private:
    void OnClickYes();

    WIDGET(Label, title);
    WIDGET(Label, desc);
    WIDGET(Label, txYesName);
    WIDGET(Label, txNoName);
    WIDGET(Button, btYes);
    WIDGET(Button, btNo);
    Sprite icon_;
    bool clickYes = false;
};
