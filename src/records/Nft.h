#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/base/Record.h"
#include "platform/base/StringId.h"
#include "records/Config.h"
#include "records/Skills.h"

NAMED_ENUM(ENFTSlimeGrade, None, Normal, Rare, Unique, Legendary);
// The numbers are those of `ESlimeColor`.
NAMED_ENUM(PNFTSlimeClass, None, Fire, Ice, Light, Green, White, Purple);
NAMED_ENUM(ENFTSlimeStatType, hp, attack, speed, critical, defence);
NAMED_ENUM(ENFTList, NFTLegendaryList, NFTSellList, NFTAccountList);

struct NFTParts {
    int body = 0;
    int eye = 0;
    int mouth = 0;
    int foot = 0;
    int head = 0;
    int acc = 0;
    RECORD(NFTParts, body, eye, mouth, foot, head, acc)
};

struct NFTStats {
    int hp = 0;
    int attack = 0;
    int speed = 0;
    int defence = 0;
    int critical = 0;
    RECORD(NFTStats, hp, attack, speed, defence, critical)

    int Get(ENFTSlimeStatType type) const;
};

// `cpValue` is the `CPValue` of the slime's skill.
int CombatPower(const NFTStats& stats, int cpValue);

struct NFTProperties {
    NFTParts parts;
    // A `PNFTSlimeClass` number.
    int property = 0;
    // An `ENFTSlimeGrade` number.
    int grade = 0;
    NFTStats stats;
    int skill = 0;
    std::string birthday;
    int bonus = -1;
    // The serial number.
    int uid = -1;
    RECORD(NFTProperties, parts, property, grade, stats, skill, birthday, bonus, uid)
};

struct NFTMetaData {
    std::string name;
    std::string description;
    std::string image;
    NFTProperties properties;
    RECORD(NFTMetaData, name, description, image, properties)
};

// The row with that serial number, or null.
const NFTMetaData* FindMetaData(const std::vector<NFTMetaData>& table, int uid);

// The rows that the market offers: from number `NFTSalesStartNum` up to, but not including, `NFTSalesEndNum`, counted
// from 1 and cut to the table.
std::span<const NFTMetaData> SaleRange(const std::vector<NFTMetaData>& table, const ConstValue& constants);

// On the wire this is the bare list.
struct PSellNFTList {
    std::vector<NFTMetaData> sellNFTList;
};

// The metadata of no NFT, which an item has until it is given its own.
const std::shared_ptr<const NFTMetaData>& BlankMetaData();

// One NFT as an item of the market and the collection. The lists that hold an item share its metadata: they are
// copied, sorted and filtered whole, and the market's hold hundreds.
struct NFTData {
    int nftID = 0;
    std::string CID;
    std::shared_ptr<const NFTMetaData> metaData = BlankMetaData();
    bool isLoadDone = false;
    int price = 0;
};

struct NFTSlimeData {
    NFTMetaData NFTJsonData;
    int Level = 0;
    RECORD(NFTSlimeData, NFTJsonData, Level)

    int Cp(const SkillTable& skills) const;
};

// The flat form of one NFT.
struct NFTSlime {
    int No = 0;
    std::string Name, Description, Image;
    int Body = 0, Eye = 0, Mouth = 0, Foot = 0, Head = 0, Acc = 0;
    int Property = 0, Grade = 0;
    int HP = 0, Attack = 0, Speed = 0, Defence = 0, Critical = 0;
    int Skill = 0;
    std::string Birthday;
    int Bonus = 0;
    int Uid = 0;
    RECORD(NFTSlime, No, Name, Description, Image, Body, Eye, Mouth, Foot, Head, Acc, Property, Grade, HP, Attack,
           Speed, Defence, Critical, Skill, Birthday, Bonus, Uid)

    NFTSlimeData ToNFTSlimeDataClone() const;
};

struct NFTSlimeLevel {
    int Level = 0;
    // What it takes to get here from the level before.
    int Exp = 0;
    RECORD(NFTSlimeLevel, Level, Exp)
};

struct NFTGradeCost {
    int Grade = 0;
    int Cost = 0;
    RECORD(NFTGradeCost, Grade, Cost)
};

struct GradeStatRange {
    int Grade = 0;
    int MinHP = 0, MaxHP = 0;
    int MinATK = 0, MaxATK = 0;
    int MinSPD = 0, MaxSPD = 0;
    int MinDEF = 0, MaxDEF = 0;
    int MinCRI = 0, MaxCRI = 0;
    RECORD(GradeStatRange, Grade, MinHP, MaxHP, MinATK, MaxATK, MinSPD, MaxSPD, MinDEF, MaxDEF, MinCRI, MaxCRI)

    ENFTSlimeGrade eGrade() const;
    int GetStats(ENFTSlimeStatType type, bool isMin) const;
};

struct NFTBonus {
    int BonusID = 0;
    StringId StringID{};
    std::string Type;
    int Amount = 0;
    RECORD(NFTBonus, BonusID, StringID, Type, Amount)
};

struct NFTLegendSellList {
    int SerialNum = 0;
    RECORD(NFTLegendSellList, SerialNum)
};

// An NFT of the whole sale. The sale's record of part pictures is not kept: pictures are drawn from the part ids.
struct NFTSellAllList {
    std::string SerialNum;
    int Grade = 0;
    std::string MetaDataCID;
    RECORD(NFTSellAllList, SerialNum, Grade, MetaDataCID)
};
