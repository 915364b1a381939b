#include "local/backend/Call.h"
#include "local/backend/functions/Features.h"
#include "local/backend/functions/arena/SlimeStore.h"
#include "platform/base/Lists.h"
#include "platform/base/Random.h"
#include "records/Skills.h"
#include "records/Training.h"
#include "strings/MyRoom.h"

namespace local {
namespace {

const ServerCode kNoSuchTraining{900, Str::TrainingUnknownKind};
const ServerCode kSkillAtTop{901, Str::TrainingSkillAtTop};

// One training in this many earns the kind's larger gain.
constexpr int kSuccessOdds = 5;

// Trainings done today; a row of an earlier day counts for nothing, which is the daily reset.
int TrainingsToday(Call& call) {
    return call.db
        .First<int>("SELECT count FROM training_days WHERE player = ? AND day = ?", call.player.Id(), call.now.Date())
        .value_or(0);
}

// The basic kind is open to everyone; the others are not sold yet.
const TrainingType& UnlockedKind(Call& call) {
    return Found(FindBy(call.tables.Rows<TrainingType>(), &TrainingType::Type, 0), kServerFault);
}

void GetTrainingInfo(Call& call) {
    call.Answer("TrainingInfo", SlimeStore(call, call.player.Id()).All());
    call.Answer("TrainingCount", TrainingsToday(call));
    call.Answer("TrainingType", UnlockedKind(call));
}

// The skill's level after `exp` in all; it rises while the next level's threshold is reached.
int LevelAfter(const SkillTable& skills, int skillId, int level, int exp) {
    while (const Skill* next = FindSkill(skills, skillId, level + 1)) {
        if (next->SkillLv != level + 1 || exp < next->NeedEXP) break;
        ++level;
    }
    return level;
}

PTrainingData Entry(const ArenaSlimeInfo& slime) {
    return {.uid = slime.SerialImage,
            .Skill = {.SkillID = slime.SkillId, .SkillLv = slime.SkillLevel, .NeedEXP = double(slime.SkillExp)}};
}

// The client names the kind and the slimes; the gains, the head count and the daily limit are the backend's own.
// A result entry holds the level that the slime had and its EXP in all, so the result screen can tell a level-up.
void StartTraining(Call& call) {
    const int kind = call.Param<TrainingType>("TrainingType").Type;
    const TrainingType& training =
        Found(FindBy(call.tables.Rows<TrainingType>(), &TrainingType::Type, kind), kNoSuchTraining);
    Require(kind <= UnlockedKind(call).Type, kNoSuchTraining);
    call.player.RequireWallet();
    const auto serials = call.Param<std::vector<int>>("TrainingUid");
    Require(!serials.empty() && Count(serials) <= training.HeadCount, kBadCount);
    const int done = TrainingsToday(call);
    Require(done < call.tables.First<ConstValue>().TrainingCount, kDailyLimitReached);

    SlimeStore store(call, call.player.Id());
    const std::vector<ArenaSlimeInfo> slimes = store.All();
    const SkillTable& skills = call.tables.Rows<Skill>();
    PTrainingInfo before{.TrainingCount = done}, after{.TrainingCount = done + 1};
    for (const int serial : serials) {
        Require(std::ranges::count(serials, serial) == 1, kBadRequest);
        ArenaSlimeInfo slime = Found(FindBy(slimes, &ArenaSlimeInfo::SerialImage, serial), kNotOwned);
        Require(!store.HasExpired(slime), kNotOwned);
        const Skill* next = FindSkill(skills, slime.SkillId, slime.SkillLevel + 1);
        Require(slime.SkillId > 0 && next && next->SkillLv == slime.SkillLevel + 1, kSkillAtTop);

        before.TrainingData.push_back(Entry(slime));
        const bool success = Random::Range(0, kSuccessOdds) == 0;
        slime.SkillExp += success ? training.SuccessExpGet : training.NormalExpGet;
        PTrainingData entry = Entry(slime);
        slime.SkillLevel = LevelAfter(skills, slime.SkillId, slime.SkillLevel, slime.SkillExp);
        store.Save(slime);
        after.TrainingData.push_back(entry);
    }
    call.db.Execute("INSERT OR REPLACE INTO training_days VALUES (?, ?, ?)", call.player.Id(), call.now.Date(),
                    done + 1);
    call.Answer("BeforeTrainingInfo", before);
    call.Answer("TrainingInfo", after);
}

}  // namespace

void RegisterTrainingFunctions(Functions& functions) {
    functions.AddTables(
        "CREATE TABLE IF NOT EXISTS training_days (player TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE, "
        "day INTEGER NOT NULL, count INTEGER NOT NULL)");
    functions.Add(EServerFunction::GetTrainingInfo, GetTrainingInfo);
    functions.Add(EServerFunction::StartTraining, StartTraining);
}

}  // namespace local
