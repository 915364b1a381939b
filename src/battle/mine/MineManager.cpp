/*
 * Runs the mine: its rooms, workers, income, upgrades and finds. OnInputSlime claims a room, and
 * SeatSlime shows the worker there after a short walk in. slimeRooms is the state that counts: its
 * working rooms decide the gold pile and, through IncomeRow, the pay. The other lists hold the
 * figures that display it, and may be shorter or longer. OnOriGetAnim plays a find as a routine of
 * its own, which the end of the game cuts short.
 */
#include "battle/mine/MineManager.h"

#include "battle/hud/RunHud.h"
#include "battle/icons/UIIconAnimation.h"
#include "battle/run/CurrentRun.h"
#include "battle/run/InfiniteModeManager.h"
#include "battle/slimes/SlimeArt.h"
#include "core/audio/AudioManager.h"
#include "core/popup/Dialogs.h"
#include "core/strings/JsonManager.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "strings/Battle.h"

namespace {

constexpr float kMoveInSeconds = 0.4f;
constexpr float kFindSeconds = 2.5f;
// Where flying icons start: the cart.
constexpr Vec3 kIconSource{-1.03f, 0.53f, 0};

// Null once the run has the last level in the table, so callers have to check.
const MineLevel* NextLevel() {
    return FindBy(TitleTable<MineLevel>(), &MineLevel::Level, CurrentRun().MineLevel + 1);
}

// An index outside the list hides all the objects.
void ShowOnly(const std::vector<Ref<GameObject>>& objects, int shown) {
    for (int i = 0; i < Count(objects); ++i) objects[i]->SetActive(i == shown);
}

}  // namespace

MineManager::MineManager(InfiniteModeManager& controller) : gameManager(controller) {}

void MineManager::OnStart() {
    objMineBoost->SetActive(UserManager::Ins().HasBoost(EBuffName::mineboost));
    HideWorkers();
    objInSlime->SetActive(false);
    OnMineReflash();
    imgMineGold->SetActive(false);
    // OnMineReflash may just have written an income, so the clearing has to come after it.
    txMineGold->text.clear();
    btUpgrade->Host().SetActive(false);
    mineUpgradeReflash();
    ShowTitle();
}

void MineManager::OnMineReflash() {
    const std::vector<ItemInstance> slots = UserManager::Ins().GetItemsByType(EItemClass::mineslot);
    // No slot item, or one without a number of uses, counts as 0. Only the first item is read.
    const int slotUses = slots.empty() ? 0 : slots.front().RemainingUses.value_or(0);
    const bool opened = OpenDueRooms(slimeRooms, TitleTable<Mining>(), CurrentRun().Round, slotUses);

    for (int i = 0; i < Count(mineSlimeRoom); ++i) mineSlimeRoom[i]->OnRoomActive(IsIndexOf(slimeRooms, i));
    if (const MiningReward* income = IncomeRow()) ShowIncome(*income);
    if (!opened) return;

    // More rooms can be open than are drawn, so the index is capped: 5 open and 4 drawn gives 3.
    // There is one lock, so if several rooms open together it plays on the last.
    const int newest = std::min(Count(slimeRooms), Count(mineSlimeRoom)) - 1;
    imgAnimLock->Host().localPosition = mineSlimeRoom.at(newest)->Host().localPosition;
    imgAnimLock->Host().SetActive(true);
    imgAnimLock->Play("Open");
    AudioManager::Ins().PlaySFX(PAudioSFX::MineOpen);
}

bool MineManager::OnInputSlime(const NGSlimeInfo& slimeInfo) {
    OpenRoom* room = FindBy(slimeRooms, &OpenRoom::isWorking, false);
    // The slime is refused before anything changes, so the caller can keep it.
    if (!room || slimeInfo.Level != 1) return false;
    // The room is taken before the walk in begins; a second slime dropped meanwhile finds the next
    // room, and GetMiningCount already includes this one.
    room->isWorking = true;

    if (const Sprite portrait = SlimePortrait(slimeInfo.SlimeID, 1)) imgInSlime->sprite = portrait;
    objInSlime->SetActive(true);
    objInSlime->Require<Animator>().Play("Work");
    // The kind is copied, because the reference to the slime may not outlive the delay.
    After(Hastened(kMoveInSeconds), [this, kind = slimeInfo.SlimeID] { SeatSlime(kind); });
    return true;
}

void MineManager::SeatSlime(PSlimeProperty kind) {
    OnGoldImageReflash();
    if (IsIndexOf(mineSlimeRoom, mineRoomSlimeIndex)) mineSlimeRoom[mineRoomSlimeIndex]->OnSetSlimeSprite(kind);
    objInSlime->SetActive(false);
    // Seats fill in order. The index moves on even when there is no drawn room for it.
    ++mineRoomSlimeIndex;
}

int MineManager::GetMiningCount() const {
    return int(std::ranges::count_if(slimeRooms, &OpenRoom::isWorking));
}

void MineManager::OnGoldImageReflash() {
    const int workers = GetMiningCount();
    const int pile = GoldPileFor(workers);
    int shown = 0;
    for (int i = 0; i < std::min(workers, Count(MineSlimeObjects)); ++i) {
        GameObject& figure = *MineSlimeObjects[i].objSlime;
        if (!figure.IsActive()) {
            figure.SetActive(true);
            // Figures that appear in the same call get different speeds, 0.95, then 1.0, so they
            // don't walk in step. Those already at work keep theirs.
            figure.Require<Animator>().speed = 0.9f + 0.05f * float(++shown);
        }
        ShowOnly(MineSlimeObjects[i].objSlimeGolds, pile);
    }
    ShowOnly(objGolds, pile);
    if (const MiningReward* income = IncomeRow()) {
        imgMineGold->SetActive(true);
        ShowIncome(*income);
    }
}

