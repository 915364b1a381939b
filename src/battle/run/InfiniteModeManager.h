#pragma once

#include <optional>
#include <vector>

#include "battle/field/FieldMap.h"
#include "battle/monsters/PBossProperty.h"
#include "battle/run/GameState.h"
#include "battle/shots/BulletObjectPool.h"
#include "battle/slimes/SlimeRecords.h"
#include "platform/base/Subject.h"

class Animator;
class MineManager;
class MonsterObject;
class RunHud;
class TileBuild;
class TowerObject;
class TutorialGates;

// The controller of one run, on the object "GameManager" of the scenes "Game" and "Tuto". Each group of operations
// below has a source file of its own.
class InfiniteModeManager : public Component {
public:
    static constexpr const char* kObjectName = "GameManager";
    // Null outside a run.
    static InfiniteModeManager* Find();

    // The rounds and their clock.
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void CourGameTime();
    float gameSpeed() const { return gameSpeed_; }
    // Also sets the time scale.
    void SetGameSpeed(float speed);
    bool IsTutorial() const;
    // Null outside the tutorial.
    TutorialGates* Tutorial() const;

    // Waves.
    bool IsBossRound() const;
    // A monster at the spawn point that belongs to the wave and waits for its set-up.
    MonsterObject& AddMonster();
    void OnMonsterDestroy(int monsterUID);
    int BlackMonsterUID() { return ++blackMonsterUID_; }

    // Life.
    void OnLifeMinus(int value, float delayTime);
    void OnLifeReflash();
    void _OnGameOver();
    void OnResurrect();
    // A kicked player plays no further, wherever the kick finds the run.
    void OnKicked();
    bool ReturnisRevive() const { return isResurrect; }

    // Gold.
    Routine OnCourGoldCount(float target, float current);
    void OnPlayGoldIconAnim(std::string_view aniStr);

    // Commands.
    void OnClickGameSpeedChange();
    void OnClickPause();
    void OnClickQuest();
    void OnClickPercentInfo();
    void OnClickErrorDebug();
    void OnMineAds() { isAds = true; }
    void OnSlimeInfoReflash(const NGSlimeInfo& slimeInfo);

    // The field. Tiles can be hit by the pointer only around a release; at rest the slimes on them can.
    std::vector<TileBuild*> Tiles() const;
    void OnTileColliderOn();
    void OnTileNoneSlimeColliderOn();
    void OnTileViewOff();
    // Darkens every slime that cannot merge with the held one.
    void OnTileViewOff(const NGSlimeInfo& targetSlime, TowerObject& towerObject);
    // Clears the darkening and cancels an open merge.
    void OnTileReset();
    void ShowTowerRange(const TowerObject& tower);
    void OffTowerRange();
    void SellStringSetting(bool gold, int num);

    // Slimes.
    void OnClickSpawnTower();
    void OnClickKickStartSpawnTower(int level, PRandomSlimeType slimeType, int price);
    // Without a tower, a new one goes on a random free tile.
    void OnSpawnTower(int level, TowerObject* objspawnTower, PRandomSlimeType randomSlimeType, bool isFirst);
    void OnSpawnTowerTuto(TileBuild& parentTile, PRandomSlimeType randomSlimeType);
    void OnClickUpgradeSlime(int id);
    void _OnUpgradeSlimeUIReflash(int id);
    void SliimeCountTextUpdate();
    int TowerUID() { return ++towerUID_; }
    GameObject* getObjBullet(PSlimeProperty bulletType, bool isSkill);

    // Merging. A merge is open from the drop of the second slime until the third follows or it is cancelled.
    bool OnMergeTry(std::vector<Ref<TowerObject>> slimes, TileBuild& parentTile);
    bool OnMergeTry(TowerObject* mergeSlime);
    void OnMerge();
    void OnMergeSlimeReset();

    Ref<RunHud> hud;
    Ref<GameObject> MainCanvas;
    Ref<MineManager> mineManager;
    std::vector<PMapControl> mapControlList;
    Ref<GameObject> MonsterSpawnPoint;
    // The layer of the health bars and damage numbers.
    Ref<GameObject> MonsterCanvas;
    Ref<GameObject> objBulletParent;
    Ref<GameObject> objTowerRange;
    std::vector<Ref<Animator>> animCandles;

    GameState gameState = GameState::Wait;
    // Seconds left in the current state.
    int endSecond = 0;
    bool isGameOver = false;
    bool roundBossCheck = false;
    // The boss of this boss round has been killed.
    bool bossKillCheck = false;
    // The wave's living monsters in spawn order, those that have not started yet included.
    std::vector<Ref<MonsterObject>> monsterObjects;
    bool isSpawning = false;
    bool isMerge = false;
    Ref<TileBuild> mergeTile;
    // The last slime that was pressed.
    Ref<TowerObject> currentTowerObject;
    // The slime in the info panel.
    std::optional<NGSlimeInfo> UISlimeInfo;

private:
    void Subscribe();
    void EndCountdown();
    void StartRound();
    Routine RoundTimer();

    void _OnSpawnMonster();
    void _SetRoundEndTime();
    void _OnMonsterInit(MonsterObject& monster, int monsterUID, const InfiniteModeRound& roundJson);
    Routine MonsterMoveCour(Ref<MonsterObject> monster, int monsterUID, int slimeMonHP, int monsterNum,
                            float moveSpeed);
    void ClearGate();
    void AnnounceBoss(MonsterObject& boss, const InfiniteModeRound& row);
    void _OnMonsterCountTextReflash();
    void bossListInit();

    void TimeOut();
    void _OnMonsterRoundDie(MonsterObject& monster, int index);
    void PlayOnField(std::string_view candleState, std::string_view slimeState);
    void OpenResult();

    void _OnWaitTimeStart(int waitTime);
    static int _GetMineOriCount();
    void OnGoldChange();
    void OnGoldCountChange();
    void OnDarazadezuChange(bool fromMonster);

    void OnApplicationPause(bool paused);
    // Stops the game until the subject publishes.
    void HoldUntil(Subject<bool>& released);

    void OnTapRelease();
    std::vector<TileBuild*> FreeTiles() const;
    TowerObject& CreateTower(TileBuild& tile);
    void SetUpTower(TowerObject& tower, int level, PRandomSlimeType type);
    void Buy(int level, PRandomSlimeType type, int price);
    void RefreshUpgradeButtons();

    float gameSpeed_ = 1;
    int towerUID_ = 0;
    int blackMonsterUID_ = 1000;
    Task timer_;

    std::string currentSceneName;
    // An advertisement is showing, so losing the focus is no reason to pause.
    bool isAds = false;
    bool isResurrect = false;
    int maxMonsterCount = 0;
    float fSpawnTime = 1;
    // The bosses still to come in this cycle.
    std::vector<PBossProperty> bossList;
    // The gold that the label showed when its last count ended.
    int beforeGold = 0;
    bool isGoldCountCour = false;

    Ref<GameObject> tileMapParent;
    Ref<TextMesh> txSellPrice;
    Ref<GameObject> objGold;
    std::vector<Ref<TowerObject>> mergeSlimes;
    std::vector<Ref<TowerObject>> noneMergeSlimes;
    std::vector<BulletObjectPool> bulletObjectPools;
    std::vector<BulletObjectPool> skillbulletObjectPools;

    Ref<GameObject> objPopupBoxPause;
    Ref<GameObject> popupBoxIngameQuest;
    Ref<GameObject> popupBoxSlimeProbability;
    Ref<GameObject> popupBoxGameOver;
};
