/*
 * Controls what the pointer can hit on the field and how slimes and tiles are marked during a drag
 * or a merge. Tile colliders are switched on for a moment, queried, and switched off again, which
 * leaves the slimes reachable in between. Slimes that do not fit the held one are collected in
 * noneMergeSlimes, and OnTileReset uses that list to undo the marking. The sell price, the range
 * circle and the bullet pools are served from here as well.
 */
#include "battle/field/TileBuild.h"
#include "battle/run/CurrentRun.h"
#include "battle/run/InfiniteModeManager.h"
#include "battle/slimes/SlimeRules.h"
#include "battle/slimes/TowerObject.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

namespace {

void SetColliders(const std::vector<TileBuild*>& tiles, bool enabled) {
    for (const TileBuild* tile : tiles) tile->Host().Require<Collider>().SetEnabled(enabled);
}

}  // namespace

std::vector<TileBuild*> InfiniteModeManager::Tiles() const {
    std::vector<TileBuild*> tiles;
    for (const GameObject* child : tileMapParent->Children()) {
        if (child->tag == FieldTag::Tile) tiles.push_back(&child->Require<TileBuild>());
    }
    return tiles;
}

std::vector<TileBuild*> InfiniteModeManager::FreeTiles() const {
    std::vector<TileBuild*> tiles = Tiles();
    std::erase_if(tiles, [](const TileBuild* tile) { return tile->isBuild; });
    return tiles;
}

void InfiniteModeManager::OnTileColliderOn() {
    SetColliders(Tiles(), true);
}

void InfiniteModeManager::OnTileNoneSlimeColliderOn() {
    SetColliders(FreeTiles(), true);
}

void InfiniteModeManager::OnTileViewOff() {
    SetColliders(Tiles(), false);
}

void InfiniteModeManager::OnTileViewOff(const NGSlimeInfo& targetSlime, TowerObject& towerObject) {
    OnTileViewOff();
    for (const Ref<TowerObject>& tower : CurrentRun().towerObjects) {
        // Skips lost slimes, the held slime itself and slimes that stand on no tile.
        if (!tower || tower.Get() == &towerObject || !tower->Tile()) continue;
        if (!CanMerge(tower->slimeInfo(), targetSlime)) {
            tower->OnDarkImage(true);
            noneMergeSlimes.push_back(tower);
        } else if (!isMerge) {
            // Tiles of possible partners light up only while no merge is open; during one, the
            // merge's own tile carries the highlight.
            tower->Tile()->Highlight(true);
        }
    }
}

void InfiniteModeManager::OnTileReset() {
    OnTileViewOff();
    for (TileBuild* tile : Tiles()) tile->Highlight(false);
    // The list is emptied before the loop, so a second reset finds nothing to undo. Entries can be
    // null by then, because a slime may have gone since it was darkened.
    for (const Ref<TowerObject>& tower : std::exchange(noneMergeSlimes, {})) {
        if (tower) tower->OnResetMergeNone();
    }
    if (isMerge) OnMergeSlimeReset();
}

// A tap on a slime keeps an open merge, and one on anything else cancels it. The release that has just opened the
// merge hits nothing, since the merge's tile and slimes have their colliders off.
void InfiniteModeManager::OnTapRelease() {
    // A release over the interface does not count as a tap on the field, so it leaves an open
    // merge and the range circle alone.
    if (Input::PointerOverUi()) return Log::Info("UI 터치");
    // Only free tiles take part. The ray is cast between the two switches: earlier the free tiles
    // would be missed, and without the second switch they would stay in the pointer's way.
    OnTileNoneSlimeColliderOn();
    const Collider* hit = Physics::RaycastPointer();
    OnTileViewOff();
    if (!hit) return;
    if (isMerge) {
        // The tutorial's next step counts on the open merge.
        if (hit->Host().tag == FieldTag::Tower || IsTutorial()) return;
        OnTileReset();
    }
    OffTowerRange();
}

void InfiniteModeManager::ShowTowerRange(const TowerObject& tower) {
    objTowerRange->SetActive(true);
    objTowerRange->localScale = Vec3::All(RangeCircleScale(tower.slimeInfo().Range));
    objTowerRange->SetPosition(tower.Host().Position());
}

void InfiniteModeManager::OffTowerRange() {
    objTowerRange->SetActive(false);
}

void InfiniteModeManager::SellStringSetting(bool gold, int num) {
    // A map can come without a price label, and then there is nothing to update.
    if (!txSellPrice) return;
    txSellPrice->text = gold ? FormatNumber(num) : "";
    objGold->SetActive(gold);
}

GameObject* InfiniteModeManager::getObjBullet(PSlimeProperty bulletType, bool isSkill) {
    return TakeBullet(isSkill ? skillbulletObjectPools : bulletObjectPools, bulletType, *objBulletParent);
}