void MineManager::OnMineGold() {
    const MiningReward* income = IncomeRow();
    // Without an income row, or when no icons could be sent, no gold is paid.
    if (!income || !SendIcons(PUIIconType::MineGold, *gameManager->hud->imgGoldIcon)) return;
    ShowIncome(*income);
    // The gold counts at once; the icons publish another refresh when they land.
    AddGold(income->RoundGold);
    UserManager::Ins().OnGoldCountChange.Publish(true);
}

void MineManager::OnMineOriAnim() {
    if (IncomeRow()) SendIcons(PUIIconType::MineOri, *gameManager->hud->imgDarazadezu);
}

Routine MineManager::OnOriGetAnim(int oriCount, float waitTime) {
    if (isOriAnim || oriCount == 0) co_return;
    if (MineSlimeObjects.empty()) {
        Log::Error("OnOriGetAnim Error.! MineSlimeObjects.Count == 0");
        co_return;
    }
    if (!MineSlimeObjects.front().objSlime) {
        Log::Error("OnOriGetAnim Error.! MineSlimeObjects[0] == null");
        co_return;
    }
    // Set before the first wait, so that a second find is turned away even during waitTime.
    isOriAnim = true;
    co_await Seconds(waitTime);
    co_await DigUp(oriCount);
    // DigUp also returns here when the game ends, so the flag is always cleared after it.
    isOriAnim = false;
}

Routine MineManager::DigUp(int oriCount) {
    const Ref<GameObject> walker = MineSlimeObjects.front().objSlime;
    // The figures change places only at the vein, or the walker would vanish halfway along.
    co_await Until([&] { return gameManager->isGameOver || walker->localPosition.x >= kVeinMark; });
    if (gameManager->isGameOver) co_return;

    walker->SetActive(false);
    animDarazadezuSlimes->Host().SetActive(true);
    co_await WaitAtGameSpeed(kFindSeconds);
    // The find is added before the icons leave, so the refresh on their arrival can show the new
    // total.
    CurrentRun().mineOriCount += oriCount;
    OnMineOriAnim();

    // The walker comes back once the digging figures have been switched off, which this routine
    // waits for but does not do itself. After a game over it stays hidden.
    co_await Until([&] { return gameManager->isGameOver || !animDarazadezuSlimes->Host().IsActive(); });
    if (!gameManager->isGameOver) walker->SetActive(true);
}

void MineManager::mineUpgradeReflash() {
    if (const MineLevel* next = NextLevel()) return txbtUpgrade->SetText(Format("Lv Up\n{0:#,##0}", next->Cost));
    Log::Info("OnClickMineLevel. mineLevel is null");
    btUpgrade->Host().SetActive(false);
}

void MineManager::OnClickMineLevel() {
    NGInGameData& run = CurrentRun();
    const MineLevel* next = NextLevel();
    // The top level is tested first, because a missing next row is normal there and an error
    // anywhere else. The later tests rely on next not being null.
    if (run.MineLevel >= Count(TitleTable<MineLevel>())) {
        Dialogs::Toast(Str::MineAtMaxLevel);
    } else if (!next) {
        Log::Error("OnClickMineLevel Error! mineLevel is null");
    } else if (run.Round < next->OpenRound) {
        Dialogs::Toast(Tr(Str::MineUpgradeLocked, next->OpenRound));
    } else if (run.Gold() < next->Cost) {
        Dialogs::Toast(Str::MineUpgradeNeedsGold);
    } else {
        AddGold(-next->Cost);
        UserManager::Ins().OnGoldCountChange.Publish(true);
        ++run.MineLevel;
        // The level is already raised here, so the button shows the cost of the level after it and
        // the title the new one.
        OnGoldImageReflash();
        mineUpgradeReflash();
        ShowTitle();
    }
}

void MineManager::OnGameOver() {
    HideWorkers();
    Dialogs::Dismiss(popupBoxMineOpenParam);
}

// A row has to match both the number of workers and the boost, 1 or 0. Null means no income, and
// each caller checks for it.
const MiningReward* MineManager::IncomeRow() const {
    const int workers = GetMiningCount();
    const int boost = UserManager::Ins().HasBoost(EBuffName::mineboost) ? 1 : 0;
    return FindIf(TitleTable<MiningReward>(),
                  [&](const MiningReward& row) { return row.Count == workers && row.Boost == boost; });
}

bool MineManager::SendIcons(PUIIconType type, GameObject& counter) const {
    // The cart's point is local to the mine and has to become a world point for Fly.
    return UIIconAnimation::Fly(type, Host().TransformPoint(kIconSource), counter) != nullptr;
}

void MineManager::HideWorkers() {
    for (const MineSlimeObject& worker : MineSlimeObjects) worker.objSlime->SetActive(false);
}

void MineManager::ShowIncome(const MiningReward& income) {
    txMineGold->text = Format("+{0}G", income.RoundGold);
}

void MineManager::ShowTitle() {
    txTitle->text = Tr(Str::MineTitle, CurrentRun().MineLevel);
}
