/*
 * Charges for new towers, places them on the field and raises the upgrade level of a slime colour.
 * A purchase runs from its click handler through Buy and OnSpawnTower to CreateTower and
 * SetUpTower, while the tutorial enters at CreateTower and pays nothing. Buy itself checks neither
 * gold nor space, so what has to be refused must be refused before it. Gold, upgrade counts and
 * the list of towers live in CurrentRun, which all these steps share.
 */
#include "battle/field/FieldEffects.h"
#include "battle/field/TileBuild.h"
#include "battle/hud/RunHud.h"
#include "battle/quests/QuestManager.h"
#include "battle/run/CurrentRun.h"
#include "battle/run/InfiniteModeManager.h"
#include "battle/slimes/SlimeRules.h"
#include "battle/slimes/SlimeTemplates.h"
#include "battle/slimes/TowerObject.h"
#include "core/ErrorManager.h"
#include "core/audio/AudioManager.h"
#include "core/popup/Dialogs.h"
#include "platform/base/Random.h"
#include "strings/Battle.h"

namespace {

constexpr int kErrorNotEnoughGold = 2;
constexpr float kSmokeSeconds = 4;

void SayNoFreeTile() {
    Dialogs::Toast(Str::NoFreeTile, 1, PopupCanvasType::Popup_Middle);
}

// A colour that was never upgraded has no entry and counts as 0; looking it up here does not add
// one.
int UpgradesOf(int color) {
    const std::map<int, int>& upgrades = CurrentRun().slimeIngameUpgrade;
    return upgrades.contains(color) ? upgrades.at(color) : 0;
}

int NextUpgradeCost(int color) {
    return UpgradeCost(TitleRow<InfiniteMode>(), UpgradesOf(color));
}

}  // namespace

void InfiniteModeManager::OnClickSpawnTower() {
    if (isGameOver) return;
    const int price = TitleRow<InfiniteMode>().SLIME_SPAWN_COST;
    if (CurrentRun().Gold() < price) {
        hud->imgTowerSpawnSlime->Play("SpawnNo");
        return AudioManager::Ins().PlaySFX(PAudioSFX::Click_Nagative);
    }
    // Must come before Buy, which takes the gold before OnSpawnTower looks for a tile. On a full
    // field the player would otherwise pay and get nothing.
    if (FreeTiles().empty()) return SayNoFreeTile();
    Buy(1, PRandomSlimeType::All, price);
    UserManager::Ins().OnGoldCountChange.Publish(true);
    QuestManager::InGameQuestDoneCheck();
}

void InfiniteModeManager::OnClickKickStartSpawnTower(int level, PRandomSlimeType slimeType, int price) {
    if (isGameOver) return;
    UserManager& user = UserManager::Ins();
    // The outcome stays in isSpawn even when the field is full, whereas OnClickSelectSlime is
    // published only after a purchase.
    user.isSpawn = !FreeTiles().empty();
    if (!user.isSpawn) return SayNoFreeTile();
    Buy(level, slimeType, price);
    user.OnClickSelectSlime.Publish(true);
    QuestManager::InGameQuestDoneCheck();
}

void InfiniteModeManager::Buy(int level, PRandomSlimeType type, int price) {
    AddGold(-price);
    OnSpawnTower(level, nullptr, type, false);
    hud->imgTowerSpawnSlime->Play("SpawnYes");
    ++CurrentRun().SpawnSlimeCount;
}

// With a tower given, that one is set up again where it stands and no tile is needed; with null, a
// new one goes onto a random free tile. isFirst only silences the spawn sound.
void InfiniteModeManager::OnSpawnTower(int level, TowerObject* objspawnTower, PRandomSlimeType randomSlimeType,
                                       bool isFirst) {
    if (isGameOver) return;
    if (!isFirst) AudioManager::Ins().PlaySFX(PAudioSFX::SlimeSpawn);
    if (!objspawnTower) {
        const std::vector<TileBuild*> free = FreeTiles();
        if (free.empty()) return SayNoFreeTile();
        objspawnTower = &CreateTower(*free[Random::Range(0, Count(free))]);
    }
    SetUpTower(*objspawnTower, level, randomSlimeType);
    SliimeCountTextUpdate();
}

void InfiniteModeManager::OnSpawnTowerTuto(TileBuild& parentTile, PRandomSlimeType randomSlimeType) {
    SetUpTower(CreateTower(parentTile), 1, randomSlimeType);
}

