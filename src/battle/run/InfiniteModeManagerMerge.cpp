/*
 * Joins slimes into one of the next level, in two steps. The first OnMergeTry opens the merge with
 * the slimes already dropped together and marks those that cannot join. The second takes the
 * missing slime and goes straight on to OnMerge. isMerge, mergeTile and mergeSlimes describe the
 * open merge and are shared with OnTileReset, which cancels it.
 */
#include "battle/field/FieldEffects.h"
#include "battle/field/TileBuild.h"
#include "battle/quests/QuestManager.h"
#include "battle/run/CurrentRun.h"
#include "battle/run/InfiniteModeManager.h"
#include "battle/slimes/PercentHelper.h"
#include "battle/slimes/SlimeRules.h"
#include "battle/slimes/TowerObject.h"
#include "platform/base/Log.h"

namespace {

bool RefuseMissingSlime(int place) {
    Log::Error("합성 에러 발생 원인 확인 로그, 이 문구가 보인다면 옆 번호와 같이 알려주세요. ( {0} )", place);
    return false;
}

}  // namespace

bool InfiniteModeManager::OnMergeTry(std::vector<Ref<TowerObject>> slimes, TileBuild& parentTile) {
    if (isGameOver) return false;
    // Set before the search for partners, because OnTileReset settles the waiting slimes only
    // while a merge is open. The list must hold at least one slime, whose info is the measure for
    // the others.
    isMerge = true;
    mergeTile = parentTile;
    mergeSlimes = std::move(slimes);
    const NGSlimeInfo& first = mergeSlimes.at(0)->slimeInfo();
    bool hasThird = false;
    for (const Ref<TowerObject>& tower : CurrentRun().towerObjects) {
        if (!tower || !tower->Tile()) continue;
        if (CanMerge(tower->slimeInfo(), first)) {
            // A partner counts only if it is not one of the waiting slimes. If the field has no
            // other, the merge is cancelled at once and the caller gets false.
            hasThird |= !Has(mergeSlimes, tower);
        } else {
            tower->OnMergeNone();
            noneMergeSlimes.push_back(tower);
        }
    }
    if (hasThird) {
        parentTile.Highlight(true);
    } else {
        OnTileReset();
    }
    return hasThird;
}

bool InfiniteModeManager::OnMergeTry(TowerObject* mergeSlime) {
    if (isGameOver) return false;
    if (!mergeSlime) return RefuseMissingSlime(2);
    // Enough slimes must be waiting, the new one must not be among them already, and it must share
    // their family. Otherwise the whole merge is cancelled.
    bool fits = Count(mergeSlimes) >= kSlimesInMerge - 1;
    for (const Ref<TowerObject>& slime : mergeSlimes) {
        if (!slime) return RefuseMissingSlime(3);
        fits &= slime.Get() != mergeSlime &&
                FamilyOf(slime->slimeInfo().SlimeID) == FamilyOf(mergeSlime->slimeInfo().SlimeID);
    }
    if (!fits) {
        OnTileReset();
        return false;
    }
    mergeSlimes.emplace_back(mergeSlime);
    OnMerge();
    return true;
}

// The last slime is set up again, one level higher and of a kind that is drawn anew.
void InfiniteModeManager::OnMerge() {
    if (Count(mergeSlimes) < kSlimesInMerge) return;
    // The merge is closed before any slime is changed, so a reset from here on finds no waiting
    // slimes to settle.
    const std::vector<Ref<TowerObject>> slimes = std::exchange(mergeSlimes, {});
    TileBuild& tile = *std::exchange(mergeTile, nullptr);
    isMerge = false;
    const auto heroes =
        std::ranges::count_if(slimes, [](const Ref<TowerObject>& slime) { return IsHero(slime->slimeInfo().SlimeID); });
    const bool hero = PercentHelper::SlimeMerge(int(heroes));
    // Read before the first slime is consumed: slimes of level 2 give a result of level 3.
    const int level = slimes.front()->slimeInfo().Level + 1;

    TowerObject& result = *slimes.back();
    for (const Ref<TowerObject>& slime : slimes) {
        if (slime.Get() != &result) slime->Consume();
    }
    result.MoveTo(tile);
    ShowEffect(FieldEffect::Merge, tile.Host());
    // Passing the last slime reuses that object; with null, OnSpawnTower would put a new one on a
    // random tile.
    OnSpawnTower(level, &result, hero ? PRandomSlimeType::Hero : PRandomSlimeType::Normal, false);
    if (result.Tile() && UISlimeInfo) OnSlimeInfoReflash(result.slimeInfo());
    // Raised before the quest check, so that this merge is already counted.
    ++CurrentRun().MergeCount;
    QuestManager::InGameQuestDoneCheck();
}

void InfiniteModeManager::OnMergeSlimeReset() {
    isMerge = false;
    for (const Ref<TowerObject>& slime : std::exchange(mergeSlimes, {})) {
        if (slime) {
            slime->Settle();
        } else {
            Log::Error("합성 에러 발생 원인 확인 로그, 이 문구가 보인다면 옆 번호와 같이 라인으로 알려주세요. ( 1 )");
        }
    }
}
