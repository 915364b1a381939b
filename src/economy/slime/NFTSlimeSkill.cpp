/*
 * Lays out a skill tile and fills it by one of two routes. Show stops after Describe, which leaves
 * the experience row hidden, while NFTSimeSkillInit goes on to set the icon, the level and the
 * bar. ShowExperience is public, so an owner can afterwards replace the progress with figures of
 * its own.
 */
#include "economy/slime/NFTSlimeSkill.h"

#include "economy/slime/SlimeSheet.h"
#include "platform/base/Format.h"

void NFTSlimeSkill::Build() {
    const ui::Node heading = ui::Row({
        ui::Label(txSkillName).Color(Palette::Accent).Left().Grow(),
        ui::Icon("UI/Icon/Clock", 38),
        ui::Label(txCoolDown).Muted(),
    });
    const ui::Node text =
        ui::Column({heading.FillX().Gap(8), ui::Body(txSkillDesc).FontSize(27).Left().Top().FillX().Height(84)});
    const ui::Node experience = ui::Row({
        ui::Label(txSkillLevel).FontSize(30).Width(120),
        SlimeSheet::ExpBar(sdSkillExp, txSkillExpPerecent, Tone::Purple),
    });
    ui::Content(*this, ui::Tile({
                                    ui::Row({ui::Image(imgSkill).Size(120), text.Grow().Gap(2)}).FillX(),
                                    experience.Bind(objSkillExp).FillX(),
                                })
                           .FillX());
}

void NFTSlimeSkill::NFTSimeSkillInit(const ArenaSlimeInfo& slime, const SkillTable& skillList, Sprite sptSkill) {
    // Describe has to come first: it sets the skill's own icon and hides the experience row, and
    // the lines below replace the one and show the other again.
    Describe(SkillInfo(slime), slime.Spd);
    imgSkill->SetSprite(sptSkill);
    txSkillLevel->SetText(Format("LV.{0}", slime.SkillLevel));
    const ExpProgress progress = SkillProgress(skillList, slime.SkillId, slime.SkillLevel, slime.SkillExp);
    ShowExperience(progress, Format("{0:0.0}%", progress.Percent()));
}

void NFTSlimeSkill::ShowExperience(ExpProgress progress, std::string text) {
    objSkillExp->SetActive(true);
    SlimeSheet::Fill(*sdSkillExp, progress);
    txSkillExpPerecent->SetText(std::move(text));
}

void NFTSlimeSkill::Describe(const SkillInfo& skill, int speed) {
    imgSkill->SetSprite(skill.Icon());
    txSkillName->SetText(skill.Name());
    txSkillDesc->SetText(skill.Description());
    // Without a skill there is no cool-down to work out, so the label gets a dash.
    txCoolDown->SetText(skill.HasSkill() ? Format("{0:0.00}s", SkillCoolDown(skill.Row(), speed)) : "-");
    objSkillExp->SetActive(false);
}
