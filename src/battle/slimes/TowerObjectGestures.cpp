/*
 * Turns a press, drag and release into a move, merge, sale, mining job or return. `OnPointerDown`
 * remembers the start position and lifts the slime, `OnPointerDrag` moves it, and `OnPointerUp`
 * casts a ray and picks the drop handler by the tag it hits. A handler places or merges the slime,
 * sends it off through `LeaveFor`, or ends in `GoBack`, which needs the remembered position. In
 * the tutorial a gate must be open for a sale or mining, and a successful drop takes the lesson a
 * step on.
 */
#include "battle/field/TileBuild.h"
#include "battle/field/TutorialGates.h"
#include "battle/hud/RunHud.h"
#include "battle/icons/UIIconAnimation.h"
#include "battle/mine/MineManager.h"
#include "battle/run/CurrentRun.h"
#include "battle/run/InfiniteModeManager.h"
#include "battle/slimes/SlimeRules.h"
#include "battle/slimes/TowerObject.h"
#include "core/audio/AudioManager.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

namespace {

constexpr Vec3 kOverSellArea{0, 0.77f, 0};
constexpr float kPaymentDelay = 0.3f;
constexpr float kLeaveSeconds = 0.55f;

using Gate = bool TutorialGates::*;

// Outside the tutorial every drop is allowed.
bool IsShut(const TutorialGates* tutorial, Gate gate) {
    return tutorial && !(tutorial->*gate);
}

void PassGate(TutorialGates* tutorial, Gate gate) {
    if (tutorial && tutorial->*gate) tutorial->OnClickNext();
}

}  // namespace

void TowerObject::OnPointerDown() {
    if (!UserManager::Ins().KSStart || !isMouseDown || Time::Scale() == 0 || gameManager->isGameOver) return;
    gameManager->SellStringSetting(true, slimeInfo_.Price);
    if (isNoneMerge) return gameManager->OnTileReset();
    isHeld_ = true;
    defaultposition = Host().Position();
    // With its own collider off, the slime does not block the ray that looks for the drop place on
    // release.
    SetTouchable(false);
    if (!gameManager->IsTutorial()) gameManager->OnTileViewOff(slimeInfo_, *this);
    SetLifted(true);
    gameManager->currentTowerObject = this;
    gameManager->ShowTowerRange(*this);
    gameManager->OnSlimeInfoReflash(slimeInfo_);
}

void TowerObject::OnPointerDrag() {
    if (!isHeld_) return;
    if (gameManager->isGameOver) return OnPostionReset();
    if (Time::Scale() == 0) return;
    Host().SetPosition(Camera::Main()->ScreenToWorld(Input::PointerPosition()));
    gameManager->ShowTowerRange(*this);
}

void TowerObject::OnPointerUp() {
    gameManager->SellStringSetting(false, 0);
    // Clearing the hold here makes a release without a press, or a second one, do nothing more.
    if (!std::exchange(isHeld_, false) || Time::Scale() == 0) return;
    if (gameManager->isGameOver) return OnPostionReset();
    SetLifted(false);
    gameManager->OffTowerRange();
    gameManager->OnTileColliderOn();
    const Collider* hit = Physics::RaycastPointer();
    gameManager->OnTileViewOff();
    if (!hit) return RefuseDrop();

    GameObject& place = hit->Host();
    Log::Info("Mouse Up " + place.name);
    if (place.tag == FieldTag::Tile) {
        DropOnTile(place.Require<TileBuild>());
    } else if (place.tag == FieldTag::SlimeSell) {
        DropOnSellArea(place);
    } else if (place.tag == FieldTag::MineTile) {
        DropOnMine(place);
    } else {
        RefuseDrop();
    }
}

void TowerObject::DropOnTile(TileBuild& tile) {
    TutorialGates* tutorial = gameManager->Tutorial();
    // The tutorial's steps point at fixed tiles.
    if (tutorial && tutorial->mergeTarget.Get() != &tile) return GoBack();
    // Dropping a slime on its own tile lands here too: the flag is set, the merge is refused and
    // the slime goes back.
    if (tile.isBuild) {
        if (!_OnSlimeMerge(tile)) return RefuseDrop();
        return PassGate(tutorial, &TutorialGates::isTutoMerge);
    }
    MoveTo(tile);
    gameManager->OnTileReset();
    AudioManager::Ins().PlaySFX(PAudioSFX::SlimeDown);
}

bool TowerObject::_OnSlimeMerge(TileBuild& tile) {
    TowerObject* other = tile.Tower();
    // A tile marked as taken but holding no tower is unmarked; this drop is still refused, but the
    // next one can move there.
    if (!other) return tile.isBuild = false;
    if (other == this || !CanMerge(slimeInfo_, other->slimeInfo())) return false;
    // While a merge is open, a further slime can join only on the merge's own tile.
    if (gameManager->isMerge) return gameManager->mergeTile.Get() == &tile && gameManager->OnMergeTry(this);
    if (!gameManager->OnMergeTry({this, other}, tile)) return false;
    other->SetTouchable(false);
    SetTouchable(false);
    // `OnPointerUp` has just lowered the slime; lifting it again keeps it from shooting while the
    // merge waits for a third.
    SetLifted(true);
    return true;
}

void TowerObject::DropOnSellArea(GameObject& area) {
    TutorialGates* tutorial = gameManager->Tutorial();
    if (IsShut(tutorial, &TutorialGates::isTutoSell)) return GoBack();
    LeaveFor(area);
    // Counts from the new parent, so it has to follow `LeaveFor`.
    Host().localPosition = kOverSellArea;
    // The payment runs on the manager and holds its own copies of place and price, so it does not
    // depend on this tower, which is about to go.
    gameManager->After(Hastened(kPaymentDelay),
                       [hud = gameManager->hud, from = area.Position(), price = slimeInfo_.Price] {
                           AudioManager::Ins().PlaySFX(PAudioSFX::Sell);
                           UIIconAnimation::Fly(PUIIconType::SlimeSell, from, *hud->imgGoldIcon);
                           AddGold(price);
                       });
    PassGate(tutorial, &TutorialGates::isTutoSell);
}

void TowerObject::DropOnMine(GameObject& mine) {
    TutorialGates* tutorial = gameManager->Tutorial();
    if (IsShut(tutorial, &TutorialGates::isTutoMine)) {
        tutorial->OnTutoStepReflash();
        return GoBack();
    }
    // Asked before the slime leaves, so a mine that does not take it leaves the tile and the tower
    // as they were.
    if (!gameManager->mineManager->OnInputSlime(slimeInfo_)) return RefuseDrop();
    LeaveFor(mine);
    PassGate(tutorial, &TutorialGates::isTutoMine);
}

void TowerObject::LeaveFor(GameObject& place) {
    // The tile is found through the parent, so it is freed before the slime changes parent.
    Tile()->isBuild = false;
    Host().SetParent(&place, true);
    SetLifted(true);
    slimeObject->OnPlayAnim("Sell");
    if (objStar) objStar->Destroy();
    After(Hastened(kLeaveSeconds), &TowerObject::Consume);
    gameManager->OnTileReset();
}

void TowerObject::RefuseDrop() {
    if (!gameManager->IsTutorial()) gameManager->OnTileReset();
    GoBack();
}

void TowerObject::GoBack() {
    Host().SetPosition(defaultposition);
    SetTouchable(true);
}

void TowerObject::OnPostionReset() {
    isHeld_ = false;
    gameManager->OnTileReset();
    gameManager->OffTowerRange();
    Settle();
}
