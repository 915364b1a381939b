/*
 * Swaps a player's OR and SS balances for wallet tokens and back, and reports balances and daily
 * totals. TokenExchange checks the request, takes the payment in the helper for its direction, and
 * only then credits the other side. Buying tokens also counts against a total for the day, shared
 * by all players and kept for each direction in exchange_totals. Some limits are checked after a
 * balance has changed, so a refusal has to undo the whole request.
 */
#include "local/backend/Call.h"
#include "local/backend/Ledger.h"
#include "local/backend/functions/Features.h"
#include "platform/base/Lists.h"
#include "records/Nft.h"
#include "records/Tokens.h"
#include "strings/Exchange.h"

namespace local {
namespace {

const ServerCode kExchangeClosed{200, Str::ServerExchangeClosed};
const ServerCode kSlimeStoneCapReached{201, Str::SlimeStoneCapReached};
// On this code the client reads the user info again, and so learns when the cool-down began.
const ServerCode kCoolingDown{-83, Str::ExchangeCoolDown};

constexpr int kTransferSucceeded = 200;

// What all players together have turned into tokens today.
int DailyTotal(Call& call, ETokenExchangeType direction) {
    // No row yet means that nobody has exchanged in this direction today.
    return call.db
        .First<int>("SELECT tokens FROM exchange_totals WHERE day = ? AND direction = ?", call.now.Date(), direction)
        .value_or(0);
}

void AddToDailyTotal(Call& call, ETokenExchangeType direction, int count, int cap, const ServerCode& overCap) {
    // The sum is made in 64 bits, so a huge count cannot wrap round and slip under the cap. With
    // 40 stored and a cap of 50, a count of 10 gives 50 and passes, while 11 is refused.
    const int64_t total = int64_t(DailyTotal(call, direction)) + count;
    Require(total <= cap, overCap);
    call.db.Execute("INSERT OR REPLACE INTO exchange_totals VALUES (?, ?, ?)", call.now.Date(), direction, total);
}

// The best grade among the wallet's slimes picks the row; how many there are does not matter.
// Serials without metadata are skipped, and a wallet without slimes is looked up as grade 0. A
// missing row allows 0, which refuses any positive count.
int DailyAllowance(Call& call, const std::string& wallet) {
    int bestGrade = 0;
    for (const int serial : Ledger(call).SerialsOf(wallet)) {
        const NFTMetaData* nft = FindMetaData(call.tables.Rows<NFTMetaData>(), serial);
        if (nft) bestGrade = std::max(bestGrade, nft->properties.grade);
    }
    const auto* row = FindBy(call.tables.Rows<ExchangeTokenCount>(), &ExchangeTokenCount::Grade, bestGrade);
    return row ? row->Count : 0;
}

void PayDarazadezu(Call& call, const std::string& wallet, int count) {
    PUserInfo info = call.player.UserInfo();
    Require(call.now >= ExchangeCoolDownEnd(info), kCoolingDown);
    Require(int64_t(info.exchangeTokenCount) + count <= DailyAllowance(call, wallet), kDailyLimitReached);
    AddToDailyTotal(call, ETokenExchangeType::OriToToken, count, call.tables.First<ConstValue>().ExchangeDailyMaxCount,
                    kDailyLimitReached);
    call.player.Spend(ECurrency::OR, int64_t(count) * call.tables.First<TokenInfo>().Price());
    // The next exchange is checked against this count, so it has to be saved together with the
    // payment.
    info.exchangeTokenCount += count;
    info.tokenExchangeTime = call.now;
    call.player.SetUserInfo(info);
}

void PaySlimeStones(Call& call, int count) {
    call.player.Spend(ECurrency::SS, count);
    AddToDailyTotal(call, ETokenExchangeType::SlimeStoneToToken, count,
                    call.tables.First<ConstValue>().RouletteMaxReward, kSlimeStoneCapReached);
}

void PayTokens(Call& call, const std::string& wallet, int count) {
    // Both ways of selling tokens pass through here, so neither debits a wallet before its key has
    // been checked.
    Require(Ledger(call).Unlocks(wallet, call.Param<std::string>("privateKey")), kWrongWalletKey);
    Ledger(call).Debit(wallet, Tokens::Whole(count));
}

void TokenExchange(Call& call) {
    const auto direction = call.Param<ETokenExchangeType>("TokenExchangeType");
    const int count = call.Param<int>("ExchangeCount");
    const std::string wallet = call.player.RequireWallet();
    // The limits further down are upper ones, which a negative count would pass, so it has to stop
    // here.
    Require(count > 0, kBadCount);
    Require(!IsExchangeClosed(call.now), kExchangeClosed);

    Ledger ledger(call);
    switch (direction) {
        case ETokenExchangeType::OriToToken:
            PayDarazadezu(call, wallet, count);
            ledger.Credit(wallet, Tokens::Whole(count));
            break;
        case ETokenExchangeType::SlimeStoneToToken:
            PaySlimeStones(call, count);
            ledger.Credit(wallet, Tokens::Whole(count));
            break;
        case ETokenExchangeType::TokenToOri:
            PayTokens(call, wallet, count);
            // Selling uses Yield() where buying uses Price(). The product is 64 bits wide, as it
            // may exceed an int.
            call.player.Earn(ECurrency::OR, int64_t(count) * call.tables.First<TokenInfo>().Yield());
            break;
        case ETokenExchangeType::TokenToSlimeStone:
            PayTokens(call, wallet, count);
            call.player.Earn(ECurrency::SS, count);
            break;
        case ETokenExchangeType::None: Refuse(kBadRequest);
    }
    // Read after the switch, so the client sees the balances that the exchange left behind.
    call.Answer("Darazadezu", call.player.Balance(ECurrency::OR));
    call.Answer("TokenSuccess", kTransferSucceeded);
    call.Answer("TokenBalance", ledger.Balance(wallet).ToDouble());
    call.Answer("UserInfo", call.player.UserInfo());
    call.Answer("SlimeStone", call.player.Balance(ECurrency::SS));
}

void GetExchangeCount(Call& call) {
    call.Answer("DailyTotalOriCount", DailyTotal(call, ETokenExchangeType::OriToToken));
    call.Answer("DailyTotalSlimeStoneCount", DailyTotal(call, ETokenExchangeType::SlimeStoneToToken));
}

// Some screens ask without looking for a wallet first, which is not worth an error popup.
void GetTokenBalance(Call& call) {
    call.Answer("TokenBalance", Ledger(call).Balance(call.player.Wallet().value_or("")).ToDouble());
}

// The ledger settles a transfer inside its exchange, so checking one only takes it off the pending lists.
void TokenTransactionCheck(Call& call) {
    const auto transaction = call.Param<std::string>("TrasactionID");
    PUserInfo info = call.player.UserInfo();
    // An ID that is in neither list changes nothing, so asking twice about the same transaction
    // gives the same answer.
    std::erase(info.bequestTransactions, transaction);
    std::erase(info.recvTransactions, transaction);
    call.player.SetUserInfo(info);
    call.Answer("UserInfo", info);
}

}  // namespace

void RegisterExchangeFunctions(Functions& functions) {
    // The primary key lets INSERT OR REPLACE overwrite the running total. A new day has no row,
    // which is what starts the total at 0 again.
    functions.AddTables(R"(
        CREATE TABLE IF NOT EXISTS exchange_totals (
            day INTEGER NOT NULL,
            direction INTEGER NOT NULL,
            tokens INTEGER NOT NULL,
            PRIMARY KEY (day, direction)))");
    functions.Add(EServerFunction::TokenExchange, TokenExchange);
    functions.Add(EServerFunction::GetExchangeCount, GetExchangeCount);
    functions.Add(EServerFunction::GetTokenBalance, GetTokenBalance);
    functions.Add(EServerFunction::TokenTransactionCheck, TokenTransactionCheck);
}

}  // namespace local
