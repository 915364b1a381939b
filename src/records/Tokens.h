#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Record.h"
#include "records/Account.h"

NAMED_ENUM(EStakingOptionType, Error, Count, Period);
NAMED_ENUM(EStakingType, TokenIn = 1, TokenOut);
NAMED_ENUM(ETokenExchangeType, None, OriToToken, TokenToOri, SlimeStoneToToken, TokenToSlimeStone);

struct PStakingData {
    int tokenCount = 0;
    int periodDay = 0;
    DateTime stakingStartDate = LongAgo();
    std::string transactionId;
    RECORD(PStakingData, tokenCount, periodDay, stakingStartDate, transactionId)

    void InitData() { *this = {}; }
    DateTime EndDate() const { return stakingStartDate.AddDays(periodDay); }
};

// One option of the staking screen: a token count or a number of days.
struct StakingToken {
    int Index = 0;
    int Type = 0;
    int Value = 0;
    // Attack bonuses in tenths of a percent.
    float InfiPower = 0;
    float ArenaPower = 0;
    RECORD(StakingToken, Index, Type, Value, InfiPower, ArenaPower)

    float InfiPercent() const { return InfiPower / 10; }
    float ArenaPercent() const { return ArenaPower / 10; }
    EStakingOptionType optionType() const {
        return EnumFromInt<EStakingOptionType>(Type).value_or(EStakingOptionType::Error);
    }
};

struct TokenInfo {
    // Darazadezu for one token.
    int64_t ExchangeRatio = 0;
    // Percent added to the price of a token bought with Darazadezu.
    int Tax = 0;
    RECORD(TokenInfo, ExchangeRatio, Tax)

    // The Darazadezu that one token sells for.
    int Yield() const;
    // The Darazadezu that one token costs: the ratio plus the tax, whose halves round to even.
    int Price() const;
};

// The exchange rests from 11:55 and from 23:45 UTC until the full hour.
bool IsExchangeClosed(DateTime utc);
// From then on the player may exchange Darazadezu for tokens again.
DateTime ExchangeCoolDownEnd(const PUserInfo& info);

// How many tokens a day Darazadezu may yield, by the best NFT grade held.
struct ExchangeTokenCount {
    int Grade = 0;
    int Count = 0;
    RECORD(ExchangeTokenCount, Grade, Count)
};

// A row of the token-link popup.
struct WalletLink {
    std::string Title;
    std::string URL;
    RECORD(WalletLink, Title, URL)
};

// Never made from backend data, logged or stored.
struct PTokenInfo {
    std::string privateKey;
    std::string encryptedKey;
    std::string accountID;
    RECORD(PTokenInfo, privateKey, encryptedKey, accountID)
};
