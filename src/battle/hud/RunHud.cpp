/*
 * Lays out the run's canvas and turns values handed to it into text, animation and sound. Build
 * creates the widgets and wires the buttons straight to the run's manager, so it must run before
 * any of the Show methods, which use those widgets unchecked. The HUD holds no counts of its own:
 * its public labels and animators are there for other code to fill and play. The clock's alarm is
 * driven by the ShowTime calls alone and ended by StopAlarm.
 */
#include "battle/hud/RunHud.h"

#include "battle/hud/BossPanel.h"
#include "battle/hud/HudAnimations.h"
#include "battle/hud/SlimeInfoPanel.h"
#include "battle/run/InfiniteModeManager.h"
#include "battle/slimes/SlimeArt.h"
#include "core/audio/AudioManager.h"
#include "strings/Field.h"

namespace {

// The alarm starts at 10 seconds, while the red digits begin at 5, the first whole second below 6.
constexpr int kAlarmSeconds = 10;
constexpr int kRedBelowSeconds = 6;
constexpr float kEdge = 18;

// The icon hangs over the left end, and jumps when flying icons reach it.
ui::Node Counter(Sprite sprite, Bound<GameObject>& icon, Bound<Label>& amount, float width) {
    const ui::Node pill = ui::Pill(sprite, amount).Width(width);
    // The icon is taken to be the pill's first child, so this depends on the order in which
    // ui::Pill adds its parts. Feedback gives it the animator for "UI_Feedback".
    ui::Node(ui::NodeBase{pill.object->Children().front()}).Bind(icon).With(HudAnimation::Feedback);
    return pill;
}

}  // namespace

RunHud::RunHud(InfiniteModeManager& manager) : manager_(manager) {}

void RunHud::Build() {
    using enum PSlimeProperty;
    // The stack around the boss panel has a fixed width, so the bottom row keeps its place whether
    // the panel is hidden or shown.
    ui::Canvas(Host(), 0,
               {Counters().At(Anchor::TopLeft, {kEdge, 30}), RoundPlate().At(Anchor::Top, {60, 14}),
                Commands().At(Anchor::TopRight, {-kEdge, 14}), DebugPanel().At(Anchor::Left, {kEdge, 150}),
                ui::Row({ui::View<SlimeInfoPanel>().Bind(objSlimeInfo), SpawnButton(), UpgradeButton(Fire),
                         UpgradeButton(Ice), UpgradeButton(Light),
                         ui::Stack({ui::View<BossPanel>().Bind(objBossDesc).Hidden()}).Width(BossPanel::kWidth)})
                    .Gap(12)
                    .At(Anchor::Bottom, {0, -12})});
}

ui::Node RunHud::Counters() {
    // MineBoost comes before Bind, because `mineBoostAnimator` refers to the Animator that it
    // adds. The clock and the summon button follow the same order.
    const ui::Node boost = ui::Icon("UI/Icon/MineBoost", 64).At(Anchor::Bottom, {0, 60}).With(HudAnimation::MineBoost);
    boost.Bind(mineBoostAnimator);
    const ui::Node counters =
        ui::Row({Counter("UI/Gold", imgGoldIcon, txGold, 220), Counter("UI/Life", imgLifeIcon, txLife, 176),
                 Counter("UI/OR", imgDarazadezu, txDarazadezu, 176).Add(boost)});
    return counters.Gap(16);
}

ui::Node RunHud::RoundPlate() {
    // Laid over the plate and reaching 8 beyond it on each side, as a frame. It starts hidden, and
    // blinks by itself once it is active.
    const ui::Node warning = ui::Image("UI/Kit/Highlight").Color(Palette::Coral).Overlay().Margin(-8);
    return ui::Row({ui::Outlined(txRound, Str::FieldGetReady).FontSize(44).Width(260).With(HudAnimation::Round),
                    ui::Icon("UI/Icon/Clock", 54).With(HudAnimation::Clock).Bind(imgTimer),
                    ui::Outlined(txTimer).Color(Palette::Gold).FontSize(44).Width(104).With(HudAnimation::Timer),
                    ui::Icon("UI/Icon/Skull", 50), ui::Outlined(txMonsterCount, "0/0").FontSize(34).Width(104),
                    warning.With(HudAnimation::Blink).Bind(objWarring).Hidden()})
        .Background("UI/Kit/DarkPanel")
        .Height(96)
        .Padding(24, 0)
        .Gap(8);
}

ui::Node RunHud::Commands() {
    // The manager is the target of the clicks, so it must exist before Build runs.
    InfiniteModeManager* run = manager_.Get();
    return ui::Row({ui::IconButton("UI/Icon/Dice")
                        .Bind(btPercentInfo)
                        .OnClick(run, &InfiniteModeManager::OnClickPercentInfo),
                    ui::IconButton("UI/Icon/Quest").Bind(btQuest).OnClick(run, &InfiniteModeManager::OnClickQuest),
                    ui::Button(btGameSpeed)
                        .Tone(Tone::Blue)
                        .Icon("UI/Icon/Speed", 42)
                        .Caption(txGameSpeed)
                        .MinSize(0)
                        .Size(142, 96)
                        .Padding(14, 6, 14, 18)
                        .OnClick(run, &InfiniteModeManager::OnClickGameSpeedChange),
                    ui::IconButton("UI/Icon/Pause")
                        .Tone(Tone::Purple)
                        .Bind(btPause)
                        .OnClick(run, &InfiniteModeManager::OnClickPause)})
        .Gap(10);
}

