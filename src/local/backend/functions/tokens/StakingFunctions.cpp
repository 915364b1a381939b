/*
 * Locks a player's tokens for a chosen period and gives them back afterwards. TokenStaking loads
 * the player's one staking record, passes it to Stake or TakeBack, and saves the record that they
 * return. The ledger keeps the held tokens under the player's ID, so record and hold have to
 * change together.
 */
#include "local/Secrets.h"
#include "local/backend/Call.h"
#include "local/backend/Ledger.h"
#include "local/backend/functions/Features.h"
#include "records/Tokens.h"

namespace local {
namespace {

const ServerCode kAlreadyStaking{210, Str::ServerAlreadyStaking};
const ServerCode kNothingStaked{211, Str::ServerNothingStaked};

constexpr char kStakingKey[] = "StakingData";
constexpr int kTransactionIdBytes = 12;

// Count and period are looked up separately, so they combine freely: with counts 100 and 200 and
// periods 30 and 60, all four pairs pass.
bool IsOffered(Call& call, EStakingOptionType type, int value) {
    return std::ranges::any_of(call.tables.Rows<StakingToken>(), [&](const StakingToken& option) {
        return option.optionType() == type && option.Value == value;
    });
}

PStakingData Stake(Call& call, const PStakingData& current) {
    const int count = call.Param<int>("exchangeCount");
    const int days = call.Param<int>("periodDay");
    const std::string wallet = call.player.RequireWallet();
    Require(current.tokenCount <= 0, kAlreadyStaking);
    Require(IsOffered(call, EStakingOptionType::Count, count) && IsOffered(call, EStakingOptionType::Period, days),
            kBadCount);
    Ledger ledger(call);
    // Either secret is enough. Both default to empty text, so a request may carry just one of
    // them.
    Require(ledger.Unlocks(wallet, call.Param<std::string>("privateKey", "")) ||
                ledger.Unlocks(wallet, call.Param<std::string>("mnemonic", "")),
            kWrongWalletKey);
    ledger.Hold(wallet, Tokens::Whole(count), call.player.Id());
    // The values fill the record's fields by position, so their order must follow its declaration.
    return {count, days, call.now, RandomHex(kTransactionIdBytes)};
}

// The tokens go back to the wallet that staked them, whichever is linked by now.
PStakingData TakeBack(Call& call, const PStakingData& current) {
    Require(current.tokenCount > 0, kNothingStaked);
    // The end itself counts as over: a request at exactly EndDate() is accepted.
    Require(call.now >= current.EndDate(), kTooEarly);
    Ledger(call).Release(call.player.Id());
    return {};
}

void TokenStaking(Call& call) {
    // Any type other than TokenIn is handled as taking back.
    const bool isStake = call.Param<EStakingType>("StakingType") == EStakingType::TokenIn;
    const auto before = call.player.Data<PStakingData>(kStakingKey);
    const PStakingData after = isStake ? Stake(call, before) : TakeBack(call, before);
    call.player.SetData(kStakingKey, after);
    call.Answer("UserInfo", call.player.UserInfo());
    call.Answer("StakingData", after);
    // This is the balance of the wallet linked now, which need not be the one that the tokens went
    // back to.
    call.Answer("TokenBalance", Ledger(call).Balance(call.player.Wallet().value_or("")).ToDouble());
}

}  // namespace

void RegisterStakingFunctions(Functions& functions) {
    functions.Add(EServerFunction::TokenStaking, TokenStaking);
}

}  // namespace local
