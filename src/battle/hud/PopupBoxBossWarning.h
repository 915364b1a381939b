#pragma once

#include "core/popup/PopupBoxBase.h"

// The banner that announces a boss. It moves in real time, since the game is in slow motion behind it.
class PopupBoxBossWarning : public PopupBoxBase {
public:
    void Build() override;
};
