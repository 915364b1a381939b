#pragma once

#include <string>
#include <vector>

#include "platform/base/Record.h"
#include "records/Inventory.h"

// The numbers are those of `ENFTSlimeStatType`.
NAMED_ENUM(EBuffType, HP, ATK, SPD, CRI, DEF);
// `Bonus` serves every colour; the other numbers are those of `ESlimeColor`.
NAMED_ENUM(EBuffColor, Bonus, Red, Blue, Yellow, Green, White, Puple);

struct ArenaBuffInfo {
    std::string PlayFabId;
    std::string NickName;
    // Counted from 1.
    int Slot = 0;
    EBuffType BuffType = EBuffType::HP;
    EBuffColor Color = EBuffColor::Bonus;
    // Tenths of a percent.
    int BuffValue = 0;
    bool Lock = false;
    DateTime UpdateDate;
    RECORD(ArenaBuffInfo, PlayFabId, NickName, Slot, BuffType, Color, BuffValue, Lock, UpdateDate)
};

// The percent by which the buffs raise one stat of the slimes of one colour.
inline float BuffPercent(const std::vector<ArenaBuffInfo>& buffs, EBuffColor color, EBuffType type) {
    int64_t tenths = 0;
    for (const ArenaBuffInfo& buff : buffs) {
        if (buff.BuffType == type && (buff.Color == color || buff.Color == EBuffColor::Bonus)) tenths += buff.BuffValue;
    }
    return float(tenths) / 10;
}

// The fee for opening one more slot.
struct ArenaBuffOpen {
    int OpenCount = 0;
    ECurrency CurrencyType = ECurrency::OR;
    int BuffOpenFee = 0;
    RECORD(ArenaBuffOpen, OpenCount, CurrencyType, BuffOpenFee)
};

// The fee for drawing the unlocked slots again.
struct ArenaBuffLock {
    int LockCount = 0;
    ECurrency CurrencyType = ECurrency::OR;
    int BuffRestoreFee = 0;
    RECORD(ArenaBuffLock, LockCount, CurrencyType, BuffRestoreFee)
};
