/*
 * Runs the waves of a round, from placing the monsters at the gate to removing the dead ones. A
 * normal wave is created all at once, and one coroutine for each monster then holds it back
 * according to its index; a boss waits for its warning banner instead. isSpawning links these
 * steps: it is set when a wave begins and cleared once the last monster or the boss is set up, or
 * when ClearGate ends the wave early. Waiting steps check it before they touch their monster.
 */
#include "battle/hud/BossPanel.h"
#include "battle/hud/RunHud.h"
#include "battle/monsters/MonsterObject.h"
#include "battle/monsters/MonsterTemplates.h"
#include "battle/run/CurrentRun.h"
#include "battle/run/InfiniteModeManager.h"
#include "battle/run/RunRules.h"
#include "battle/slimes/PercentHelper.h"
#include "core/audio/AudioManager.h"
#include "core/popup/Dialogs.h"
#include "platform/base/Log.h"

namespace {

constexpr float kSlowMotion = 0.1f;
constexpr float kSlowMotionRealSeconds = 1.5f;

const InfiniteModeRound* CurrentRow(bool forBoss) {
    return FindRoundRow(TitleTable<InfiniteModeRound>(), CurrentRun().Round, forBoss);
}

// At least 1, because IsBossRound divides by it. An entry of 0 therefore makes every round a boss
// round.
int BossInterval() {
    return std::max(TitleRow<InfiniteMode>().BOSS_SPAWN_ROUND, 1);
}

}  // namespace

bool InfiniteModeManager::IsBossRound() const {
    return CurrentRun().Round % BossInterval() == 0;
}

// The monster is listed before its Init, so it counts in the HUD while it still waits at the gate.
MonsterObject& InfiniteModeManager::AddMonster() {
    auto& monster = GameObject::Create("Monster", BuildMonster, MonsterSpawnPoint.Get()).Require<MonsterObject>();
    monsterObjects.emplace_back(monster);
    return monster;
}

void InfiniteModeManager::_OnSpawnMonster() {
    const InfiniteModeRound* row = isGameOver ? nullptr : CurrentRow(IsBossRound());
    if (!row) return;
    maxMonsterCount = row->MonsterCount;
    // A round row without monsters has nobody to end the spawning, so its wave holds the field until the round's time
    // runs out.
    isSpawning = true;
    if (IsBossRound()) {
        AnnounceBoss(AddMonster(), *row);
    } else {
        for (int k = 0; k < maxMonsterCount; ++k) _OnMonsterInit(AddMonster(), k, *row);
    }
    const int round = CurrentRun().Round;
    // The first round after a boss brings the normal music back: with an interval of 10 that is
    // round 11 or 21, but not round 1, which follows no boss.
    if (round > BossInterval() && round % BossInterval() == 1) AudioManager::Ins().PlayBGM("Game");
    _OnMonsterCountTextReflash();
}

void InfiniteModeManager::_SetRoundEndTime() {
    // Asks for the normal row even in a boss round. Its monster count lengthens normal rounds
    // only, by one second for each monster.
    const InfiniteModeRound* row = CurrentRow(false);
    if (!row) return Log::Info("Round Json None.!");
    const InfiniteMode& mode = TitleRow<InfiniteMode>();
    endSecond = IsBossRound() ? mode.BOSS_ROUND_TIME : mode.DEFALUT_ROUND_TIME + row->MonsterCount;
    hud->ShowTime(endSecond, gameState);
}

void InfiniteModeManager::_OnMonsterInit(MonsterObject& monster, int monsterUID, const InfiniteModeRound& roundJson) {
    const int health = WaveMonsterHP(roundJson, CurrentRun().Round, Count(TitleTable<InfiniteModeRound>()));
    Run(MonsterMoveCour(monster, monsterUID, health, roundJson.MonsterType, roundJson.MoveSpeed));
}

// Holds a Ref and not a plain reference, since the monster may be destroyed while the coroutine
// waits.
Routine InfiniteModeManager::MonsterMoveCour(Ref<MonsterObject> monster, int monsterUID, int slimeMonHP, int monsterNum,
                                             float moveSpeed) {
    for (int steps = StartSteps(fSpawnTime, monsterUID); steps > 0 && !isGameOver; --steps) {
        co_await WaitAtGameSpeed(kStartStepSeconds);
    }
    // ClearGate clears isSpawning, which stops the coroutines that are still waiting at that time.
    if (isGameOver || !isSpawning || !monster) co_return;
    monster->Init(monsterUID, slimeMonHP, monsterNum, moveSpeed, PBossProperty::None);
    // The highest index closes the wave: of 20 monsters, the one with number 19.
    if (monsterUID + 1 == maxMonsterCount) isSpawning = false;
}

// Monsters still at the gate when the run ends never start. They leave the wave, so that after a revive they neither
// walk in nor hold the round open, nor count as survivors at its time-out.
void InfiniteModeManager::ClearGate() {
    std::erase_if(monsterObjects, [](const Ref<MonsterObject>& monster) {
        if (!monster || monster->IsSetUp()) return false;
        monster->Host().Destroy();
        return true;
    });
    isSpawning = false;
    _OnMonsterCountTextReflash();
}

void InfiniteModeManager::AnnounceBoss(MonsterObject& boss, const InfiniteModeRound& row) {
    const PBossProperty kind = PercentHelper::RandomBoss(bossList);
    // A kind does not return until the list has run empty and is filled again. Erasing does
    // nothing if RandomBoss chose a kind that is no longer listed.
    std::erase(bossList, kind);
    if (bossList.empty()) bossListInit();
    AudioManager::Ins().NoneDelayBGMPlay("Boss");
    Ref<GameObject> banner =
        PopupBox::Ins().Show(PopupBoxType::PopupBoxBossWarning, MakeParam(PopupCanvasType::Popup_Middle));
    Time::SetScale(kSlowMotion);
    // The delay is in scaled time: 0.1 * 1.5 = 0.15 game seconds, which take 1.5 real seconds in
    // slow motion. The row is captured by value because the callback runs after this method has
    // returned.
    After(kSlowMotion * kSlowMotionRealSeconds, [this, boss = Ref<MonsterObject>(boss), row, kind, banner]() mutable {
        // Speed and banner are restored before the check below, so that a wave cleared in the
        // meantime does not leave the game in slow motion.
        Time::SetScale(gameSpeed());
        Dialogs::Dismiss(banner);
        if (!isSpawning || !boss) return;
        hud->objBossDesc->Show(kind);
        boss->Init(0, SaturateToInt(double(row.MonsterHP)), row.MonsterType, row.MoveSpeed, kind);
        isSpawning = false;
    });
}

void InfiniteModeManager::OnMonsterDestroy(int monsterUID) {
    const auto entry = std::ranges::find_if(monsterObjects, [&](const Ref<MonsterObject>& monster) {
        return monster && monster->MonsterUID == monsterUID;
    });
    if (entry == monsterObjects.end()) return;
    MonsterObject& monster = **entry;
    // Taken off the list before OnDie, so that whatever OnDie sets off finds the monster gone. The
    // reference above stays usable, since erasing removes only the list's entry.
    monsterObjects.erase(entry);
    monster.OnDie();
    _OnMonsterCountTextReflash();
}

void InfiniteModeManager::_OnMonsterCountTextReflash() {
    hud->txMonsterCount->SetText(Format("{0}/{1}", Count(monsterObjects), maxMonsterCount));
}

void InfiniteModeManager::bossListInit() {
    using enum PBossProperty;
    bossList = {Fire, Ice, Light, Shield, Black};
}
