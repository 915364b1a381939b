/*
 * Builds arena parties for measuring from the title data on disk. The tables are read once and
 * shared, random rows become level 1 fighters, and BuildSlimes then works on the whole party at
 * once. Pairs are found by drawing opponents until one is close enough in power.
 */
#include "driver/ArenaParties.h"

#include <cstdlib>

#include "platform/system/Files.h"
#include "records/StatBuild.h"

namespace {

template <class Row>
std::vector<Row> Table(const std::string& name) {
    // A missing file reads as an empty table. For ConstValue, at(0) then throws while the stage is
    // being built.
    return FromJsonText<std::vector<Row>>(Files::Read("assets/titledata/" + name + ".json").value_or("[]"));
}

ArenaSlimeInfo Fighter(const NFTMetaData& row, int id) {
    const NFTStats& stats = row.properties.stats;
    return {.Id = id,
            .SerialImage = row.properties.uid,
            .Level = 1,
            .Hp = stats.hp,
            .Atk = stats.attack,
            .Spd = stats.speed,
            .Def = stats.defence,
            .Cri = stats.critical,
            .SkillId = row.properties.skill,
            .SkillLevel = 1};
}

}  // namespace

const ArenaStage& TheArenaStage() {
    static const ArenaStage stage{Table<NFTMetaData>("NFTMetaData"),
                                  {Table<Skill>("Skill"), Table<SkillEffectInfo>("SkillEffectInfo"),
                                   Table<ConstValue>("ConstValue").at(0).ArenaEndTime},
                                  ArenaHpFactor(Table<ConstValue>("ConstValue"))};
    return stage;
}

ArenaPartyInfo DrawArenaParty(RandomSource& random, int firstId) {
    const ArenaStage& stage = TheArenaStage();
    ArenaPartyInfo party;
    for (int i = 0; i < ArenaPartyInfo::kMaxSlimes; ++i) {
        const auto row = size_t(random.Range(0, int(stage.metaData.size())));
        party.ArenaSlimeInfos.push_back(Fighter(stage.metaData[row], firstId + i));
    }
    BuildSlimes(party.ArenaSlimeInfos, stage.metaData, {}, 1, stage.hpFactor);
    return party;
}

// The second party's ids start at 11, clear of the first party's 1 to 5.
std::pair<ArenaPartyInfo, ArenaPartyInfo> LikeArenaParties(RandomSource& random) {
    const SkillTable& skills = TheArenaStage().tables.skills;
    ArenaPartyInfo mine = DrawArenaParty(random, 1);
    const int power = mine.CP(skills);
    for (;;) {
        ArenaPartyInfo theirs = DrawArenaParty(random, 11);
        // Multiplying avoids the rounding of an integer division. With a power of 1000, a gap of
        // 50 gives 1000 and passes, while 51 gives 1020 and draws again.
        if (std::abs(theirs.CP(skills) - power) * 20 <= power) return {mine, theirs};
    }
}
