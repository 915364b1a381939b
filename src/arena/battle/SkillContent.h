#pragma once

#include "arena/battle/ArenaFighter.h"
#include "platform/ui/Kit.h"

class ArenaNFTSlimeContent;

// The card of one of the player's fighters: its picture, its skill icon under the cooldown with the seconds left and a
// glow once the skill is due, the wait for the next normal shot, and a cover once the slime has fallen or the battle
// has ended.
// The fighter counts both waits for the card: by the same battle time, halved by the paralysis the card knows of and
// held while frozen or asleep, so the card shows what its own count would, and the battle runs without a scene.
class SkillContent : public Component {
public:
    void Build();
    void Init(const ArenaFighter& fighter, Sprite icon);
    void Sync();
    // The dead cover, with both fills full, no glow and no seconds, from then on.
    void SlimeIsDie();

private:
    const ArenaFighter* fighter_ = nullptr;
    bool stopCoroutain = false;

    Ref<ArenaNFTSlimeContent> objSlimeContent;
    WIDGET(Image, imgSkill);
    WIDGET(Image, imgSkillfill);
    WIDGET(Slider, imgNormalAttackfill);
    WIDGET(GameObject, objDead);
    WIDGET(GameObject, objSkillEffect);
    WIDGET(Label, txSkillCoolCount);
};
