/*
 * Drives a run as a small state machine: a first wait, then rounds with a wait between them, until
 * the game is over. OnCreate picks the map and the starting gold, and OnStart connects the events
 * and starts the clock. RoundTimer only lowers endSecond, while OnFrame reads it and moves the
 * state on when it reaches 0 or when the wave is dead. The countdown stands still until KSStart is
 * true, and isGameOver stops both the timer and the state changes.
 */
#include "battle/run/InfiniteModeManager.h"

#include "backend/PlayFabManager.h"
#include "battle/field/TutorialGates.h"
#include "battle/hud/RunHud.h"
#include "battle/mine/MineManager.h"
#include "battle/popups/PopupBoxGameOver.h"
#include "battle/quests/QuestManager.h"
#include "battle/run/CurrentRun.h"
#include "core/audio/AudioManager.h"
#include "core/popup/PopupBox.h"
#include "core/scenes/LoadManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Application.h"
#include "records/RunPace.h"

namespace {

constexpr int kFrameRate = 40;
constexpr int kTutorialCountdown = 600;
constexpr int kPauseAfterClear = 1;
constexpr int kStartingSlimes = 3;

}  // namespace

InfiniteModeManager* InfiniteModeManager::Find() {
    const GameObject* object = GameObject::Find(kObjectName);
    return object ? object->Get<InfiniteModeManager>() : nullptr;
}

void InfiniteModeManager::OnCreate() {
    UserManager& user = UserManager::Ins();
    // The flag lives in the UserManager and not in this object, so a value left by an earlier run
    // has to be cleared before the timer or the frame step reads it.
    user.KSStart = false;
    Application::SetTargetFrameRate(kFrameRate);
    currentSceneName = Scenes::ActiveName();
    bulletObjectPools = MakeBulletPools(false);
    skillbulletObjectPools = MakeBulletPools(true);

    // A map without a place in the scene is played on the first one rather than on a bare field.
    const PMapControl* chosen = FindBy(mapControlList, &PMapControl::infinityMap, user.selectMap);
    const PMapControl& map = chosen ? *chosen : mapControlList.at(0);
    map.objMap->SetActive(true);
    tileMapParent = map.tfTileMapParent;
    txSellPrice = map.txSell;
    objGold = map.objGold;

    // With the kick start popup no starting gold is added here and KSStart stays false, which
    // holds the countdown until OnStartRound publishes true.
    if (CurrentRun().kickStartCheck) {
        PopupBox::Ins().Show(PopupBoxType::PopupBoxKickstart);
    } else {
        AddGold(TitleRow<InfiniteMode>().DEFALUT_START_GOLD);
        user.KSStart = true;
    }
}

void InfiniteModeManager::OnStart() {
    UserManager& user = UserManager::Ins();
    const InfiniteMode& mode = TitleRow<InfiniteMode>();
    hud->objTest->SetActive(user.patchType() == EPatchType::Internal);
    PlayFabManager::Ins().GetTitleData("NotifiData");
    Subscribe();
    // The table holds milliseconds: 800 becomes 0.8 seconds.
    fSpawnTime = float(mode.MONSTER_SPAWN_TIME) / 1000;
    AudioManager::Ins().PlayBGM("Game");
    CurrentRun().dtStart = Time::LocalNow();
    SetGameSpeed(1);
    hud->ShowSpeed(gameSpeed());
    hud->txSpawnCost->SetText(Format("{0}", mode.SLIME_SPAWN_COST));
    OnDarazadezuChange(true);
    Run(OnCourGoldCount(float(CurrentRun().Gold()), float(beforeGold)));
    RefreshUpgradeButtons();
    SliimeCountTextUpdate();
    bossListInit();
    // CourGameTime starts no timer in the tutorial, so there this value stays as it is until other
    // code changes it.
    endSecond = IsTutorial() ? kTutorialCountdown : kFirstCountdownTicks;
    hud->ShowTime(endSecond, gameState);
    CourGameTime();
    if (IsTutorial()) return;

    mineManager->Life = mode.DEFALUT_LIFE_COUNT;
    OnLifeReflash();
    // KSStart is part of the loop condition, so a run that is still waiting for its kick start
    // gets no free slimes here.
    for (int i = 0; user.KSStart && i < kStartingSlimes; ++i) OnSpawnTower(1, nullptr, PRandomSlimeType::All, true);
    user.OnGoldChange.Publish(true);
}

