/*
 * Sets a tower up, gives it a model and badge, and keeps its place on a tile. `Init` draws a kind,
 * copies its table row into `slimeInfo_`, builds the visuals and last adds the upgrades; it runs
 * again on the same tower for a merge's result. A tile's `isBuild` flag has to follow the tower,
 * so `MoveTo` and `Consume` change both together. `isAttack` is the link to the shot code: lifting
 * a slime clears it and lowering the slime sets it again.
 */
#include "battle/slimes/TowerObject.h"

#include "battle/field/TileBuild.h"
#include "battle/run/CurrentRun.h"
#include "battle/run/InfiniteModeManager.h"
#include "battle/slimes/PercentHelper.h"
#include "battle/slimes/SlimeArt.h"
#include "battle/slimes/SlimeRules.h"
#include "core/ErrorManager.h"
#include "platform/base/Log.h"
#include "platform/physics/Physics.h"
#include "platform/system/Resources.h"
#include "records/RunQuests.h"
#include "records/StatBuild.h"

namespace {

constexpr int kErrorNoUpgradeRow = 3;
constexpr int kErrorNoKind = 4;
constexpr int kErrorNoSlimeRow = 5;
constexpr Color kDimmed = Color::Hex(0x8580A0);

void CountForQuests(PSlimeProperty kind, int level) {
    std::vector<NGCollectType>& counters = CurrentRun().mergeSlimeTypeCount;
    NGCollectType* counter =
        FindIf(counters, [&](const NGCollectType& entry) { return entry.Type2 == int(kind) && entry.Type3 == level; });
    if (counter) {
        ++counter->Value1;
    } else {
        counters.push_back({int(PCollectType::MergeSlime), int(kind), level, 1});
    }
}

}  // namespace

void TowerObject::Init(int slimeUID, int level, PRandomSlimeType randomSlimeType) {
    if (!gameManager) gameManager = InfiniteModeManager::Find();
    const PSlimeProperty kind = PercentHelper::RandomSlime(randomSlimeType);
    if (kind == PSlimeProperty::None) return Fail(kErrorNoKind);
    const Slime* row = FindIf(TitleTable<Slime>(),
                              [&](const Slime& slime) { return slime.SlimeID == int(kind) && slime.Level == level; });
    if (!row) return Fail(kErrorNoSlimeRow);
    // Counted as a merge only above level 1, and only once both kind and row are certain.
    if (level > 1) CountForQuests(kind, level);
    // This replaces the whole record, so the kill count and the upgrade part start at 0 again and
    // `InitSlimeInfo` must follow.
    slimeInfo_ = MakeSlimeInfo(*row, slimeUID, StakingBonusAttack());
    Dress();
    isAttack = true;
    InitSlimeInfo();
}

void TowerObject::Dress() {
    if (slimeObject) {
        Log::Info("합성을 통한 Init");
        slimeObject->Host().Destroy();
    }
    GameObject* model = Resources::Instantiate(SlimeModelPath(slimeInfo_.SlimeID, slimeInfo_.Level), &Host());
    // A missing model is replaced by the top light slime, as the tower cannot work without a
    // `SlimeObject`.
    if (!model) model = Resources::Instantiate(SlimeModelPath(PSlimeProperty::Light, kTopSlimeLevel), &Host());
    slimeObject = model->Require<SlimeObject>();
    if (objStar) objStar->Destroy();
    objStar = Resources::Instantiate(StarBadgePath(slimeInfo_.Level), &Host());
}

void TowerObject::InitSlimeInfo() {
    const std::map<int, int>& upgrades = CurrentRun().slimeIngameUpgrade;
    // A hero shares the upgrades of its colour: kind 101 looks up 1.
    const auto bought = upgrades.find(int(FamilyOf(slimeInfo_.SlimeID)));
    if (bought == upgrades.end()) return;
    const Slime* row = FindBy(TitleTable<Slime>(), &Slime::SlimeID, int(slimeInfo_.SlimeID));
    if (!row) return Fail(kErrorNoUpgradeRow);
    // Set, not added, from the unchanged `Attack`, so a repeated call after another upgrade does
    // not count the earlier ones twice.
    slimeInfo_.UpgradeAttack = UpgradeAttackOf(slimeInfo_.Attack, bought->second, row->UpgradeAttack);
}

float TowerObject::StakingBonusAttack() {
    const UserManager& user = UserManager::Ins();
    const auto bonus = FindStakingBonus(user.StakingData, TitleTable<StakingToken>(), user.nowTime());
    // Without a bonus this is 1, which `MakeSlimeInfo` ignores.
    return bonus ? bonus->infiPercent : 1;
}

void TowerObject::Fail(int errorCode) {
    ErrorManager::Ins().Show(errorCode);
    Consume();
}

void TowerObject::slimeInfoKill(int64_t killCount) {
    slimeInfo_.killCount += killCount;
    const std::optional<NGSlimeInfo>& shown = gameManager->UISlimeInfo;
    if (shown && shown->SlimeUID == slimeInfo_.SlimeUID) gameManager->OnSlimeInfoReflash(slimeInfo_);
}

TileBuild* TowerObject::Tile() const {
    return Host().Parent() && !Host().IsDoomed() ? Host().Parent()->Get<TileBuild>() : nullptr;
}

void TowerObject::Consume() {
    // A slime that has left for the sell area or the mine has no tile here, so a newcomer on its
    // old tile keeps its flag. The tile must be asked for before `Destroy`, as a doomed host
    // reports none.
    if (TileBuild* tile = Tile()) tile->isBuild = false;
    isAttack = false;
    SetTouchable(false);
    std::erase(CurrentRun().towerObjects, Ref<TowerObject>(this));
    Host().Destroy();
}

void TowerObject::MoveTo(TileBuild& tile) {
    // Comes first, because `Tile` reads the parent that the next line changes.
    if (TileBuild* old = Tile()) old->isBuild = false;
    Host().SetParent(&tile.Host());
    tile.isBuild = true;
    Settle();
}

void TowerObject::SetTouchable(bool touchable) {
    Host().Require<Collider>().SetEnabled(touchable);
}

void TowerObject::SetLifted(bool lifted) {
    isAttack = !lifted;
    slimeObject->OnPlayAnim("Move", lifted);
    const SortingLayer layer = lifted ? SortingLayer::Overlay : SortingLayer::Default;
    slimeObject->Host().GetSortingGroup()->sortingLayer = layer;
    if (objStar) objStar->GetSortingGroup()->sortingLayer = layer;
}

void TowerObject::Settle() {
    OnSlimeMergeReset();
    Host().localPosition = {};
    SetTouchable(true);
}

void TowerObject::OnSlimeMergeReset() {
    SetLifted(false);
}

void TowerObject::OnMergeNone() {
    SetTouchable(false);
    isNoneMerge = true;
    OnDarkImage(true);
}

void TowerObject::OnResetMergeNone() {
    // Stays off for a slime without a tile, so one that is leaving cannot be picked up again.
    SetTouchable(Tile() != nullptr);
    isNoneMerge = false;
    OnDarkImage(false);
}

void TowerObject::OnDarkImage(bool isOn) {
    if (TileBuild* tile = Tile()) tile->OnDarkImage(isOn);
    slimeObject->Host().GetSortingGroup()->color = isOn ? kDimmed : Color();
}
