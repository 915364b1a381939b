/*
 * Draws random NFTs and buffs from the game's tables. The caller hands in the random source, so a
 * fixed seed gives the same result again as long as the tables and the order of the draws stay the
 * same.
 */
#include "local/backend/functions/arena/Draws.h"

#include "platform/base/Lists.h"

namespace local {

std::vector<NFTProperties> DrawNfts(TitleData& tables, RandomSource& random, int grade, int count) {
    std::vector<const NFTProperties*> pool;
    for (const NFTMetaData& row : tables.Rows<NFTMetaData>()) {
        if (row.properties.grade == grade && row.properties.skill > 0) pool.push_back(&row.properties);
    }
    std::vector<NFTProperties> drawn;
    while (Count(drawn) < count && !pool.empty()) {
        const auto pick = pool.begin() + random.Range(0, Count(pool));
        drawn.push_back(**pick);
        // A pick leaves the pool, so no row is drawn twice.
        pool.erase(pick);
    }
    return drawn;
}

ArenaBuffInfo DrawBuff(TitleData& tables, RandomSource& random, int slot) {
    const std::vector<ArenaBuffOdds>& odds = tables.Rows<ArenaBuffOdds>();
    std::vector<int> weights;
    for (const ArenaBuffOdds& row : odds) weights.push_back(row.Weight);

    ArenaBuffInfo buff{.Slot = slot};
    buff.BuffType = EBuffType(random.Range(int(EBuffType::HP), int(EBuffType::DEF) + 1));
    if (!IsBonusSlot(slot)) buff.Color = EBuffColor(random.Range(int(EBuffColor::Red), int(EBuffColor::Puple) + 1));
    // The weights follow the row order, so the drawn index also finds the row.
    buff.BuffValue = odds.at(random.Weighted(weights)).BuffValue;
    return buff;
}

}  // namespace local
