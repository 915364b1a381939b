#pragma once

#include "core/popup/Dialogs.h"
#include "core/popup/PopupBoxBase.h"

// A notice with one button. Its one outcome is its dismissal.
class PopupBoxYes : public PopupWith<PopupBoxYesParam> {
public:
    void Build() override;
    void OnStart() override;
    void Close() override { param->subjectYes.Publish(0); }

private:
    WIDGET(Label, title);
    WIDGET(Label, desc);
    WIDGET(Label, btYesName);
    WIDGET(Button, btYes);
};
