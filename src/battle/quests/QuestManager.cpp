/*
 * Measures quests against the current run's counters and pays gold for those that are reached.
 * GetInGameQuestValue collects the conditions whose TypeID matches the quest, asks GetValue for
 * each and folds them into one pair of progress and target. InGameQuestDoneCheck compares such
 * pairs and passes the first due quest on for payment. The run's questDone holds the payments per
 * quest, which decide whether a quest can be paid again and how far its target and reward have
 * grown.
 */
#include "battle/quests/QuestManager.h"

#include "battle/run/CurrentRun.h"
#include "battle/slimes/TowerObject.h"
#include "core/popup/Dialogs.h"
#include "core/scenes/LoadManager.h"
#include "core/strings/JsonManager.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/scene/Scenes.h"
#include "strings/Battle.h"

namespace {

constexpr int kAny = -1;
// Kind filters beyond the plain kinds: every hero, and above 200 the two kinds 100 and 200 below the filter, so that
// 201 to 203 take a colour with its hero, and 301 to 303 a hero alone.
constexpr int kAnyHero = 100;
constexpr int kPairBase = 200;
constexpr int kPairStep = 100;

enum class KillFilter { All, Monsters, Bosses };

bool Passes(int filter, int value) {
    return filter == kAny || filter == value;
}

bool PassesKind(int filter, PSlimeProperty kind) {
    if (filter == kAnyHero) return IsHero(kind);
    // With filter 201, a kind numbered 101 passes by the first sum and kind 1 by the second; with
    // 301, kind 101 passes by the second.
    if (filter > kPairBase) return int(kind) + kPairStep == filter || int(kind) + kPairBase == filter;
    return Passes(filter, int(kind));
}

// Counts the towers that the run holds now, so the progress can fall again when slimes go. Empty
// references are skipped.
int64_t CountSlimes(const NGCollectType& condition) {
    return std::ranges::count_if(CurrentRun().towerObjects, [&](const Ref<TowerObject>& tower) {
        return tower && PassesKind(condition.Type2, tower->slimeInfo().SlimeID) &&
               Passes(condition.Type3, tower->slimeInfo().Level);
    });
}

int64_t CountKills(KillFilter filter) {
    switch (filter) {
        case KillFilter::All: return int64_t(CurrentRun().MonsterKill) + CurrentRun().BossKill;
        case KillFilter::Monsters: return CurrentRun().MonsterKill;
        case KillFilter::Bosses: return CurrentRun().BossKill;
    }
    // Reached when a condition's Type2 matches no filter, since the cast in GetValue does not
    // check it.
    return 0;
}

int64_t CountMerges(const NGCollectType& condition) {
    int64_t sum = 0;
    for (const NGCollectType& counter : CurrentRun().mergeSlimeTypeCount) {
        if (Passes(condition.Type2, counter.Type2) && Passes(condition.Type3, counter.Type3)) sum += counter.Value1;
    }
    return sum;
}

// Uses find because operator[] would insert an entry for each quest that is merely asked about.
int TimesPaid(const QuestIngame& quest) {
    const auto found = CurrentRun().questDone.find(quest.QuestID);
    return found == CurrentRun().questDone.end() ? 0 : found->second;
}

// The first condition row speaks for the whole quest. Unset when there is no such row or its
// number is no known kind.
std::optional<PCollectType> FirstKind(const QuestIngame& quest) {
    const QuestType* first = FindBy(TitleTable<QuestType>(), &QuestType::TypeID, quest.QuestType);
    return first ? EnumFromInt<PCollectType>(first->CollectType1) : std::nullopt;
}

// Link is a percentage and growth is linear: value 10, two steps and Link 150 give 10 * 2 * 150 /
// 100 = 30. The product is formed as a double, so a large one is saturated and does not overflow
// an int.
int Grown(int value, const QuestIngame& quest, int steps) {
    return SaturateToInt(double(value) * steps * quest.Link / 100);
}

}  // namespace

void QuestManager::OnCreate() {
    // The name is static, so the static queries share it, and it stays that of the scene whose
    // manager was created last.
    sceneName = Scenes::ActiveName();
}

