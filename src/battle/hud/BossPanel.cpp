/*
 * Slides in a panel with a boss's icon and hint, keeps it for a while and slides it out again.
 * Build must come first, since Show fills the widgets and Linger plays the clips made there. Show
 * restarts the whole sequence on each call.
 */
#include "battle/hud/BossPanel.h"

#include "backend/TitleData.h"
#include "battle/monsters/BlackBoss.h"
#include "core/strings/JsonManager.h"
#include "records/InfiniteMode.h"
#include "strings/Battle.h"

namespace {

constexpr float kShownSeconds = 14;
// Longer than the "End" clip of 0.5 seconds, so the panel has slid away before it is deactivated.
constexpr float kLeaveSeconds = 3;
// More than the panel's height of 150, so that the shift takes all of it out of view.
constexpr float kOffScreen = 220;

// Empty for what is no boss.
std::string Describe(PBossProperty kind) {
    const InfiniteBoss& rules = TitleRow<InfiniteBoss>();
    switch (kind) {
        case PBossProperty::Fire: return Tr(Str::FireBossHint);
        case PBossProperty::Ice: return Tr(Str::IceBossHint);
        case PBossProperty::Light: return Tr(Str::LightBossHint);
        case PBossProperty::Shield:
            return Tr(Str::ShieldBossHint, rules.SHIELD_SKILL_COOLTIME, rules.SHIELD_SKILL_DURATION,
                      rules.SHIELD_ATTACK_REDUCTION / 100);
        case PBossProperty::Black: return Tr(Str::BlackBossHint, rules.SPAWN_SKILL_COOLTIME, BlackBoss::kSummons);
        default: return {};
    }
}

}  // namespace

void BossPanel::Build() {
    ui::Content(*this, ui::Row({ui::Image(imgBossIcon).Size(128),
                                ui::Body(txBossDesc).Color(Palette::White).FontSize(26).Left().Grow().FillY()})
                           .Background("UI/Kit/DarkPanel")
                           .Padding(12, 10, 18, 10)
                           .Gap(10)
                           .Size(kWidth, 150));
    Host().Add<Animator>(
        AnimatorGraph({Clip("Start", 0.5f).Track("", Property::Y, {{0, kOffScreen}, {1, 0}}, Ease::OutBack),
                       Clip("End", 0.5f).Track("", Property::Y, {{0, 0}, {1, kOffScreen}}, Ease::In)}));
}

void BossPanel::Show(PBossProperty kind) {
    Host().SetActive(true);
    // An empty description leaves the previous text and icon in place.
    if (const std::string text = Describe(kind); !text.empty()) {
        txBossDesc->SetText(text);
        imgBossIcon->SetSprite("UI/Boss/" + EnumName(kind));
    }
    // Ends the Linger of an earlier boss. Without this, a second Show 10 seconds after the first
    // would see its panel leave after 4 seconds, when the first wait of 14 runs out.
    StopRoutines();
    Run(Linger());
}

Routine BossPanel::Linger() {
    Host().Require<Animator>().Play("Start");
    co_await Seconds(kShownSeconds);
    Host().Require<Animator>().Play("End");
    co_await Seconds(kLeaveSeconds);
    Host().SetActive(false);
}
