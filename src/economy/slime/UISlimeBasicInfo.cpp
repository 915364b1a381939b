/*
 * Joins four sub-panels into one overlay and keeps a copy of the slime on show. BasicSlimeInfoInit
 * fills them all and then makes the panel visible. The extend button passes that copy to the
 * rental popup, and the backend's answer arrives in OnExtended, which refreshes the rental part
 * alone.
 */
#include "economy/slime/UISlimeBasicInfo.h"

#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "economy/slime/SlimeSheet.h"
#include "platform/base/Lists.h"

void UISlimeBasicInfo::Build() {
    SlimeSheet::Overlay(*this, {ui::View<NFTSlimeProperty>().Bind(stNFTSlimeProperty)},
                        {
                            ui::View<NFTSlimeStat>().Bind(stNFTSlimeStat),
                            ui::View<NFTSlimeSkill>().Bind(stNFTSlimeSkill),
                            ui::View<NFTSlimeBonusPanel>().Bind(stNFTSlimeBonusPanel),
                        },
                        Bind(this, &UISlimeBasicInfo::OnClickOff));
    stNFTSlimeBonusPanel->onExtend.Subscribe(this, &UISlimeBasicInfo::OnClickExtend);
    PlayFabManager::Ins().OnExtendSlimeAck.Subscribe(this, &UISlimeBasicInfo::OnExtended);
}

void UISlimeBasicInfo::BasicSlimeInfoInit(const ArenaSlimeInfo& arenaSlimeInfo, Sprite sptSkillIcon, bool Extend) {
    // The metadata row may be absent: then the bonus is -1 and the picture uses the parts stored
    // in the slime itself.
    const NFTMetaData* row = FindMetaData(TitleTable<NFTMetaData>(), arenaSlimeInfo.SerialImage);
    slimeinfo = arenaSlimeInfo;
    bonus_ = row ? row->properties.bonus : -1;
    extend_ = Extend;
    stNFTSlimeStat->Init(slimeinfo.Stats());
    stNFTSlimeSkill->NFTSimeSkillInit(slimeinfo, TitleTable<Skill>(), sptSkillIcon);
    stNFTSlimeProperty->NFTSlimePropertyInit(slimeinfo, row ? row->properties.parts : slimeinfo.parts);
    stNFTSlimeBonusPanel->NFTSlimeBonusPanelInit(slimeinfo, bonus_, extend_);
    Host().SetActive(true);
}

void UISlimeBasicInfo::OnExtended(bool success) {
    // The member is a copy that does not follow the player's list, so the new state is fetched by
    // Id. After a failure, or if the slime is not listed, the panel stays as it was.
    const ArenaSlimeInfo* extended = FindBy(UserManager::Ins().MySlimeInfos, &ArenaSlimeInfo::Id, slimeinfo.Id);
    if (!success || !extended) return;
    slimeinfo = *extended;
    stNFTSlimeBonusPanel->NFTSlimeBonusPanelInit(slimeinfo, bonus_, extend_);
}
