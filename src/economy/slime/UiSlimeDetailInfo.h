#pragma once

#include "economy/slime/NFTSlimeBonusPanel.h"
#include "economy/slime/NFTSlimeSkill.h"
#include "economy/slime/NFTSlimeStat.h"
#include "economy/slime/SlimePortrait.h"

// The full panel of one slime, filled from a list item, a metadata row or a slime of the arena. It covers its parent.
class UiSlimeDetailInfo : public Component {
public:
    void Build();

    // The picture, serial, grade and class of an item, and then its stats, skill and bonus.
    void InitDefaultInfo(const NFTData& data) { portrait->Show(data.metaData->properties); }
    void InitBasicInfo(const NFTData& data) { ShowAbilities(data.metaData->properties); }
    void InitBasicInfo(const NFTMetaData& data);
    void InitBasicInfo(const ArenaSlimeInfo& data);

    void OnClickExtend() { OpenRentalInfo(slimeinfo); }
    void OnClickClose() { Host().SetActive(false); }

private:
    void ShowAbilities(const NFTProperties& nft);
    void ShowLevel();
    void ShowSkill();

    WIDGET(SlimePortrait, portrait);
    WIDGET(Slider, SlimeSlider);
    WIDGET(Label, txSlimeLevel);
    WIDGET(NFTSlimeStat, stats);
    WIDGET(NFTSlimeSkill, SkillList);
    WIDGET(NFTSlimeBonusPanel, bonus);
    ArenaSlimeInfo slimeinfo;
};
