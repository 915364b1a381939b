/*
 * Draws one fighter's battle card: its picture, attack bar, skill icon with countdown, and the
 * cover for a dead slime. Build creates the nodes and binds them to the fields that Init and Sync
 * use unchecked, so it has to run first. Init ties the card to a fighter, and Sync then copies
 * that fighter's counters to the card until SlimeIsDie freezes it.
 */
#include "arena/battle/SkillContent.h"

#include "arena/battle/ArenaBattle.h"
#include "arena/battle/ArenaBattleRules.h"
#include "arena/cards/ArenaNFTSlimeContent.h"
#include "platform/animation/Motion.h"

namespace {

// The icon under the fill, dimmed, so that the charged part lights up over it.
constexpr Color kUncharged = Color::Hex(0x5A5270);

}  // namespace

void SkillContent::Build() {
    const ui::Node glow =
        ui::Icon("Effect/Sprite/Glow", 130).Color(Palette::Gold).Bind(objSkillEffect).At(Anchor::Center);
    Motion::Pulse(*glow.object, 0.12f, 0.7f);
    // Two copies of one icon: the dim one stays whole, and Sync changes only the radial fill of
    // the bright one above it.
    const ui::Node icon = ui::Stack({glow, ui::Icon({}, 84).Bind(imgSkill).Color(kUncharged),
                                     ui::Icon({}, 84).Bind(imgSkillfill).Filled(FillMode::Radial),
                                     ui::Outlined(txSkillCoolCount).FontSize(34)})
                              .Size(88)
                              .At(Anchor::BottomRight, {6, 6});
    const ui::Node dead =
        ui::Stack({ui::Image(ui::Skin("Card", Tone::Muted)).Stretch().Color(Palette::Ink.WithAlpha(0.7f)).Fill(),
                   ui::Icon("UI/Icon/Skull", 72)})
            .Bind(objDead)
            .Overlay()
            .Hidden();
    ui::Content(*this, ui::Tile({
                                    ui::View<ArenaNFTSlimeContent>(ArenaNFTSlimeContent::Shape::Picture)
                                        .Bind(objSlimeContent)
                                        .Size(130, 120),
                                    ui::ProgressBar(imgNormalAttackfill, Tone::Gold).Size(130, 16),
                                    icon,
                                    dead,
                                })
                           .Gap(6)
                           .Padding(10)
                           .Size(160, 176))
        .Name("SkillContent");
}

void SkillContent::Init(const ArenaFighter& fighter, Sprite icon) {
    // Only the address is kept, so the fighter must outlive the card's later Sync calls.
    fighter_ = &fighter;
    objDead->SetActive(false);
    objSlimeContent->InitImgData(fighter.nftData.parts);
    imgSkill->SetSprite(icon);
    imgSkillfill->SetSprite(icon);
    imgNormalAttackfill->SetRange(0, 1);
    Sync();
}

void SkillContent::Sync() {
    if (!fighter_ || stopCoroutain) return;
    const ArenaFighter& f = *fighter_;
    // The cover shows once the slime has died and, on every card, once the battle has ended.
    if (f.isDie || f.battle.ended) {
        SlimeIsDie();
        return;
    }
    // The test avoids a division by zero; a counter of 1.5 with a wait of 2 fills the bar to 0.75.
    imgNormalAttackfill->SetValue(f.attackWaitTime > 0 ? f.attackCounter / f.attackWaitTime : 0, false);
    const bool hasSkill = f.skillData != nullptr;
    const bool due = hasSkill && f.skillReady;
    objSkillEffect->SetActive(due);
    const float left = f.skillCoolTime - f.skillCounter;
    // The lit part grows clockwise as the skill charges, and a stopped count stays where it stood. Without a skill
    // the icon stays dim.
    const float charged = hasSkill && f.skillCoolTime > 0 ? f.skillCounter / f.skillCoolTime : 0.f;
    // A skill that is due shows whole, whatever its counter says. Otherwise 6 of 8 seconds light
    // 0.75 of the icon, with 2 left for the countdown.
    imgSkillfill->fill.amount = due ? 1.f : charged;
    txSkillCoolCount->SetText(hasSkill && f.skillRunning && !due ? ArenaBattleRules::CooldownText(left)
                                                                 : std::string());
}

// Sets stopCoroutain, so later Sync calls return at once and the full bar and icon set here stay
// under the cover.
void SkillContent::SlimeIsDie() {
    stopCoroutain = true;
    objDead->SetActive(true);
    objSkillEffect->SetActive(false);
    imgSkillfill->fill.amount = 1;
    imgNormalAttackfill->SetValue(1, false);
    txSkillCoolCount->SetText(std::string());
}
