/*
 * Runs an arena battle as a simulation driven by Step. The constructor fills both teams; each step
 * then advances battle time and the clock, checks for the time-out, steps the fighters and runs
 * the delayed calls that have come due. An ending passes through WinLoseAnim, which queues
 * EndSequence in the same `After` queue, and EndSequence fixes the final state once and signals
 * the report.
 */
#include "arena/battle/ArenaBattle.h"

#include <algorithm>

#include "arena/battle/ArenaBattleRules.h"
#include "platform/base/Log.h"

namespace {

// The player's side stands on the left half of the sand and faces right; the opponent's mirrors it.
constexpr std::array<Vec2, ArenaPartyInfo::kMaxSlimes> kMySpawnPoints{
    {{-2.9f, -0.9f}, {-6.0f, -1.0f}, {-4.4f, -2.0f}, {-7.4f, -2.3f}, {-2.6f, -3.1f}}};

std::vector<Vec2> SpawnPoints(bool mine) {
    std::vector<Vec2> points;
    // Only x changes sign: {-2.9, -0.9} becomes {2.9, -0.9} for the opponent.
    for (const Vec2 point : kMySpawnPoints) points.push_back(mine ? point : Vec2{-point.x, point.y});
    return points;
}

}  // namespace

int ArenaBattle::Team::Living() const {
    return int(std::count_if(fighters.begin(), fighters.end(), [](const auto& fighter) { return !fighter->isDie; }));
}

ArenaBattle::ArenaBattle(Tables tables_, ArenaPartyInfo& mine, ArenaPartyInfo& theirs, RandomSource& random_,
                         ArenaBattleView* view_)
    : tables(std::move(tables_)), myParty(mine), opponentParty(theirs), random(random_), view(view_) {
    // Reads the member, since the parameter `tables_` has been moved from.
    endSecond = tables.endTime;
    teams[0].teamType = TeamType::ArenaMyTeam;
    teams[1].teamType = TeamType::ArenaEnemy;
    // The player's side draws its random keys first; swapping the two calls would change the
    // line-up that a given seed produces.
    Spawn(TeamType::ArenaMyTeam, myParty, SpawnPoints(true));
    Spawn(TeamType::ArenaEnemy, opponentParty, SpawnPoints(false));
}

