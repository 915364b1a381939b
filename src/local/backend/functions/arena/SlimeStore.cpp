/*
 * Keeps the slimes that a player can use, both rented ones and those that come with NFTs in the
 * wallet. A row stores only progress and rental, while All works out level and stats from the
 * tables on each read. Get searches the result of All, so it finds nothing that is not the
 * player's.
 */
#include "local/backend/functions/arena/SlimeStore.h"

#include "local/backend/Functions.h"
#include "local/backend/Ledger.h"
#include "local/backend/ServerCode.h"
#include "platform/base/Lists.h"
#include "platform/base/Math.h"
#include "records/ArenaRules.h"

namespace local {
namespace {

// Of HP and attack.
constexpr double kGrowthPerLevel = 0.02;

// One row of the slimes table; rentedAt is empty for a slime that comes with an owned NFT.
struct StoredSlime {
    int id = 0;
    int serial = 0;
    std::optional<DateTime> rentedAt;
    int exp = 0;
    int skillLevel = 0;
    int skillExp = 0;
    RECORD(StoredSlime, id, serial, rentedAt, exp, skillLevel, skillExp)
};

int LevelAt(const std::vector<NFTSlimeLevel>& levels, int64_t exp) {
    int level = 1;
    for (const NFTSlimeLevel& row : levels) {
        // Each row holds the cost of one step, not a total. With steps of 0, 100 and 150 for
        // levels 1 to 3, 120 exp pays for the first two and gives level 2. Exp beyond the last row
        // stays at its level.
        exp -= row.Exp;
        if (exp < 0) break;
        level = row.Level;
    }
    return level;
}

}  // namespace

ArenaSlimeInfo MakeSlime(const NFTProperties& nft, int level) {
    // Level 1 has the plain stats and level 11 has 1.2 times the HP and attack, so 500 HP become
    // 600.
    const double growth = 1 + kGrowthPerLevel * (level - 1);
    return {.Id = nft.uid,
            .Grade = nft.grade,
            .Serial = nft.uid,
            .SerialImage = nft.uid,
            .Level = level,
            .Hp = RoundToInt(nft.stats.hp * growth),
            .Atk = RoundToInt(nft.stats.attack * growth),
            .Spd = nft.stats.speed,
            .Def = nft.stats.defence,
            .Cri = nft.stats.critical,
            .SkillId = nft.skill,
            .SkillLevel = 1};
}

void SlimeStore::AddTables(Functions& functions) {
    // A row without a renter belongs to whoever holds the NFT, so its progress moves along with
    // the NFT. AUTOINCREMENT never gives an id out again, so an old id in a team cannot come to
    // mean another slime.
    functions.AddTables(R"(
        CREATE TABLE IF NOT EXISTS slimes (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            serial INTEGER NOT NULL,
            renter TEXT REFERENCES accounts ON DELETE CASCADE,
            rented_at INTEGER,
            exp INTEGER NOT NULL DEFAULT 0,
            skill_level INTEGER NOT NULL DEFAULT 1,
            skill_exp INTEGER NOT NULL DEFAULT 0);
        CREATE INDEX IF NOT EXISTS slimes_by_renter ON slimes (renter, serial))");
}

std::vector<ArenaSlimeInfo> SlimeStore::All() const {
    const std::vector<int> owned = Ledger(context_).SerialsOf(player_.Wallet().value_or(""));
    // An NFT gets its row when it is first looked at.
    context_.db.Execute(R"(INSERT INTO slimes (serial) SELECT value FROM json_each(?)
                           WHERE value NOT IN (SELECT serial FROM slimes WHERE renter IS NULL))",
                        owned);

    std::vector<ArenaSlimeInfo> slimes;
    for (const StoredSlime& stored : context_.db.All<StoredSlime>(
             R"(SELECT id, serial, rented_at, exp, skill_level, skill_exp FROM slimes
                WHERE renter = ? OR (renter IS NULL AND serial IN (SELECT value FROM json_each(?))) ORDER BY id)",
             player_.Id(), owned)) {
        const NFTMetaData* nft = FindMetaData(context_.tables.Rows<NFTMetaData>(), stored.serial);
        if (!nft) continue;
        ArenaSlimeInfo slime = MakeSlime(nft->properties, LevelAt(context_.tables.Rows<NFTSlimeLevel>(), stored.exp));
        // The row's id replaces the NFT's, since several rows can share one serial.
        slime.Id = stored.id;
        slime.PlayFabId = player_.Id();
        slime.Exp = stored.exp;
        slime.SkillLevel = stored.skillLevel;
        slime.SkillExp = stored.skillExp;
        slime.Rental = stored.rentedAt.has_value();
        slime.RentalDate = stored.rentedAt.value_or(DateTime());
        slimes.push_back(std::move(slime));
    }
    return slimes;
}

ArenaSlimeInfo SlimeStore::Get(int id) const {
    const std::vector<ArenaSlimeInfo> slimes = All();
    return Found(FindBy(slimes, &ArenaSlimeInfo::Id, id), kNotOwned);
}

bool SlimeStore::HasExpired(const ArenaSlimeInfo& slime) const {
    // A rental is over at the very moment of its end, and an owned slime never expires.
    return slime.Rental && context_.now >= RentalEnd(slime);
}

void SlimeStore::Save(const ArenaSlimeInfo& slime) {
    // Level and stats are not written, because they follow from exp. The id alone picks the row,
    // so the slime should come from Get or All.
    context_.db.Execute("UPDATE slimes SET exp = ?, skill_level = ?, skill_exp = ?, rented_at = ? WHERE id = ?",
                        slime.Exp, slime.SkillLevel, slime.SkillExp,
                        slime.Rental ? std::optional(slime.RentalDate) : std::nullopt, slime.Id);
}

void SlimeStore::Rent(int serial) {
    // Exp and skill start from the column defaults, whatever progress other rows with this serial
    // have.
    context_.db.Execute("INSERT INTO slimes (serial, renter, rented_at) VALUES (?, ?, ?)", serial, player_.Id(),
                        context_.now);
}

void SlimeStore::Discharge(int id) {
    // An owned NFT's row has no renter, which equals nothing in SQL, so it cannot be deleted here.
    Require(context_.db.Execute("DELETE FROM slimes WHERE id = ? AND renter = ?", id, player_.Id()) > 0, kNotOwned);
}

}  // namespace local
