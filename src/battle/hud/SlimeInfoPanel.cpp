/*
 * Fills the HUD's box with the figures of one slime. Build puts two layers into the same space,
 * the hint and the stats, and leaves the stats hidden. Show swaps the layers and writes into the
 * widgets that Build bound, so Build has to come first. After the first Show the hint stays
 * hidden, and later calls just overwrite the figures.
 */
#include "battle/hud/SlimeInfoPanel.h"

#include "battle/slimes/SlimeArt.h"
#include "platform/base/Lists.h"
#include "strings/Field.h"

namespace {

constexpr float kIconSize = 46;

ui::Node Stat(const ui::Node& icon, Bound<Label>& value, float width) {
    return ui::Row({icon, ui::Label(value).Color(Palette::White).FontSize(30).Left().Grow()}).Width(width).Gap(6);
}

// The order of the children matters to Show, which picks them by index: the single stars first,
// the top badge last. A top level of 5 gives four stars and one badge.
ui::Node StarRow() {
    ui::Nodes stars;
    for (int i = 1; i < kTopSlimeLevel; ++i) stars.push_back(ui::Icon("UI/Icon/Star", 30));
    stars.push_back(ui::Image(StarBadgePath(kTopSlimeLevel)).Size(124, 34));
    return ui::Row(stars).Gap(-3);
}

// The number is padded to three digits, so family 7 looks for "Skill_007". A family without a
// picture gets "UI/None".
Sprite SkillPicture(PSlimeProperty kind) {
    const Sprite picture = Sprite::Find(Format("InGamePrefab/Bullet/Skill_{0:000}", int(FamilyOf(kind))));
    return picture ? picture : "UI/None";
}

}  // namespace

void SlimeInfoPanel::Build() {
    const ui::Node portrait = ui::Stack({ui::Image(imgSlime).Size(138).At(Anchor::Top, {0, -22}),
                                         StarRow().Bind(objStarParent).At(Anchor::Bottom)})
                                  .Size(128, 126);
    const ui::Node stats =
        ui::Column({ui::Row({Stat(ui::Icon("UI/Icon/Attack", kIconSize), txAttackPowerValue, 270),
                             Stat(ui::Icon("UI/Icon/AttackSpeed", kIconSize), txAttackSpeedValue, 130)})
                        .Gap(6),
                    ui::Row({Stat(ui::Image(imgSkillPower).Size(kIconSize), txSkillPowerValue, 270),
                             Stat(ui::Icon("UI/Icon/Skull", kIconSize), txKillValue, 130)})
                        .Gap(6)})
            .Gap(10);
    const ui::Node hint = ui::Row(
        {ui::Icon("UI/Icon/Info", 64), ui::Body(Str::FieldInfoHint).Color(Palette::Lilac).FontSize(28).Left().Grow()});
    ui::Content(*this, ui::Stack({hint.Gap(16).Padding(16, 0).Fill().Bind(objHint),
                                  ui::Row({portrait, stats}).Gap(8).Bind(objStats).Hidden()})
                           .Background("UI/Kit/DarkPanel")
                           .Padding(16, 10)
                           .Size(580, 150));
}

void SlimeInfoPanel::Show(const NGSlimeInfo& slime) {
    objHint->SetActive(false);
    objStats->SetActive(true);
    imgSlime->SetSprite(SlimePortrait(slime.SlimeID, slime.Level));
    // AttackSpeed is a delay in thousandths, shown as attacks per second: 800 gives 1.25. The
    // floor of 1 prevents a division by zero.
    txAttackSpeedValue->SetText(Format("{0:0.0#}", 1000.f / float(std::max(slime.AttackSpeed, 1))));
    txAttackPowerValue->SetText(
        Format(slime.UpgradeAttack > 0 ? "{0:#,##0} (+{1})" : "{0:#,##0}", slime.Attack, slime.UpgradeAttack));
    imgSkillPower->SetSprite(SkillPicture(slime.SlimeID));
    const int skill = FamilyOf(slime.SlimeID) == PSlimeProperty::Ice ? slime.SkillEtc : slime.SkillDamage;
    // The skill value is in hundredths of a percent, so 150 reads "1.5%".
    txSkillPowerValue->SetText(Format("{0:0.###}%", skill / 100.));
    txKillValue->SetText(FormatNumber(slime.killCount));
    const std::vector<GameObject*>& stars = objStarParent->Children();
    for (int i = 0; i < Count(stars); ++i) {
        // Level 3 lights children 0 to 2; the top level lights the last child alone.
        stars[i]->SetActive(slime.Level == kTopSlimeLevel ? i == kTopSlimeLevel - 1 : i < slime.Level);
    }
}