TowerObject& InfiniteModeManager::CreateTower(TileBuild& tile) {
    tile.isBuild = true;
    return GameObject::Create("Tower", BuildTower, &tile.Host()).Require<TowerObject>();
}

void InfiniteModeManager::SetUpTower(TowerObject& tower, int level, PRandomSlimeType type) {
    ShowEffect(FieldEffect::Smoke, tower.Tile()->Host()).Destroy(float(Hastened(kSmokeSeconds)));
    tower.Init(TowerUID(), level, type);
    std::vector<Ref<TowerObject>>& towers = CurrentRun().towerObjects;
    // A tower passed in to OnSpawnTower may be listed already, and a second entry would make it
    // take part twice in each pass over the list.
    if (!Has(towers, Ref<TowerObject>(tower))) towers.emplace_back(tower);
    // Drops references that have become null and towers whose object is already marked for
    // destruction.
    std::erase_if(towers, [](const Ref<TowerObject>& entry) { return !entry || entry->Host().IsDoomed(); });
    OnTileReset();
}

void InfiniteModeManager::OnClickUpgradeSlime(int id) {
    if (isGameOver) return;
    // Priced from the count before this upgrade. The button is refreshed after the increment and
    // so shows the price of the next one.
    const int cost = NextUpgradeCost(id);
    if (CurrentRun().Gold() < cost) return ErrorManager::Ins().Show(kErrorNotEnoughGold);
    if (isMerge) OnTileReset();
    AddGold(-cost);
    UserManager::Ins().OnGoldCountChange.Publish(true);
    ++CurrentRun().slimeIngameUpgrade[id];
    _OnUpgradeSlimeUIReflash(id);

    bool anyUpgraded = false;
    // Walks a copy, so that a change to the run's list during the loop cannot invalidate the
    // iteration.
    for (const Ref<TowerObject>& tower : std::vector(CurrentRun().towerObjects)) {
        // The id is compared with the family, so a colour's heroes share the upgrade with its
        // normal slimes.
        if (!tower || int(FamilyOf(tower->slimeInfo().SlimeID)) != id || !tower->Tile()) continue;
        anyUpgraded = true;
        ShowEffect(FieldEffect::SlimeUpgrade, tower->Tile()->Host());
        tower->InitSlimeInfo();
        if (UISlimeInfo && UISlimeInfo->SlimeUID == tower->slimeInfo().SlimeUID) OnSlimeInfoReflash(tower->slimeInfo());
    }
    // Played once however many towers changed, and not at all when no tower of this colour stands.
    if (anyUpgraded) AudioManager::Ins().PlaySFX(PAudioSFX::SlimeUpgrade);
}

void InfiniteModeManager::_OnUpgradeSlimeUIReflash(int id) {
    const auto* button = FindBy(hud->slimeUpgradeButtons, &UISlimeUpgradeButton::slimeProperty, PSlimeProperty(id));
    if (!button) return;
    const int cost = NextUpgradeCost(id);
    button->txUpgradeCost->SetText(FormatNumber(cost));
    button->txLevel->SetText(Format("{0}", UpgradesOf(id)));
    // Reflects the gold of this moment only, so the buttons need another refresh whenever the gold
    // changes.
    button->btUpgrade->SetInteractable(CurrentRun().Gold() >= cost);
}

void InfiniteModeManager::RefreshUpgradeButtons() {
    for (const UISlimeUpgradeButton& button : hud->slimeUpgradeButtons) {
        _OnUpgradeSlimeUIReflash(int(button.slimeProperty));
    }
}

// Shown in internal builds only. The counts are raised by PercentHelper::RandomSlime as it draws,
// so they tell how many slimes were drawn and not how many stand on the field: 5 normal and 2
// heroes read "5 + 2 = 7".
void InfiniteModeManager::SliimeCountTextUpdate() {
    const UserManager& user = UserManager::Ins();
    if (user.patchType() != EPatchType::Internal) return;
    const auto show = [&](int index, int normal, int hero) {
        hud->txSlimeCounts.at(index)->SetText(
            Format("{0} + <color=#ff0000>{1}</color> = {2}", normal, hero, normal + hero));
    };
    show(0, user.redCount, user.heroRedCount);
    show(1, user.blueCount, user.heroBlueCount);
    show(2, user.yellowCount, user.heroYellowCount);
}
