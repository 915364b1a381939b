/*
 * Leads the player through a fixed series of steps with text, masks and prepared slimes. `OnStart`
 * places the slimes and shows the current step; `OnClickNext` then adds one to `Tutoindex`, and
 * `OnTuto` clears the last step's display and sets up the new one. A step ends by a tap on the
 * text box, by a gated drop in the tower's gesture code or by a pointed-out button. The last step
 * reports to the backend, whose answer leads to the lobby or back to the step before.
 */
#include "battle/tutorial/TutoManager.h"

#include "backend/PlayFabManager.h"
#include "battle/field/TileBuild.h"
#include "battle/hud/RunHud.h"
#include "battle/mine/MineManager.h"
#include "battle/popups/RunExit.h"
#include "battle/run/InfiniteModeManager.h"
#include "battle/slimes/TowerObject.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "platform/base/Lists.h"
#include "strings/Tutorial.h"

namespace {

enum Step {
    kSummon = 1,
    kMergePair,
    kMergeThird,
    kMerged,
    kUpgrade,
    kUpgraded,
    kMine,
    kMined,
    kSell,
    kSold,
    kLives,
    kBosses,
    kPause,
    kLeave,
    kReport,
};

// What the text box says in a step, and whether a tap on it goes on.
struct Lesson {
    int step;
    StringId text;
    bool isButton;
};

// Steps with a mask have `isButton` false, as the pointed-out control has to be used; the others
// keep the curtain and wait for a tap. `kLeave` and `kReport` have no entry and so no text box.
constexpr std::array<Lesson, 13> kLessons{{
    {kSummon, Str::TutorialSpawn, false},
    {kMergePair, Str::TutorialMerge, false},
    {kMergeThird, Str::TutorialMerge, false},
    {kMerged, Str::TutorialMergeDone, true},
    {kUpgrade, Str::TutorialUpgrade, false},
    {kUpgraded, Str::TutorialUpgradeDone, true},
    {kMine, Str::TutorialMine, false},
    {kMined, Str::TutorialMineDone, true},
    {kSell, Str::TutorialSell, false},
    {kSold, Str::TutorialSellDone, true},
    {kLives, Str::TutorialLives, true},
    {kBosses, Str::TutorialBosses, true},
    {kPause, Str::TutorialFinish, false},
}};

// Indices into the run's tiles, so at least 11 are needed. Fire stands on 7 and 8, ice on 10; 9 is
// kept for the summoned slime.
constexpr std::array kTileNumbers{7, 8, 10};
constexpr int kSpawnTileNumber = 9;
constexpr int kStartGold = 100;
constexpr float kMaskDelay = 0.5f;
constexpr float kLockDelay = 0.1f;

void ShowGold(int gold) {
    UserManager::Ins().ingameData.SetGold(gold);
    UserManager::Ins().OnGoldCountChange.Publish(true);
}

}  // namespace

TutoManager::TutoManager(InfiniteModeManager& controller) : gameManager(controller) {}

void TutoManager::OnStart() {
    PlayFabManager::Ins().OnTutoDoneAck.Subscribe(this, &TutoManager::OnTutoDoneAck);
    const std::vector<TileBuild*> tiles = gameManager->Tiles();
    for (size_t i = 0; i < tutoTiles.size(); ++i) tutoTiles[i] = tiles.at(kTileNumbers[i]);
    tutoSpawnTile = tiles.at(kSpawnTileNumber);
    // In the tutorial the tower code accepts tile drops only here: index 1 is tile 8, where the
    // three fire slimes merge.
    mergeTarget = tutoTiles[1];
    BuildMasks();

    gameManager->OnSpawnTowerTuto(*tutoTiles[0], PRandomSlimeType::Fire);
    gameManager->OnSpawnTowerTuto(*tutoTiles[1], PRandomSlimeType::Fire);
    gameManager->OnSpawnTowerTuto(*tutoTiles[2], PRandomSlimeType::Ice);
    // Holds the tile, still empty, until `kMergePair` frees it for the summoned slime.
    tutoSpawnTile->isBuild = true;
    // The run controller gives no lives in the tutorial, and the label should not read 0 there.
    gameManager->mineManager->Life = TitleRow<InfiniteMode>().DEFALUT_LIFE_COUNT;
    gameManager->OnLifeReflash();
    OnTuto();
}

void TutoManager::OnClickNext() {
    ++Tutoindex;
    OnTuto();
}

