#pragma once

#include "economy/slime/ExpProgress.h"
#include "economy/slime/SkillInfo.h"
#include "platform/ui/Kit.h"

// A slime's skill: icon, name, cool-down and description, and for a slime of the arena its level and experience.
class NFTSlimeSkill : public Component {
public:
    void Build();

    // The skill as it is sold, without level and experience.
    void Show(const NFTProperties& nft) { Describe(SkillInfo(nft), nft.stats.speed); }
    void NFTSimeSkillInit(const ArenaSlimeInfo& slime, const SkillTable& skillList, Sprite sptSkill);
    void ShowExperience(ExpProgress progress, std::string text);

private:
    void Describe(const SkillInfo& skill, int speed);

    WIDGET(Image, imgSkill);
    WIDGET(Label, txSkillName);
    WIDGET(Label, txSkillLevel);
    WIDGET(Label, txCoolDown);
    WIDGET(Label, txSkillDesc);
    WIDGET(GameObject, objSkillExp);
    WIDGET(Slider, sdSkillExp);
    WIDGET(Label, txSkillExpPerecent);
};
