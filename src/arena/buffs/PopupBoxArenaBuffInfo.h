#pragma once

#include "core/popup/PopupBoxBase.h"

// A fixed page on how the arena buffs work.
class PopupBoxArenaBuffInfo : public PopupBoxBase {
public:
    void Build() override;

private:
    void OnCliClose() { CloseSelf(); }
};
