#pragma once

#include "battle/slimes/SlimeRecords.h"
#include "platform/ui/Kit.h"

// The stats of the slime that the player last touched; until then, a hint.
class SlimeInfoPanel : public Component {
public:
    void Build();
    void Show(const NGSlimeInfo& slime);

private:
    WIDGET(GameObject, objHint);
    WIDGET(GameObject, objStats);
    WIDGET(Image, imgSlime);
    // One child for each star; the last is the top grade's, which stands alone.
    WIDGET(GameObject, objStarParent);
    WIDGET(Label, txAttackPowerValue);
    WIDGET(Label, txAttackSpeedValue);
    WIDGET(Image, imgSkillPower);
    WIDGET(Label, txSkillPowerValue);
    WIDGET(Label, txKillValue);
};
