/*
 * Tracks each player's daily quests and pays their rewards. Events from other features reach
 * `Advance`, which raises the stored counts, and `InfoOf` turns a count and the claimed mark into
 * a status for both the listing and the claim. Quests of the kind `QuestCheck` are the exception:
 * their count is worked out from the player's other quests whenever it is asked for.
 */
#include "local/backend/Call.h"
#include "local/backend/functions/Features.h"
#include "platform/base/Lists.h"
#include "records/Quests.h"
#include "strings/Lobby.h"

namespace local {
namespace {

const ServerCode kQuestNotComplete{700, Str::DailyQuestNotComplete};

// A quest's `Type` is the number of its kind.
EDailyQuestList KindOf(const QuestData& quest) {
    return EDailyQuestList(quest.Type);
}

struct Progress {
    int count = 0;
    bool claimed = false;
    RECORD(Progress, count, claimed)
};

// The row of an earlier day counts for nothing, which is the daily reset.
Progress Load(Call& call, const QuestData& quest) {
    return call.db
        .First<Progress>("SELECT count, claimed FROM quest_progress WHERE player = ? AND quest = ? AND day = ?",
                         call.player.Id(), quest.QuestID, call.now.Date())
        .value_or(Progress());
}

void Save(Call& call, const QuestData& quest, const Progress& progress) {
    // There is one row for a player and quest, so today's progress overwrites that of an earlier
    // day.
    call.db.Execute("INSERT OR REPLACE INTO quest_progress VALUES (?, ?, ?, ?, ?)", call.player.Id(), quest.QuestID,
                    call.now.Date(), progress.count, progress.claimed);
}

// Gives every quest of that kind the count `next(count)`. A count never falls, and stops at the goal.
void Advance(Call& call, EDailyQuestList kind, const std::function<int(int)>& next) {
    for (const QuestData& quest : call.tables.Rows<QuestData>()) {
        if (KindOf(quest) != kind) continue;
        Progress progress = Load(call, quest);
        // With a goal of 10 and a count of 7, a `next` of 4 leaves 7 and a `next` of 12 gives 10.
        // Since `progress` was loaded first, saving it keeps the claimed mark.
        progress.count = std::max(progress.count, std::min(next(progress.count), quest.CompleteCount));
        Save(call, quest, progress);
    }
}

void CountOne(Call& call, EDailyQuestList kind) {
    Advance(call, kind, [](int count) { return count + 1; });
}

int CompletedQuests(Call& call) {
    return int(std::ranges::count_if(call.tables.Rows<QuestData>(), [&](const QuestData& quest) {
        // Leaves out `QuestCheck` so that such a quest never counts itself. Claimed quests still
        // count, because claiming keeps their count.
        return KindOf(quest) != EDailyQuestList::QuestCheck && Load(call, quest).count >= quest.CompleteCount;
    }));
}

PQuestInfo InfoOf(Call& call, const QuestData& quest) {
    const Progress progress = Load(call, quest);
    const int count = KindOf(quest) == EDailyQuestList::QuestCheck ? CompletedQuests(call) : progress.count;
    // Later checks override earlier ones. With a goal of 3, a count of 0 is NONE, 2 is IN_PROGRESS
    // and 3 is COMPLETE, while a claimed quest is FINISH whatever its count.
    EQuestStatus status = count > 0 ? EQuestStatus::IN_PROGRESS : EQuestStatus::NONE;
    if (count >= quest.CompleteCount) status = EQuestStatus::COMPLETE;
    if (progress.claimed) status = EQuestStatus::FINISH;
    return {quest.QuestID, ParseEnum<EQuestCategory>(quest.Category).value_or(EQuestCategory::NONE), count, status};
}

void GetQuestInfo(Call& call) {
    const auto ids = call.Param<std::vector<int>>("questId");
    std::vector<PQuestInfo> infos;
    // Answers in the order of the table, not of the request; unknown ids are skipped and repeated
    // ones answered once.
    for (const QuestData& quest : call.tables.Rows<QuestData>()) {
        if (Has(ids, quest.QuestID)) infos.push_back(InfoOf(call, quest));
    }
    call.Answer("QuestInfo", infos);
}

void GetQuestReward(Call& call) {
    const QuestData& quest =
        Found(FindBy(call.tables.Rows<QuestData>(), &QuestData::QuestID, call.Param<int>("questId")), kBadRequest);
    const PQuestInfo info = InfoOf(call, quest);
    // Checked first, so that a second claim is told so and not that the quest is incomplete.
    Require(info.status != EQuestStatus::FINISH, kAlreadyClaimed);
    Require(info.status == EQuestStatus::COMPLETE, kQuestNotComplete);

    const RewardData& reward =
        Found(FindBy(call.tables.Rows<RewardData>(), &RewardData::RewardID, quest.RewardID), kServerFault);
    if (reward.RewardType == EnumName(ERewardType::DARAZADEZU)) call.player.Earn(ECurrency::OR, reward.RewardValue);
    // Stores the count together with the mark. Without it the count would fall to zero, and
    // `CompletedQuests` would no longer include this quest.
    Save(call, quest, {.count = info.count, .claimed = true});
}

}  // namespace

void RegisterQuestFunctions(Functions& functions) {
    functions.AddTables(
        "CREATE TABLE IF NOT EXISTS quest_progress (player TEXT REFERENCES accounts ON DELETE CASCADE, quest INTEGER, "
        "day INTEGER NOT NULL, count INTEGER NOT NULL, claimed INTEGER NOT NULL, PRIMARY KEY (player, quest))");
    functions.Add(EServerFunction::GetQuestInfo, GetQuestInfo);
    functions.Add(EServerFunction::GetQuestReward, GetQuestReward);

    // Both this event and `DayStarted` count towards the login quests. If both occur on one day,
    // `Advance` still stops at the goal.
    functions.On<LoggedIn>([](Call& call, const LoggedIn&) { CountOne(call, EDailyQuestList::Login); });
    functions.On<DayStarted>([](Call& call, const DayStarted&) { CountOne(call, EDailyQuestList::Login); });
    functions.On<TicketUsed>([](Call& call, const TicketUsed&) { CountOne(call, EDailyQuestList::UseAllTicket); });
    functions.On<RunFinished>([](Call& call, const RunFinished& run) {
        for (const EDailyQuestList kind : {EDailyQuestList::TenRoundClear, EDailyQuestList::FifteenRoundClear}) {
            // Ignores the old count, so the furthest round of the day counts, not the sum of runs.
            // With goals of 10 and 15, a run that ends in round 12 completes the first and brings
            // the second to 12.
            Advance(call, kind, [&](int) { return run.round; });
        }
    });
}

}  // namespace local
