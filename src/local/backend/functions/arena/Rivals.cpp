/*
 * Builds the party of a computer-played team from its table row each time it is asked for.
 */
#include "local/backend/functions/arena/Rivals.h"

#include "local/backend/functions/arena/Draws.h"
#include "local/backend/functions/arena/SlimeStore.h"
#include "platform/base/Lists.h"
#include "platform/base/Math.h"

namespace local {

ArenaPartyInfo RivalParty(TitleData& tables, const std::string& name) {
    const std::vector<ArenaRival>& rivals = tables.Rows<ArenaRival>();
    const ArenaRival* rival = FindBy(rivals, &ArenaRival::Name, name);
    ArenaPartyInfo party{.PlayFabId = name, .NickName = name};
    if (!rival) return party;

    // The row's index is the seed, so moving the row gives the rival another team. Slimes and
    // buffs share the source, so their order matters too.
    RandomSource random(rival - rivals.data());
    for (const NFTProperties& nft : DrawNfts(tables, random, rival->Grade, rival->Slimes)) {
        ArenaSlimeInfo slime = MakeSlime(nft, rival->Level);
        // Below zero, so that it never meets a player's slime with the same id.
        slime.Id = -nft.uid;
        slime.PlayFabId = name;
        slime.SkillLevel = rival->SkillLevel;
        // A slime with 250 HP after its level growth and a Strength of 80 fights with 250 / 100 *
        // 80 = 200.
        slime.Hp = RoundToInt(slime.Hp / 100.0 * rival->Strength);
        slime.Atk = RoundToInt(slime.Atk / 100.0 * rival->Strength);
        party.ArenaSlimeInfos.push_back(std::move(slime));
    }
    for (int slot = 1; slot <= std::min(rival->Buffs, kBuffSlots); ++slot) {
        party.ArenaBuffInfos.push_back(DrawBuff(tables, random, slot));
    }
    return party;
}

}  // namespace local