int64_t QuestManager::GetValue(const NGCollectType& collectType) {
    switch (PCollectType(collectType.Type1)) {
        case PCollectType::Gold: return CurrentRun().Gold();
        case PCollectType::Slime:
        case PCollectType::SlimeOR: return CountSlimes(collectType);
        case PCollectType::MonsterKill: return CountKills(KillFilter(collectType.Type2));
        case PCollectType::Round: return CurrentRun().Round;
        case PCollectType::MergeSlime: return CountMerges(collectType);
    }
    return 0;
}

NGPairInt64Int QuestManager::GetInGameQuestValue(const QuestIngame& quest) {
    // The empty pair has target 0, which isInGameQuestDone rejects, so no quest is paid in the
    // tutorial.
    if (sceneName == EnumName(SceneType::Tuto)) return {};
    const bool anyOneCounts = FirstKind(quest) == PCollectType::SlimeOR;
    const int steps = IsRepeatable(quest) ? TimesPaid(quest) : 0;

    int64_t progress = 0;
    int target = 0;
    for (const QuestType& condition : TitleTable<QuestType>()) {
        if (condition.TypeID != quest.QuestType) continue;
        // The first round uses the table's number and later ones the grown number: 10 with Link
        // 150 becomes 15 after one payment and 30 after two.
        const int needed = steps > 0 ? Grown(condition.CollectValue1, quest, steps) : condition.CollectValue1;
        // Capped so that a surplus in one condition cannot cover a lack in another: needs of 5 and
        // 5 with values 9 and 2 give 7 of 10.
        const int64_t reached = std::min<int64_t>(GetValue(condition.GetInfo()), needed);
        progress = anyOneCounts ? std::max(progress, reached) : progress + reached;
        // Targets add up, except where one condition is enough: there the first nonzero target
        // stands and the best progress counts. Two conditions of 3 with 1 and 3 reached give 3 of
        // 3.
        if (!anyOneCounts || target == 0) target = SaturateToInt(double(target) + needed);
    }
    return {progress, target};
}

bool QuestManager::isInGameQuestDone(const QuestIngame& quest) {
    const auto [progress, target] = GetInGameQuestValue(quest);
    // Without the test for a positive target, a quest with no conditions would be done at 0 of 0.
    return target > 0 && progress >= target;
}

bool QuestManager::IsRepeatable(const QuestIngame& quest) {
    // At a Link of exactly 100 the second target would equal the first, so growth needs more than
    // that.
    if (quest.Link <= 100) return false;
    const std::optional<PCollectType> kind = FirstKind(quest);
    return kind && kind != PCollectType::Slime && kind != PCollectType::SlimeOR;
}

bool QuestManager::IsSpent(const QuestIngame& quest) {
    return TimesPaid(quest) > 0 && !IsRepeatable(quest);
}

int QuestManager::NextReward(const QuestIngame& quest) {
    const int paid = TimesPaid(quest);
    // The steps run one ahead of the payments: a reward of 100 with Link 150 pays 100 at first,
    // then 100 * 2 * 150 / 100 = 300, then 450.
    return paid > 0 && IsRepeatable(quest) ? Grown(quest.RewardGold, quest, paid + 1) : quest.RewardGold;
}

int QuestManager::ShownReward(const QuestIngame& quest) {
    const int paid = TimesPaid(quest);
    return paid > 0 && quest.Link > 100 ? Grown(quest.RewardGold, quest, paid) : quest.RewardGold;
}

void QuestManager::InGameQuestDoneCheck() {
    // The spent test is needed because progress can stay at the target after payment; a quest paid
    // once would otherwise be due at every check.
    const auto isDue = [](const QuestIngame& quest) { return !IsSpent(quest) && isInGameQuestDone(quest); };
    if (const QuestIngame* quest = FindIf(TitleTable<QuestIngame>(), isDue)) _OnInGameQuestDone(*quest);
}

void QuestManager::_OnInGameQuestDone(const QuestIngame& quest) {
    const int reward = NextReward(quest);
    // Comes after NextReward, which reads this count, and before the gold changes, because that
    // change runs the check again and would find the same quest still unpaid.
    ++CurrentRun().questDone[quest.QuestID];
    Log::Info("QuestDone! ID: {0} // RewardGold: {1}", quest.QuestID, reward);
    AddGold(reward);
    UserManager::Ins().OnGoldCountChange.Publish(true);
    UserManager::Ins().UpdateGoldCount.Publish(true);
    Dialogs::Toast(Tr(Str::RunQuestCompleted, quest.QuestID + 1));
}