void InfiniteModeManager::Subscribe() {
    UserManager& user = UserManager::Ins();
    user.KickStartSpawnTower.Subscribe(this, [this](const SlimeInfo& offer) {
        OnClickKickStartSpawnTower(offer.Level, offer.slimeType, offer.Price);
    });
    user.OnStartRound.Subscribe(this, [this](bool begins) {
        if (!begins) return;
        // RoundTimer's loop ends while KSStart is false, so the flag must be set before the clock
        // is started again.
        UserManager::Ins().KSStart = true;
        CourGameTime();
    });
    user.OnUserKick.Subscribe(this, &InfiniteModeManager::OnKicked);
    user.OnGoldChange.Subscribe(this, &InfiniteModeManager::OnGoldChange);
    user.OnGoldCountChange.Subscribe(this, &InfiniteModeManager::OnGoldCountChange);
    user.OnDarazadezuChange.Subscribe(this, &InfiniteModeManager::OnDarazadezuChange);
    Application::OnPause().Subscribe(this, &InfiniteModeManager::OnApplicationPause);
    PlayFabManager::Ins().OnResurrected.Subscribe(this, [this] { PlayFabManager::Ins().ResurrectFinish(isResurrect); });
}

// The back key closes the popups over the result screen too, and the result itself once nothing is over it.
void InfiniteModeManager::OnFrame() {
    if (Input::KeyReleased(Key::Escape) && popupBoxGameOver && PopupBox::Ins().GetPopupCount() == 1) {
        popupBoxGameOver->Get<PopupBoxGameOver>()->OnBackKey();
    } else if (Input::KeyReleased(Key::Escape) && PopupBox::Ins().GetPopupCount() > 0) {
        PopupBox::Ins().FocosClose();
    }
    if (isGameOver) return;
    // Comes before the countdown check: if the last monster dies in the frame in which endSecond
    // is 0, the state is already RoundWait with 1 second left, and TimeOut does not run. An empty
    // list alone proves nothing while the wave is still spawning, hence isSpawning.
    if (gameState == GameState::Play && monsterObjects.empty() && !isSpawning) _OnWaitTimeStart(kPauseAfterClear);
    if (!UserManager::Ins().KSStart) return;
    if (endSecond <= 0) EndCountdown();
    if (Input::PointerReleased()) OnTapRelease();
}

void InfiniteModeManager::OnDestroy() {
    if (popupBoxGameOver) PopupBox::Ins().Close(popupBoxGameOver);
}

// Runs again in each frame in which endSecond is 0 or less, so a branch has to leave a new time
// behind. If StartRound did not, the next frame would take the Play branch and time out the fresh
// wave.
void InfiniteModeManager::EndCountdown() {
    switch (gameState) {
        case GameState::Wait:
            ++CurrentRun().Round;
            StartRound();
            break;
        case GameState::RoundWait:
            // Raised before the quest check, so that the check already sees the new round number.
            ++CurrentRun().Round;
            QuestManager::InGameQuestDoneCheck();
            StartRound();
            mineManager->OnMineReflash();
            mineManager->mineUpgradeReflash();
            OnLifeReflash();
            break;
        case GameState::Play: TimeOut(); break;
        case GameState::End: break;
    }
}

void InfiniteModeManager::StartRound() {
    gameState = GameState::Play;
    hud->ShowRound(CurrentRun().Round);
    _OnSpawnMonster();
    _SetRoundEndTime();
}

void InfiniteModeManager::CourGameTime() {
    // The old timer goes first; two loops at once would take 2 from endSecond per tick.
    timer_.Stop();
    if (!IsTutorial()) timer_ = Run(RoundTimer());
}

// Only counts down; the frame step acts when the time is up.
Routine InfiniteModeManager::RoundTimer() {
    while (!isGameOver && UserManager::Ins().KSStart) {
        co_await WaitAtGameSpeed(kClockTickSeconds);
        // At 0 the loop keeps waiting instead of ending, so it carries on by itself once a new
        // state has set endSecond.
        if (endSecond <= 0 || isGameOver) continue;
        if (gameState == GameState::End) co_return;
        hud->ShowTime(--endSecond, gameState);
    }
}

void InfiniteModeManager::SetGameSpeed(float speed) {
    gameSpeed_ = speed;
    Time::SetScale(speed);
}

bool InfiniteModeManager::IsTutorial() const {
    return currentSceneName == EnumName(SceneType::Tuto);
}

TutorialGates* InfiniteModeManager::Tutorial() const {
    const GameObject* object = IsTutorial() ? GameObject::Find("TutoManager") : nullptr;
    return object ? object->Get<TutorialGates>() : nullptr;
}