ui::Node RunHud::SpawnButton() {
    // The animator sits on the face and not on the tappable around it, so the shake and the
    // punches leave the tap area of 270 by 150 where it is.
    const ui::Node face = ui::Column({ui::Outlined(Str::FieldSummon).FontSize(44),
                                      ui::Row({ui::Icon("UI/Gold", 46), ui::Outlined(txSpawnCost)}).Gap(8)})
                              .Background(ui::Skin("Button", Tone::Green))
                              .Padding(20, 6, 20, 18)
                              .Gap(0)
                              .Fill()
                              .With(HudAnimation::SpawnButton)
                              .Bind(imgTowerSpawnSlime);
    return ui::Tappable({face})
        .Bind(btTowerSpawn)
        .Size(270, 150)
        .OnClick(manager_.Get(), &InfiniteModeManager::OnClickSpawnTower);
}

ui::Node RunHud::UpgradeButton(PSlimeProperty color) {
    const int id = int(color);
    // The colour's number must be 1 to 3, since `at` throws for anything else. Number 2 fills slot
    // 1 and names its button "btUpgrade2".
    UISlimeUpgradeButton& button = slimeUpgradeButtons.at(id - 1);
    button.slimeProperty = color;
    const ui::Node level =
        ui::Row({ui::Outlined("+").FontSize(26), ui::Outlined(button.txLevel).FontSize(30).Name("txLevel")})
            .Background(ui::Skin("Bar", Tone::Purple))
            .Height(42)
            .Padding(12, 0)
            .Gap(0)
            .At(Anchor::TopRight, {6, -10});
    const ui::Node price =
        ui::Row({ui::Icon("UI/Gold", 34), ui::Label(button.txUpgradeCost).FontSize(30).Name("txUpgradeCost")}).Gap(4);
    // The click passes on the number and not the slot, so the manager receives 1 to 3. Level and
    // cost have no text here and are reached through the slot's labels.
    return ui::Tappable({ui::Icon(SlimePortrait(color, 1), 116).At(Anchor::Top, {0, -14}),
                         price.At(Anchor::Bottom, {0, -20}), level})
        .Background(ui::Skin("Button", Tone::Cream))
        .Bind(button.btUpgrade)
        .Name(Format("btUpgrade{0}", id))
        .Size(150)
        .OnClick(manager_.Get(), [run = manager_, id] { run->OnClickUpgradeSlime(id); });
}

ui::Node RunHud::DebugPanel() {
    // The index ties an element's icon to its slot in `txSlimeCounts`: fire 0, ice 1, light 2.
    // Whoever writes the counts must keep this order.
    const auto count = [&](Sprite element, int index) {
        return ui::Row({ui::Icon(element, 26), ui::Label(txSlimeCounts.at(index)).Color(Palette::White).FontSize(20)})
            .Gap(4);
    };
    return ui::Tappable({ui::Column({count("UI/Icon/Fire", 0), count("UI/Icon/Ice", 1), count("UI/Icon/Light", 2),
                                     ui::Icon("UI/Icon/Copy", 30)})
                             .Gap(2)})
        .Background("UI/Kit/DarkPanel")
        .Padding(14)
        .Bind(objTest)
        .OnClick(manager_.Get(), &InfiniteModeManager::OnClickErrorDebug);
}

void RunHud::ShowLife(int life) {
    // Zero and anything below it show as a red 0, so a blow that takes more lives than are left
    // never shows a negative number.
    txLife->SetText(life > 0 ? Format("x {0}", life) : "<color=#FF0000> x 0 </color>");
}

void RunHud::ShowRound(int round) {
    txRound->SetText(Format("ROUND {0}", round));
    // Require finds the animator that RoundPlate put on this label; the punch marks the new
    // number.
    txRound->Host().Require<Animator>().Play("Round");
}

// Meant to be called once for each second. 125 seconds read "2:05"; in a wave, 5 seconds read
// "0:05" in red and the digits beat with each call.
void RunHud::ShowTime(int seconds, GameState state) {
    const bool inWave = state == GameState::Play;
    const bool urgent = inWave && seconds < kRedBelowSeconds;
    txTimer->SetText(Format(urgent ? "<color=#FF0000>{0}:{1:00}</color>" : "{0}:{1:00}", seconds / 60, seconds % 60));
    if (urgent) txTimer->Host().Require<Animator>().Play("UI_Timer");
    // The stop is tested first, so at 0 the alarm ends even within a wave. In a state other than
    // Play and RoundWait, with time left, neither branch runs and a ringing alarm goes on.
    if (state == GameState::RoundWait || seconds <= 0) {
        StopAlarm();
    } else if (inWave && seconds == kAlarmSeconds) {
        // Reached at exactly 10 seconds, which starts the looped sound once and not anew each
        // second. A count that skips 10, or a wave that starts below it, has no alarm.
        imgTimer->SetBool("Play", true);
        AudioManager::Ins().PlayLoopSFX(PAudioSFX::Clock);
    }
}

void RunHud::StopAlarm() {
    // Clearing "Play" takes the clock from "Ring" back to "Idle". Calling this while nothing rings
    // is normal: ShowTime does so on each call between rounds.
    imgTimer->SetBool("Play", false);
    AudioManager::Ins().PlayLoopSFX("");
}

void RunHud::ShowSpeed(float speed) {
    // Any speed above 1 reads "x2", so a further speed step would need its own text here.
    txGameSpeed->SetText(speed > 1 ? "x2" : "x1");
}
