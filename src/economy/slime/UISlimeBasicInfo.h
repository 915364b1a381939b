#pragma once

#include "economy/slime/NFTSlimeBonusPanel.h"
#include "economy/slime/NFTSlimeProperty.h"
#include "economy/slime/NFTSlimeSkill.h"
#include "economy/slime/NFTSlimeStat.h"

// The panel of one slime as it fights in the arena. It covers its parent, so add it last to a popup's own object:
// `ui::View<UISlimeBasicInfo>().Bind(SlimeInfo).Hidden().Into(Host())`.
class UISlimeBasicInfo : public Component {
public:
    void Build();

    // Fills the panel and shows it. `Extend` offers to extend the rental of a rented slime.
    void BasicSlimeInfoInit(const ArenaSlimeInfo& arenaSlimeInfo, Sprite sptSkillIcon, bool Extend);
    void OnClickExtend() { OpenRentalInfo(slimeinfo); }
    void OnClickOff() { Host().SetActive(false); }

private:
    void OnExtended(bool success);

    WIDGET(NFTSlimeStat, stNFTSlimeStat);
    WIDGET(NFTSlimeSkill, stNFTSlimeSkill);
    WIDGET(NFTSlimeProperty, stNFTSlimeProperty);
    WIDGET(NFTSlimeBonusPanel, stNFTSlimeBonusPanel);
    ArenaSlimeInfo slimeinfo;
    int bonus_ = -1;
    bool extend_ = false;
};
