#pragma once

#include <array>

#include "battle/run/GameState.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Kit.h"
#include "records/InfiniteMode.h"

class BossPanel;
class InfiniteModeManager;
class SlimeInfoPanel;

struct UISlimeUpgradeButton {
    PSlimeProperty slimeProperty = PSlimeProperty::None;
    Ref<Button> btUpgrade;
    Ref<Label> txUpgradeCost;
    Ref<Label> txLevel;
};

// The counters and buttons around the field. Its object is the run's canvas.
class RunHud : public Component {
public:
    explicit RunHud(InfiniteModeManager& manager);
    void Build();

    void ShowLife(int life);
    void ShowRound(int round);
    // Also runs the clock's alarm in the last seconds of a wave.
    void ShowTime(int seconds, GameState state);
    void StopAlarm();
    void ShowSpeed(float speed);

    WIDGET(Label, txGold);
    WIDGET(Label, txLife);
    WIDGET(Label, txDarazadezu);
    // The targets of the flying icons; each plays "UI_Feedback".
    WIDGET(GameObject, imgGoldIcon);
    WIDGET(GameObject, imgLifeIcon);
    WIDGET(GameObject, imgDarazadezu);
    WIDGET(Animator, mineBoostAnimator);

    WIDGET(Label, txRound);
    WIDGET(Label, txTimer);
    WIDGET(Animator, imgTimer);
    WIDGET(Label, txMonsterCount);
    // Shown while the time of a wave runs out.
    WIDGET(GameObject, objWarring);

    WIDGET(Button, btPercentInfo);
    WIDGET(Button, btQuest);
    WIDGET(Button, btGameSpeed);
    WIDGET(Label, txGameSpeed);
    WIDGET(Button, btPause);

    WIDGET(Button, btTowerSpawn);
    // Plays "SpawnYes", "SpawnNo" and "UI_Touch_Ani".
    WIDGET(Animator, imgTowerSpawnSlime);
    WIDGET(Label, txSpawnCost);
    // Named "btUpgrade1" to "btUpgrade3".
    std::array<UISlimeUpgradeButton, 3> slimeUpgradeButtons;

    WIDGET(SlimeInfoPanel, objSlimeInfo);
    WIDGET(BossPanel, objBossDesc);
    WIDGET(GameObject, objTest);
    // The slimes drawn so far: red, blue and yellow.
    std::array<Ref<Label>, 3> txSlimeCounts;

private:
    ui::Node Counters();
    ui::Node RoundPlate();
    ui::Node Commands();
    ui::Node SpawnButton();
    ui::Node UpgradeButton(PSlimeProperty color);
    ui::Node DebugPanel();

    Ref<InfiniteModeManager> manager_;
};