void TutoManager::OnTuto() {
    // Masks go off and the curtain goes on first, since a step switches on only what it needs.
    for (const Ref<TutoMask>& mask : imgTutoMasks) mask->Host().SetActive(false);
    objCurtain->SetActive(true);
    OnStringBoxOpen(false, false, "");
    if (const Lesson* lesson = FindBy(kLessons, &Lesson::step, Tutoindex)) {
        OnStringBoxOpen(true, lesson->isButton, lesson->text);
    }
    // Open gates tell the tower's drop handlers which action counts now; a successful drop then
    // calls `OnClickNext`.
    isTutoMerge = Tutoindex == kMergePair || Tutoindex == kMergeThird;
    isTutoMine = Tutoindex == kMine;
    isTutoSell = Tutoindex == kSell;
    SetUpStep();
    OnTutoStepReflash();
}

void TutoManager::SetUpStep() {
    const RunHud& hud = *gameManager->hud;
    switch (Tutoindex) {
        case kSummon:
            ShowGold(kStartGold);
            ShowMaskSoon(kSummonMask);
            break;
        case kMergePair:
            hud.imgTowerSpawnSlime->Play("UI_Touch_Ani");
            tutoSpawnTile->isBuild = false;
            gameManager->OnSpawnTowerTuto(*tutoSpawnTile, PRandomSlimeType::Fire);
            ShowGold(0);
            ShowMask(kPairMask);
            break;
        case kMergeThird:
            // `LightTiles` always darkens the spawn tile, so it is lit here for the one step whose
            // slime comes from it.
            tutoSpawnTile->OnDarkImage(false);
            ShowMask(kThirdMask);
            break;
        // Locks whatever slime the tile holds after the delay, so the merged one cannot be dragged
        // until `kSell` unlocks it.
        case kMerged: After(kLockDelay, [this] { SetMergedSlimeMovable(false); }); break;
        case kUpgrade:
            UserManager::Ins().ingameData.SetGold(0);
            After(kMaskDelay, [this] { gameManager->hud->slimeUpgradeButtons[0].btUpgrade->SetInteractable(true); });
            ShowMaskSoon(kUpgradeMask);
            break;
        case kUpgraded: hud.imgTowerSpawnSlime->Play("SpawnNo"); break;
        case kMine: ShowMask(kMineMask); break;
        case kSell: ShowMask(kSellMask); break;
        case kPause: ShowMaskSoon(kPauseMask); break;
        case kLeave:
            objPause->SetActive(true);
            ShowMask(kLobbyMask);
            break;
        case kReport: ReportDone(); break;
        default: break;
    }
}

// Kept apart from `OnTuto` because a refused drop on the mine calls it too, to light the tiles
// anew without moving on.
void TutoManager::OnTutoStepReflash() {
    switch (Tutoindex) {
        case kSummon:
        case kMined:
        case kSold: LightTiles({false, false, false}); break;
        case kMergePair:
            LightTiles({true, true, false});
            SetMergedSlimeMovable(false);
            break;
        case kMerged: LightTiles({false, true, false}); break;
        case kMine: LightTiles({false, false, true}); break;
        case kSell:
            LightTiles({false, true, false});
            SetMergedSlimeMovable(true);
            break;
        default: break;
    }
}

void TutoManager::OnStringBoxOpen(bool active, bool isButton, ui::Text strDesc) {
    objStringBox->Host().SetActive(active);
    imgTouch->SetActive(isButton);
    txStringBox->SetText(std::move(strDesc));
}

void TutoManager::OnClickStringBox() {
    if (imgTouch->IsActive()) OnClickNext();
}

// A mask takes the curtain's place; until a delayed one appears, the curtain stays.
void TutoManager::ShowMask(Mask mask) {
    imgTutoMasks[mask]->Host().SetActive(true);
    objCurtain->SetActive(false);
}

void TutoManager::ShowMaskSoon(Mask mask) {
    After(kMaskDelay, [this, mask] { ShowMask(mask); });
}

void TutoManager::LightTiles(std::array<bool, 3> lit) {
    tutoSpawnTile->OnDarkImage(true);
    for (size_t i = 0; i < lit.size(); ++i) tutoTiles[i]->OnDarkImage(!lit[i]);
}

void TutoManager::SetMergedSlimeMovable(bool movable) {
    if (TowerObject* slime = tutoTiles[1]->Tower()) slime->isMouseDown = movable;
}

// After a failure the step before points out the lobby button again, which leads here once more.
void TutoManager::ReportDone() {
    LoadingSetActive(true);
    PlayFabManager::Ins().TutoDoneReq(ETutorial::Infinity);
}

void TutoManager::OnTutoDoneAck(bool accepted) {
    LoadingSetActive(false);
    if (accepted) return LeaveForLobby(SceneType::Tuto);
    // Set directly, since the step goes back from 15 to 14; `OnTuto` then shows the pause window
    // and the lobby mask again.
    Tutoindex = kLeave;
    OnTuto();
}

void TutoManager::LoadingSetActive(bool show) {
    Dialogs::SetLoading(objPopupBoxLoading, show, PopupCanvasType::Popup_Bottom);
}
