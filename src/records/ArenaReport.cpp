#include "records/ArenaReport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/base/Format.h"
#include "records/ArenaDamage.h"

namespace ArenaReport {
namespace {

using namespace ArenaBattleRules;

// Slack against the rounding of the battle's float counters, always in the battle's favour.
constexpr double kSlack = 1e-3;
// A burn ticks each battle second after its strike.
constexpr double kBurnTick = 1;

// As the hit box counts it.
int HpOf(const ArenaSlimeInfo& slime) {
    return std::max(slime.Hp, 1);
}

const Skill* SkillOf(const ArenaSlimeInfo& slime, const SkillTable& skills) {
    return slime.SkillId == 0 ? nullptr : FindSkill(skills, slime.SkillId, slime.SkillLevel);
}

// The light strikes the whole other side whatever its type.
bool Strikes(const Skill& row) {
    return row.SkillType == 1 || row.SkillID == int(ArenaLegendarySkill::LightAngel);
}

// The most that one normal hit of the slime takes from any of the targets.
double MostHit(const ArenaSlimeInfo& slime, const ArenaPartyInfo& targets) {
    double most = 0;
    for (const ArenaSlimeInfo& target : targets.ArenaSlimeInfos) {
        double hit = ApplyColor(double(NormalAttackCacul(slime.Atk, target.Def, kLeastSpread)), slime.slimeColor,
                                target.slimeColor);
        if (slime.Cri > 0) hit *= kCriticalFactor;
        most = std::max(most, std::ceil(hit));
    }
    return most;
}

double MostSkillHit(const ArenaSlimeInfo& slime, const Skill& row, const ArenaPartyInfo& targets) {
    if (!Strikes(row)) return 0;
    double most = 0;
    for (const ArenaSlimeInfo& target : targets.ArenaSlimeInfos) {
        most = std::max(most, std::ceil(SkillDamage(slime.Atk, target.Def, kLeastSpread, row.Value, slime.slimeColor,
                                                    target.slimeColor)));
    }
    return most;
}

// Normal shots fired by then: each wait follows the last, the first from a second in. The shot's own delay is left
// out, which only allows more.
int64_t ShotsBy(const ArenaSlimeInfo& slime, double time) {
    if (time < kCycleStart) return 0;
    return int64_t(std::floor((time - kCycleStart) / AttackWait(slime.Spd, 0) + kSlack));
}

double CooldownOf(const Skill& row, const ArenaSlimeInfo& slime) {
    return std::max(double(SkillCooldown(row.CoolTime, slime.Spd)), 0.);
}

// Casts by then: the cooldown runs from a second in, and again from a second after each cast.
int64_t CastsBy(const Skill& row, const ArenaSlimeInfo& slime, double time) {
    const double cooldown = CooldownOf(row, slime);
    const double first = kCycleStart + cooldown;
    if (time + kSlack < first) return 0;
    return int64_t(std::floor((time - first) / (cooldown + kCycleStart) + kSlack)) + 1;
}

// Each shot of a cast takes another target; the light takes them all.
int64_t TargetsPerCast(const Skill& row, const ArenaPartyInfo& targets) {
    const auto reach = int64_t(targets.ArenaSlimeInfos.size());
    if (row.SkillID == int(ArenaLegendarySkill::LightAngel)) return reach;
    return std::clamp<int64_t>(row.TargetCount, 0, reach);
}

// The most that the winners can have taken from the losers by then.
double DamageBy(const ArenaPartyInfo& winners, const ArenaPartyInfo& losers, const SkillTable& skills, double time) {
    double damage = 0;
    double firstStrike = std::numeric_limits<double>::infinity();
    for (const ArenaSlimeInfo& slime : winners.ArenaSlimeInfos) {
        damage += double(ShotsBy(slime, time)) * MostHit(slime, losers);
        const Skill* row = SkillOf(slime, skills);
        if (!row || !Strikes(*row)) continue;
        damage += double(CastsBy(*row, slime, time) * TargetsPerCast(*row, losers)) * MostSkillHit(slime, *row, losers);
        if (row->SkillID == int(ArenaLegendarySkill::FireStrike) && row->DebuffDR != -1) {
            firstStrike = std::min(firstStrike, kCycleStart + CooldownOf(*row, slime));
        }
    }
    if (time >= firstStrike) {
        double ticks = 0;
        for (const ArenaSlimeInfo& slime : losers.ArenaSlimeInfos) ticks += BurnTick(HpOf(slime));
        damage += std::floor((time - firstStrike) / kBurnTick + kSlack) * ticks;
    }
    return damage;
}

int Living(const ArenaPartyInfo& party) {
    return int(
        std::ranges::count_if(party.ArenaSlimeInfos, [](const auto& slime) { return !slime.battleData->isDie; }));
}

std::optional<std::string> SlimeFault(const ArenaSlimeInfo& slime, const ArenaPartyInfo& own,
                                      const ArenaPartyInfo& other, const SkillTable& skills, double time) {
    const BattleData& data = *slime.battleData;
    if (data.endHP < 0 || data.endHP > HpOf(slime)) return Format("an end HP of {0} of {1}", data.endHP, HpOf(slime));
    // A slime whose HP reaches 0 dies at once, and the end counts the HP of those still standing.
    if (data.isDie != (data.endHP == 0)) return Format("down {0} with an end HP of {1}", data.isDie, data.endHP);
    if (std::min({data.hitDamage, data.hurtDamage, data.healDamage, data.shieldDamage}) < 0) return "a negative sum";

    const Skill* row = SkillOf(slime, skills);
    const double mostHit = MostHit(slime, other);
    const double mostSkillHit = row ? MostSkillHit(slime, *row, other) : 0;
    int64_t shots = 0, strikes = 0, others = 0, dealt = 0;
    for (const AttackInfo& info : data.attackInfos) {
        if (info.damage < 0) return "a negative amount";
        switch (info.attackType) {
            case ArenaAttackType::NormalAttack:
                if (info.damage > mostHit) return Format("a hit of {0} beyond {1}", info.damage, mostHit);
                ++shots;
                dealt += info.damage;
                break;
            case ArenaAttackType::SkillAttack:
                if (info.damage > mostSkillHit)
                    return Format("a skill hit of {0} beyond {1}", info.damage, mostSkillHit);
                ++strikes;
                dealt += info.damage;
                break;
            default: ++others; break;
        }
    }
    if (dealt != data.hitDamage) return Format("hits of {0} in all that dealt {1}", dealt, data.hitDamage);
    if (shots > ShotsBy(slime, time)) return Format("{0} shots", shots);
    // A cast heals or shields each slime of one side at most, or drains each one it strikes.
    const int64_t casts = row ? CastsBy(*row, slime, time) : 0;
    if (strikes > casts * (row && Strikes(*row) ? TargetsPerCast(*row, other) : 0)) {
        return Format("{0} skill hits", strikes);
    }
    if (others > casts * int64_t(own.ArenaSlimeInfos.size() + other.ArenaSlimeInfos.size())) {
        return Format("{0} heals and shields", others);
    }
    return std::nullopt;
}

// A knock-out ends the battle at once, with the losers down and a winner standing; otherwise only the clock ends it,
// and the survivors and their HP decide. A surrender stands whatever the figures show, since one confirmed in the
// two battle seconds after a knock-out or the time-out is still reported as a surrender.
std::optional<std::string> ResultFault(const ArenaInGameData& report, int limit) {
    const bool mineDown = AllDown(report.myPartyInfo), theirsDown = AllDown(report.opponentPartyInfo);
    if (mineDown && theirsDown) return "both sides down";
    switch (report.battleResult) {
        case EArenaBattleResult::Win:
            if (theirsDown) return std::nullopt;
            break;
        case EArenaBattleResult::Lose:
            if (mineDown) return std::nullopt;
            break;
        case EArenaBattleResult::Surrender: return std::nullopt;
        default: break;
    }
    if (mineDown || theirsDown) return "a knock-out of the other side";
    if (report.endTime != limit) return "neither a knock-out nor a time-out";
    const EArenaBattleResult timeOut =
        TimeOverResult(Living(report.myPartyInfo), Living(report.opponentPartyInfo), TeamEndHp(report.myPartyInfo),
                       TeamEndHp(report.opponentPartyInfo));
    if (timeOut != report.battleResult) return Format("a time-out of result {0}", timeOut);
    return std::nullopt;
}

}  // namespace

double LeastKnockOut(const ArenaPartyInfo& winners, const ArenaPartyInfo& losers, const SkillTable& skills) {
    const double hp = TeamHp(losers);
    // Far beyond any clock; a step function is searched down to its step.
    double low = 0, high = 1e5;
    if (DamageBy(winners, losers, skills, high) < hp) return std::numeric_limits<double>::infinity();
    while (high - low > 1e-6) {
        const double middle = (low + high) / 2;
        (DamageBy(winners, losers, skills, middle) >= hp ? high : low) = middle;
    }
    return high;
}

int TeamHp(const ArenaPartyInfo& party) {
    int64_t hp = 0;
    for (const ArenaSlimeInfo& slime : party.ArenaSlimeInfos) hp += HpOf(slime);
    return int(std::min<int64_t>(hp, std::numeric_limits<int>::max()));
}

int TeamEndHp(const ArenaPartyInfo& party) {
    int64_t hp = 0;
    for (const ArenaSlimeInfo& slime : party.ArenaSlimeInfos) hp += slime.battleData->endHP;
    return int(std::min<int64_t>(hp, std::numeric_limits<int>::max()));
}

double LatestTime(int clock) {
    return clock + 1.;
}

bool AllDown(const ArenaPartyInfo& party) {
    return !party.ArenaSlimeInfos.empty() && Living(party) == 0;
}

std::optional<std::string> FaultOf(const ArenaInGameData& report, const SkillTable& skills, int limit) {
    const double time = LatestTime(report.endTime);
    const std::array<const ArenaPartyInfo*, 2> sides{&report.myPartyInfo, &report.opponentPartyInfo};
    // What the casters record as given, and what the slimes record as received.
    int64_t healsGiven = 0, healed = 0, shieldsGiven = 0, shielded = 0;
    for (size_t side = 0; side < sides.size(); ++side) {
        const ArenaPartyInfo& own = *sides[side];
        const ArenaPartyInfo& other = *sides[1 - side];
        int64_t dealt = 0, taken = 0;
        for (const ArenaSlimeInfo& slime : own.ArenaSlimeInfos) {
            if (auto fault = SlimeFault(slime, own, other, skills, time)) {
                return Format("slime {0}: {1}", slime.Id, *fault);
            }
            const BattleData& data = *slime.battleData;
            dealt += data.hitDamage;
            healed += data.healDamage;
            shielded += data.shieldDamage;
            for (const AttackInfo& info : data.attackInfos) {
                if (info.attackType == ArenaAttackType::Heal) healsGiven += info.damage;
                if (info.attackType == ArenaAttackType::Shield) shieldsGiven += info.damage;
            }
        }
        for (const ArenaSlimeInfo& slime : other.ArenaSlimeInfos) taken += slime.battleData->hurtDamage;
        // Every hit is counted for the slime that dealt it and for the one that took it at once.
        if (dealt != taken) return Format("side {0} dealt {1} and the other took {2}", side, dealt, taken);
    }
    if (healsGiven != healed) return Format("heals of {0} given and {1} received", healsGiven, healed);
    if (shieldsGiven != shielded) return Format("shields of {0} given and {1} received", shieldsGiven, shielded);
    return ResultFault(report, limit);
}

}  // namespace ArenaReport
