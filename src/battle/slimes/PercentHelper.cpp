/*
 * Makes the weighted and even draws for slimes, merges and bosses. Slime and merge odds come from
 * the title tables, while bosses are drawn from the caller's list, which stays unchanged here. A
 * slime draw also raises the user's count for its kind.
 */
#include "battle/slimes/PercentHelper.h"

#include "backend/TitleData.h"
#include "battle/slimes/SlimeRecords.h"
#include "core/player/UserManager.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace {

constexpr int kFirstBlackOnlyRound = 50;

// Rejects the markers None and End as well as numbers that are no member of the enum.
bool IsSlime(PSlimeProperty kind) {
    return kind != PSlimeProperty::End && FamilyOf(kind) != PSlimeProperty::None &&
           EnumFromInt<PSlimeProperty>(int(kind));
}

bool Admits(PRandomSlimeType type, PSlimeProperty kind) {
    if (type == PRandomSlimeType::All) return true;
    return IsSlime(kind) && type == (IsHero(kind) ? PRandomSlimeType::Hero : PRandomSlimeType::Normal);
}

void CountDrawn(UserManager& user, PSlimeProperty kind) {
    switch (kind) {
        case PSlimeProperty::Fire: ++user.redCount; break;
        case PSlimeProperty::Ice: ++user.blueCount; break;
        case PSlimeProperty::Light: ++user.yellowCount; break;
        case PSlimeProperty::HeroFire: ++user.heroRedCount; break;
        case PSlimeProperty::HeroIce: ++user.heroBlueCount; break;
        case PSlimeProperty::HeroLight: ++user.heroYellowCount; break;
        default: break;
    }
}

}  // namespace

PSlimeProperty PercentHelper::RandomSlime(PRandomSlimeType type) {
    // The request may carry the number of one particular slime. That slime is returned as it is,
    // without a draw and without being counted.
    if (IsSlime(PSlimeProperty(type))) return PSlimeProperty(type);
    UserManager& user = UserManager::Ins();
    const bool boosted = user.HasBoost(EBuffName::heroslimeboost);
    const std::vector<SlimeFrequency>& rows = TitleTable<SlimeFrequency>();
    std::vector<int> weights;
    for (const SlimeFrequency& row : rows) {
        const bool takesPart = row.MapID == int(user.selectMap) && Admits(type, PSlimeProperty(row.SlimeID));
        // Rows that take no part get weight 0 instead of being left out, so that the drawn index
        // also fits the table.
        weights.push_back(!takesPart ? 0 : (boosted ? row.BoostFrequency : row.Frequency));
    }
    const int drawn = Random::Source().Weighted(weights);
    // A negative index means that nothing could be drawn, for instance because no row belongs to
    // the map.
    if (drawn < 0) return PSlimeProperty::None;
    const auto kind = PSlimeProperty(rows[drawn].SlimeID);
    CountDrawn(user, kind);
    return kind;
}

bool PercentHelper::SlimeMerge(int heroCount) {
    const auto* row = FindBy(TitleTable<SlimeMergeFrequency>(), &SlimeMergeFrequency::HeroCount, heroCount);
    // A hero count without a row never merges.
    return row && Random::Range(0, kWhole) < row->Frequency;
}

PBossProperty PercentHelper::RandomBoss(const std::vector<PBossProperty>& bossList) {
    if (bossList.empty()) {
        Log::Error("RandomBoss Error! bossList is null or count is 0");
        return PBossProperty::None;
    }
    const float drawn = Random::Range(0.f, 100.f);
    // From round 50 on the list no longer matters, as long as it is not empty.
    if (UserManager::Ins().ingameData.Round >= kFirstBlackOnlyRound) return PBossProperty::Black;
    // The last entry gets no share of its own: of five, the first four have 25 each. It is left
    // for when it stands alone, where the loop does not run and nothing is divided by 0.
    // bossListInit puts Black last, so the other kinds come before it.
    const int sharing = Count(bossList) - 1;
    float sum = 0;
    for (int i = 0; i < sharing; ++i) {
        sum += 100.f / float(sharing);
        if (sum > drawn) return bossList[i];
    }
    return bossList.back();
}
