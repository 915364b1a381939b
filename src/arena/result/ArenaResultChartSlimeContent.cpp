/*
 * Draws one slime's row in the battle statistics. Build binds the widgets, including three for
 * each Stat, and leaves the badge hidden. Init then writes the slime's figures against totals that
 * the caller has summed over the party, and SetBadge reveals the badge for a slime that earned
 * one. Both need Build to have run.
 */
#include "arena/result/ArenaResultChartSlimeContent.h"

#include "arena/battle/ArenaBattleRules.h"
#include "economy/slime/SlimeImageSet.h"
#include "platform/base/Format.h"

void ArenaResultChartSlimeContent::Stat::Show(int value, int total) const {
    amount->SetText(FormatNumber(value));
    // A total of 0 would give the bar an empty range, so its upper end is at least 1 and a value
    // of 0 shows an empty bar. With a value of 30 and a total of 120 the bar is a quarter full.
    // ShareText still receives the unchanged total.
    bar->SetRange(0, float(std::max(total, 1)));
    bar->SetValue(float(value), false);
    share->SetText(ArenaBattleRules::ShareText(value, total));
}

// Takes the Stat by reference because the bar and labels are bound into it; Show later writes
// through those same references.
ui::Node ArenaResultChartSlimeContent::StatRow(Stat& stat, Sprite icon, Tone tone) {
    return ui::Row({ui::Icon(icon, 36), ui::ProgressBar(stat.bar, tone).Size(220, 24),
                    ui::Label(stat.amount).FontSize(28).Right().Width(110),
                    ui::Label(stat.share).Muted().Right().Width(120)})
        .Gap(8);
}

void ArenaResultChartSlimeContent::Build() {
    const ui::Node face = ui::Stack({ui::View<SlimeImageSet>(SlimeImageSet::Style{.background = false})
                                         .Bind(picture_)
                                         .Size(110, 96)
                                         .AlignSelf(Anchor::Top),
                                     ui::Icon({}, 40).Bind(grade).At(Anchor::TopLeft),
                                     ui::Outlined(level).FontSize(26).At(Anchor::Bottom)})
                              .Size(124, 124);
    const ui::Node badge = ui::Icon({}, 88).Bind(imgPoG);
    badge.object->SetActive(false);
    // The badge sits in a stack of fixed size, so its place is kept while it is hidden and rows
    // with and without one line up.
    ui::Content(*this, ui::Tile({ui::Row({face,
                                          ui::Column({StatRow(hit_, "UI/Icon/Sword", Tone::Red),
                                                      StatRow(hurt_, "UI/Icon/Shield", Tone::Blue),
                                                      StatRow(heal_, "UI/Icon/Plus", Tone::Green)})
                                              .Gap(4),
                                          ui::Stack({badge}).Size(90)})
                                     .Gap(10)})
                           .Padding(12, 6))
        .Name("Slot");
}

void ArenaResultChartSlimeContent::Init(const ArenaSlimeInfo& slime, int totalHit, int totalHurt, int totalRecovery,
                                        Sprite gradeSprite) {
    picture_->Init(slime.parts, int(ENFTSlimeGrade::None));
    grade->SetSprite(gradeSprite);
    level->SetText(Format("Lv.{0}", slime.Level));
    // The slime must carry battle data here, since the pointer is followed without a check.
    const BattleData& data = *slime.battleData;
    hit_.Show(data.hitDamage, totalHit);
    hurt_.Show(data.hurtDamage, totalHurt);
    // Recovery is healing plus shielding, and totalRecovery has to be summed the same way or the
    // shares no longer fit: 300 healed and 200 shielded count as 500.
    heal_.Show(data.healDamage + data.shieldDamage, totalRecovery);
}

void ArenaResultChartSlimeContent::SetBadge(Sprite badge) {
    imgPoG->SetSprite(badge);
    imgPoG->Host().SetActive(true);
}
