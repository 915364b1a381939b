/*
 * Derives values from NFT rows: combat power, stat bounds, the slice on sale and the nested form
 * of a flat row. `FindMetaData` and `SaleRange` point into the caller's table, which must outlive
 * their results and stay unchanged meanwhile.
 */
#include "records/Nft.h"

#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"

int NFTStats::Get(ENFTSlimeStatType type) const {
    switch (type) {
        case ENFTSlimeStatType::hp: return hp;
        case ENFTSlimeStatType::attack: return attack;
        case ENFTSlimeStatType::speed: return speed;
        case ENFTSlimeStatType::critical: return critical;
        case ENFTSlimeStatType::defence: return defence;
    }
    return 0;
}

int CombatPower(const NFTStats& stats, int cpValue) {
    const float endurance = float(stats.speed) * 0.2f + float(stats.hp) + float(stats.defence);
    const float strike = float(stats.critical) * 0.01f * (float(stats.attack) * 1.6f) + float(stats.attack);
    // With hp 100, attack 50, speed 50, defence 40, critical 10 and `cpValue` 20, endurance is
    // 150, strike is 58 and the result is 1.2 * 8700 = 10440.
    return RoundToInt((float(cpValue) / 100 + 1) * (endurance * strike));
}

const std::shared_ptr<const NFTMetaData>& BlankMetaData() {
    // Built on the first call and shared from then on; being const, it cannot be changed through
    // one of its holders.
    static const auto blank = std::make_shared<const NFTMetaData>();
    return blank;
}

const NFTMetaData* FindMetaData(const std::vector<NFTMetaData>& table, int uid) {
    return FindIf(table, [&](const NFTMetaData& row) { return row.properties.uid == uid; });
}

std::span<const NFTMetaData> SaleRange(const std::vector<NFTMetaData>& table, const ConstValue& constants) {
    const int first = std::clamp(constants.NFTSalesStartNum, 1, Count(table) + 1);
    // Clamping to `first` keeps the length from going negative when the numbers are reversed. With
    // 100 rows, 11 and 21 give offset 10 and length 10, numbers 11 to 20.
    const int end = std::clamp(constants.NFTSalesEndNum, first, Count(table) + 1);
    return std::span(table).subspan(first - 1, end - first);
}

int NFTSlimeData::Cp(const SkillTable& skills) const {
    if (const Skill* skill = FindBy(skills, &Skill::SkillID, NFTJsonData.properties.skill)) {
        return CombatPower(NFTJsonData.properties.stats, skill->CPValue);
    }
    Log::Error("nftdta or nftskill is null");
    return 0;
}

NFTSlimeData NFTSlime::ToNFTSlimeDataClone() const {
    const NFTParts parts{Body, Eye, Mouth, Foot, Head, Acc};
    // Filled by position, so the order must follow `NFTStats`, where defence precedes critical,
    // unlike in `ENFTSlimeStatType`.
    const NFTStats stats{HP, Attack, Speed, Defence, Critical};
    return {{Name, Description, Image, {parts, Property, Grade, stats, Skill, Birthday, Bonus, Uid}}};
}

ENFTSlimeGrade GradeStatRange::eGrade() const {
    // A number outside the enum counts as `None`.
    return EnumFromInt<ENFTSlimeGrade>(Grade).value_or(ENFTSlimeGrade::None);
}

int GradeStatRange::GetStats(ENFTSlimeStatType type, bool isMin) const {
    const NFTStats lowest{MinHP, MinATK, MinSPD, MinDEF, MinCRI};
    const NFTStats highest{MaxHP, MaxATK, MaxSPD, MaxDEF, MaxCRI};
    return (isMin ? lowest : highest).Get(type);
}