void ArenaBattle::Spawn(TeamType type, ArenaPartyInfo& party, std::vector<Vec2> points) {
    if (party.ArenaSlimeInfos.size() > points.size()) {
        Log::Error("A party of {0} slimes fights with its first {1}", party.ArenaSlimeInfos.size(), points.size());
    }
    // Each point gets a random key, so that the slimes stand in a new order each battle.
    std::vector<std::pair<uint64_t, Vec2>> shuffled;
    for (const Vec2 point : points) shuffled.emplace_back(random.Next(), point);
    std::sort(shuffled.begin(), shuffled.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Team& team = TeamOf(type);
    const size_t count = std::min(party.ArenaSlimeInfos.size(), shuffled.size());
    for (size_t i = 0; i < count; ++i) {
        auto fighter =
            std::make_unique<ArenaFighter>(*this, type, party.ArenaSlimeInfos[i], shuffled[i].second, int(i));
        team.maxTeamHP += fighter->hurtBox.maxHealth;
        team.iTeamHP += fighter->hurtBox.maxHealth;
        team.fighters.push_back(std::move(fighter));
    }
    // Runs only once the whole team is in place and its HP summed. The opponents do not exist yet
    // when the player's side gets here.
    for (const auto& fighter : team.fighters) fighter->Init();
}

const SkillEffectInfo* ArenaBattle::EffectOf(int skillId, int color) const {
    return FindForSkillAndColor(tables.effects, skillId, color);
}

const Skill* ArenaBattle::SkillOf(int skillId, int level) const {
    return FindSkill(tables.skills, skillId, level);
}

// The list is a snapshot of pointers that the team still owns: a fighter that dies later stays in
// a list already taken.
std::vector<ArenaFighter*> ArenaBattle::LivingOf(TeamType type) {
    std::vector<ArenaFighter*> living;
    for (const auto& fighter : TeamOf(type).fighters) {
        if (!fighter->isDie) living.push_back(fighter.get());
    }
    return living;
}

void ArenaBattle::After(float seconds, std::function<void()> call) {
    // A negative delay counts as 0. The order number settles ties and tells Step which calls are
    // new.
    pending_.push_back({now + std::max(seconds, 0.f), nextOrder_++, std::move(call)});
}

void ArenaBattle::Step(float seconds) {
    // Taken before anything runs, so calls made by the fighters or by due calls get a number at or
    // above it. Without that, a call that queues itself again with 0 seconds would keep the loop
    // below going for ever.
    const uint64_t startOrder = nextOrder_;
    now += seconds;
    if (!isGameOver && !gameEnded) {
        // A long step can take several seconds off the clock: from a counter of 0, a step of 2.5
        // takes two and keeps 0.5 for the next.
        for (clockCounter_ += seconds; clockCounter_ >= 1; clockCounter_ -= 1) {
            if (endSecond > 0) --endSecond;
        }
    }
    surrenderLock -= seconds;
    // endSecond stays at 0 after the time-out, so arenaEndCheck is what keeps this from firing on
    // each later step.
    if (endSecond <= 0 && !arenaEndCheck) {
        arenaEndCheck = isGameOver = gameEnded = true;
        arenaBattleResult = TimeOverWinLose();
        WinLoseAnim(arenaBattleResult == EArenaBattleResult::Lose ? TeamType::ArenaMyTeam : TeamType::ArenaEnemy);
    }
    for (Team& team : teams) {
        for (const auto& fighter : team.fighters) fighter->Step(seconds);
    }
    // Calls that come due run in the order they were made; those made during this step wait for the next.
    for (;;) {
        auto next = pending_.end();
        for (auto it = pending_.begin(); it != pending_.end(); ++it) {
            if (it->order >= startOrder || it->due > now) continue;
            // The earliest due time goes first and the order number only breaks ties: a call due
            // at 1.0 runs before one due at 1.1, even if it was made later.
            if (next == pending_.end() || it->due < next->due || (it->due == next->due && it->order < next->order)) {
                next = it;
            }
        }
        if (next == pending_.end()) break;
        // Moved out and erased before it runs, because the call may use `After`, and a push can
        // reallocate the vector and leave `next` dangling.
        const std::function<void()> call = std::move(next->call);
        pending_.erase(next);
        call();
    }
}

float ArenaBattle::RunToEnd(float step, float limit) {
    while (!endArenaReqCheck && now < limit) Step(step);
    // Counts whole seconds taken off the clock, not `now`: an endTime of 180 with 150 left gives
    // 30.
    return float(tables.endTime - endSecond);
}

void ArenaBattle::Surrender() {
    if (endArenaReqCheck) return;
    arenaBattleResult = EArenaBattleResult::Surrender;
    WinLoseAnim(TeamType::ArenaMyTeam);
}

void ArenaBattle::WinLoseAnim(TeamType losingTag) {
    ended = true;
    if (view) view->OnWinLose(losingTag);
    for (Team& team : teams) {
        for (const auto& fighter : team.fighters) fighter->OnEnd(losingTag);
    }
    After(kEndDelay, [this] { EndSequence(); });
}

void ArenaBattle::EndSequence() {
    // A surrender during the end delay queues a second EndSequence; the first to come due does the
    // work and the later one stops here.
    if (endArenaReqCheck) return;
    isGameOver = endArenaReqCheck = true;
    for (Team& team : teams) team.surviveCount = team.Living();
    teams[0].battleResult = arenaBattleResult;
    // Signalled last, when the flags, the survivor counts and the result are already in place for
    // the view to read.
    if (view) view->OnReport();
}

EArenaBattleResult ArenaBattle::TimeOverWinLose() {
    for (Team& team : teams) team.surviveCount = team.Living();
    return ArenaBattleRules::TimeOverResult(teams[0].surviveCount, teams[1].surviveCount, teams[0].iTeamHP,
                                            teams[1].iTeamHP);
}

ArenaInGameData ArenaBattle::InGameData(bool isAds) const {
    ArenaInGameData data;
    data.myPartyInfo = myParty;
    data.opponentPartyInfo = opponentParty;
    data.isAds = isAds;
    data.battleResult = arenaBattleResult;
    data.myPartyHP = teams[0].maxTeamHP;
    data.myPartyEndHP = teams[0].iTeamHP;
    data.opponentPartyHP = teams[1].maxTeamHP;
    data.opponentPartyEndHP = teams[1].iTeamHP;
    data.endTime = tables.endTime - endSecond;
    return data;
}

void ArenaBattle::SkillAllHeal(ArenaSlimeSkill skill) {
    for (Team& team : teams) {
        // Both sides' fighters are handed the skill, fallen ones too; no choice by side or life is
        // made here.
        for (const auto& fighter : team.fighters) fighter->hurtBox.SkillAllHeal(skill);
    }
}

void ArenaBattle::SkillLightAngel(ArenaSlimeSkill skill) {
    for (Team& team : teams) {
        for (const auto& fighter : team.fighters) fighter->hurtBox.SkillLightAngel(skill);
    }
}

void ArenaBattle::SkillBGCanvasControl() {
    const auto& mine = teams[0].fighters;
    // Worked out afresh from the player's side alone, so one fighter finishing its skill does not
    // clear the flag while another is still in one.
    skillBG = std::any_of(mine.begin(), mine.end(), [](const auto& fighter) { return fighter->isSkill; });
}
