#pragma once

#include "core/popup/PopupBoxBase.h"

struct PopupBoxLanguageParam : PopupBoxBaseParam {
    // True once the language has been changed.
    Subject<bool> subChange;
};

// The language picker in a window of its own.
class PopupBoxLanguage : public PopupWith<PopupBoxLanguageParam> {
public:
    void Build() override;

private:
    void OnClickClose() { CloseSelf(); }
};
