#pragma once

#include "battle/monsters/PBossProperty.h"
#include "platform/ui/Kit.h"

// Says for a while what the boss on the field resists or can do.
class BossPanel : public Component {
public:
    static constexpr float kWidth = 524;

    void Build();
    void Show(PBossProperty kind);

private:
    Routine Linger();

    WIDGET(Image, imgBossIcon);
    WIDGET(Label, txBossDesc);
};
