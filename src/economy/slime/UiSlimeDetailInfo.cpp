/*
 * Fills one overlay from different sources. A list item takes two calls, InitDefaultInfo for the
 * portrait and InitBasicInfo for the abilities, while a metadata row or an arena slime needs one.
 * Items and metadata rows end in ShowAbilities, without a level bar; an arena slime is copied to
 * slimeinfo, from which ShowLevel, ShowSkill and the extend button read.
 */
#include "economy/slime/UiSlimeDetailInfo.h"

#include "backend/TitleData.h"
#include "core/player/UserManager.h"
#include "economy/slime/SlimeSheet.h"
#include "platform/base/Format.h"
#include "platform/base/Lists.h"

void UiSlimeDetailInfo::Build() {
    SlimeSheet::Overlay(*this,
                        {
                            ui::View<SlimePortrait>(SlimeSheet::kPortraitSide).Bind(portrait),
                            SlimeSheet::ExpBar(SlimeSlider, txSlimeLevel, Tone::Green),
                        },
                        {
                            ui::View<NFTSlimeStat>().Bind(stats),
                            ui::View<NFTSlimeSkill>().Bind(SkillList),
                            ui::View<NFTSlimeBonusPanel>("{0}H").Bind(bonus),
                        },
                        Bind(this, &UiSlimeDetailInfo::OnClickClose));
    bonus->onExtend.Subscribe(this, &UiSlimeDetailInfo::OnClickExtend);
}

void UiSlimeDetailInfo::InitBasicInfo(const NFTMetaData& data) {
    portrait->Show(data.properties);
    ShowAbilities(data.properties);
}

void UiSlimeDetailInfo::InitBasicInfo(const ArenaSlimeInfo& data) {
    constexpr int kNoBonus = -1;
    // Copied before ShowLevel and ShowSkill run, since both read the member and not the argument.
    slimeinfo = data;
    portrait->Show(data.parts, data.Grade, data.slimeColor, std::to_string(data.SerialImage));
    stats->Init(data.Stats());
    bonus->NFTSlimeBonusPanelInit(data, kNoBonus, true);
    ShowLevel();
    ShowSkill();
}

void UiSlimeDetailInfo::ShowAbilities(const NFTProperties& nft) {
    // ShowLevel turns the bar on again, so one panel can serve both kinds of slime in turn.
    SlimeSlider->Host().SetActive(false);
    stats->Init(nft.stats);
    SkillList->Show(nft);
    bonus->ShowBonus(nft.bonus);
}

void UiSlimeDetailInfo::ShowLevel() {
    const ExpProgress progress = LevelProgress(TitleTable<NFTSlimeLevel>(), slimeinfo.Level, slimeinfo.Exp);
    const bool atTop = slimeinfo.Level >= ArenaSlimeInfo::kTopLevel;
    SlimeSlider->Host().SetActive(true);
    SlimeSheet::Fill(*SlimeSlider, progress);
    // At the top level the text is a dash, though the bar is still filled from the progress.
    txSlimeLevel->SetText(atTop ? "-" : Format("{0}/{1}", progress.value, progress.maximum));
}

// Here the bar tells of training, so it is empty for a slime that is not in the training list or has no more to learn.
void UiSlimeDetailInfo::ShowSkill() {
    const SkillInfo skill(slimeinfo);
    const SkillTable& skills = TitleTable<Skill>();
    // This first puts the slime's own SkillExp on the bar; one of the two ShowExperience calls
    // below then overwrites it.
    SkillList->NFTSimeSkillInit(slimeinfo, skills, skill.Icon());
    const ArenaSlimeInfo* trainee = FindBy(UserManager::Ins().traininginfo, &ArenaSlimeInfo::Id, slimeinfo.Id);
    // 0 of 1 gives an empty bar and keeps the slider's range wider than zero.
    if (!trainee || !skill.NextLevel()) return SkillList->ShowExperience({0, 1}, "0%");
    // Skill and level come from the slime on show, but the experience from its entry in the
    // training list.
    const ExpProgress progress = SkillProgress(skills, slimeinfo.SkillId, slimeinfo.SkillLevel, trainee->SkillExp);
    SkillList->ShowExperience(progress, Format("{0:F1}%", progress.Percent()));
}
