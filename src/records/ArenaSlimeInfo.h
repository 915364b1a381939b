#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Record.h"
#include "records/Nft.h"

NAMED_ENUM(ESlimeColor, None, Red, Blue, Yellow, Green, White, Puple);
NAMED_ENUM(ArenaAttackType, NormalAttack, SkillAttack, Heal, Shield);

struct AttackInfo {
    ArenaAttackType attackType = ArenaAttackType::NormalAttack;
    int damage = 0;
    int skillId = 0;
    RECORD(AttackInfo, attackType, damage, skillId)
};

// What one battle counts for one slime.
struct BattleData {
    bool isDie = false;
    int endHP = 0;
    int hitDamage = 0;
    int hurtDamage = 0;
    int healDamage = 0;
    int shieldDamage = 0;
    std::vector<AttackInfo> attackInfos;
    RECORD(BattleData, isDie, endHP, hitDamage, hurtDamage, healDamage, shieldDamage, attackInfos)
};

// A slime as it fights. Copies share their `battleData`, so a fighter's counts reach the party that is reported.
struct ArenaSlimeInfo {
    static constexpr int kRentalDays = 7;
    static constexpr int kTopLevel = 30;

    int Id = 0;
    // Filled on the device, like `slimeColor`, from the metadata row of `SerialImage`.
    NFTParts parts;
    int Grade = 0;
    int slimeColor = 0;
    std::string PlayFabId;
    int Serial = 0;
    int SerialImage = 0;
    int Level = 0;
    // The running total.
    int Exp = 0;
    int Hp = 0;
    int Atk = 0;
    int Spd = 0;
    int Def = 0;
    int Cri = 0;
    int SkillId = 0;
    int SkillLevel = 0;
    int SkillExp = 0;
    bool Rental = false;
    DateTime RentalDate;
    std::shared_ptr<BattleData> battleData = std::make_shared<BattleData>();
    RECORD(ArenaSlimeInfo, Id, parts, Grade, slimeColor, PlayFabId, Serial, SerialImage, Level, Exp, Hp, Atk, Spd, Def,
           Cri, SkillId, SkillLevel, SkillExp, Rental, RentalDate, battleData)

    NFTStats Stats() const { return {Hp, Atk, Spd, Def, Cri}; }
    // Combat power; 0, with a logged error, when the skill has no row.
    int Cp(const SkillTable& skills) const;
    // A copy without the skill EXP.
    ArenaSlimeInfo Clone() const;
    // Takes `parts` and `slimeColor` from the metadata; false when it has no row for this slime.
    bool SetSlime(const std::vector<NFTMetaData>& metaData);

    // Sort keys that put the party's members first and rented slimes next; `minus` is for ascending orders.
    int CpForArenaSorting(const SkillTable& skills, const std::vector<ArenaSlimeInfo>& party, bool minus) const;
    int LevelForArenaSorting(const std::vector<ArenaSlimeInfo>& party, bool minus) const;
    int GradeForArenaSorting(const std::vector<ArenaSlimeInfo>& party, bool minus) const;
};
