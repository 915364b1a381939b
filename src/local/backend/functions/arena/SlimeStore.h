#pragma once

#include <vector>

#include "local/backend/Player.h"
#include "records/ArenaSlimeInfo.h"

namespace local {

// A slime that looks like the NFT and has its stats, grown to that level.
ArenaSlimeInfo MakeSlime(const NFTProperties& nft, int level);

// One player's slimes: the NFTs of the linked wallet and the rented ones. What an NFT has learnt stays with the NFT.
class SlimeStore {
public:
    static void AddTables(Functions& functions);

    SlimeStore(const Context& context, std::string playerId) : context_(context), player_(context, playerId) {}

    // Oldest first, rentals that have run out included.
    std::vector<ArenaSlimeInfo> All() const;
    // Refuses a slime that the player does not have.
    ArenaSlimeInfo Get(int id) const;
    bool HasExpired(const ArenaSlimeInfo& slime) const;

    // Keeps `Exp`, `SkillLevel`, `SkillExp` and `RentalDate`; the level and the stats follow from the EXP.
    void Save(const ArenaSlimeInfo& slime);
    // Lends a copy of the NFT, whoever owns that.
    void Rent(int serial);
    void Discharge(int id);

private:
    Context context_;
    Player player_;
};

}  // namespace local
