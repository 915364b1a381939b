/*
 * Sells NFTs during sale windows that repeat on a fixed cycle, and answers what is on offer, who
 * holds what and how long a sale still runs. `CurrentSale` works out the window from the stored
 * first start and the current time, so no state changes when a sale opens or closes. Ownership and
 * balances lie in the `Ledger`; `BuyNFT` moves both, and the later check only reads them.
 */
#include "local/Secrets.h"
#include "local/backend/Call.h"
#include "local/backend/Ledger.h"
#include "local/backend/functions/Features.h"
#include "platform/base/Format.h"
#include "platform/base/Lists.h"
#include "records/Nft.h"
#include "strings/Nft.h"

namespace local {
namespace {

const ServerCode kSaleClosed{300, Str::NftSaleEnded};
const ServerCode kNotOnSale{301, Str::ServerNftNotOnSale};
const ServerCode kAlreadySold{302, Str::ServerNftAlreadySold};

// Sales and breaks take turns from the title's first start, beginning with a sale.
struct NFTSaleSchedule {
    int OpenHours = 0;
    int ClosedHours = 0;
    RECORD(NFTSaleSchedule, OpenHours, ClosedHours)
};

// The running sale or else the next one.
struct SaleWindow {
    DateTime start;
    DateTime end;
};

SaleWindow CurrentSale(Call& call) {
    const auto& schedule = call.tables.First<NFTSaleSchedule>();
    // Relies on the seed below having stored a row; `value` throws without one.
    const DateTime first = call.db.First<DateTime>("SELECT start FROM first_sale").value();
    // At least one hour, so that a schedule of zero hours does not divide by zero.
    const double cycleHours = std::max(1.0, double(schedule.OpenHours) + schedule.ClosedHours);
    // Goes back to the start of the cycle under way. With 48 hours open and 24 closed, hour 100
    // lies in the cycle from 72, whose sale runs until 120. At hour 130 that sale is over, so the
    // next line moves on to 144.
    DateTime start = first.AddHours(std::floor((call.now - first).TotalHours() / cycleHours) * cycleHours);
    if (call.now >= start.AddHours(schedule.OpenHours)) start = start.AddHours(cycleHours);
    return {start, start.AddHours(schedule.OpenHours)};
}

std::span<const NFTMetaData> OfferedNfts(Call& call) {
    return SaleRange(call.tables.Rows<NFTMetaData>(), call.tables.First<ConstValue>());
}

std::string SpanText(TimeSpan span) {
    const std::string clock = Format("{0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds());
    return span.Days() > 0 ? Format("{0}.{1}", span.Days(), clock) : clock;
}

// Rounded up, so that a wait never reads as zero.
std::string TimeUntil(Call& call, DateTime moment) {
    // A moment already past counts as zero, so `startRemain` is "00:00:00" while a sale is
    // running.
    return SpanText(TimeSpan::FromSeconds(std::ceil(std::max(0.0, (moment - call.now).TotalSeconds()))));
}

void GetNFTExchange(Call& call) {
    const SaleWindow sale = CurrentSale(call);
    call.Answer("startRemain", TimeUntil(call, sale.start));
    call.Answer("endRemain", TimeUntil(call, sale.end));
}

// Without an account id, the serials on sale. Like a real ledger, this one shows anybody what a wallet holds.
void GetNFTSerialNumbers(Call& call) {
    const auto wallet = call.Param<std::string>("accountId", "");
    const Ledger ledger(call);
    call.Answer("serialNumbers", wallet.empty() ? ledger.UnownedSerials(OfferedNfts(call)) : ledger.SerialsOf(wallet));
}

void BuyNFT(Call& call) {
    const int serial = call.Param<int>("serialNum");
    const std::string wallet = call.player.RequireWallet();
    Ledger ledger(call);
    Require(call.Param<std::string>("accountId") == wallet, kBadRequest);
    Require(ledger.Unlocks(wallet, call.Param<std::string>("privateKey")), kWrongWalletKey);
    // The start alone is enough: `CurrentSale` moves on to the next window as soon as one ends, so
    // a start that has passed means a sale is running.
    Require(call.now >= CurrentSale(call).start, kSaleClosed);

    const std::span<const NFTMetaData> offered = OfferedNfts(call);
    // Searches only the offered range, so an NFT that exists outside it is refused as not on sale.
    const NFTMetaData& nft =
        Found(FindIf(offered, [&](const NFTMetaData& row) { return row.properties.uid == serial; }), kNotOnSale);
    const NFTGradeCost& price =
        Found(FindBy(call.tables.Rows<NFTGradeCost>(), &NFTGradeCost::Grade, nft.properties.grade), kNotOnSale);
    // Granting comes before the debit, so a buyer who finds the NFT already sold is not charged.
    Require(ledger.GrantNft(wallet, serial), kAlreadySold);
    ledger.Debit(wallet, Tokens::Whole(price.Cost));
    call.Answer("result", true);
}

// "BuyNFT" has moved the tokens and the NFT already, so this only reports whether the wallet holds it.
void BuyNFTCheckTransaction(Call& call) {
    const std::string wallet = call.player.RequireWallet();
    const std::optional<int> serial = ParseInt(call.Param<std::string>("serialNum", ""));
    const Ledger ledger(call);
    // The order matters: `serial` is read only once it is known to hold a number. Text that does
    // not parse gives a false result, not an error.
    call.Answer("result", call.Param<int>("bSuccess") == 1 && serial && ledger.OwnerOf(*serial) == wallet);
    call.Answer("balance", ledger.Balance(wallet).ToDouble());
}

// A content id is the hash of the NFT's metadata.
void GetNFTCID(Call& call) {
    std::map<int, std::string> contentIds;
    for (const int serial : call.Param<std::vector<int>>("NFTList")) {
        const NFTMetaData* nft = FindMetaData(call.tables.Rows<NFTMetaData>(), serial);
        // Serials without metadata are left out of the answer. The hash covers the JSON text, so a
        // change to the metadata or to how it is written gives a new content id.
        if (nft) contentIds[serial] = HashKey("content", ToJsonText(*nft));
    }
    call.Answer("mapNFTCID", contentIds);
}

}  // namespace

void RegisterMarketFunctions(Functions& functions) {
    // Each sale window is counted from this one moment, so changing the row would shift them all.
    functions.AddTables("CREATE TABLE IF NOT EXISTS first_sale (start INTEGER NOT NULL)");
    functions.AddSeed("first sale",
                      [](Context& title) { title.db.Execute("INSERT INTO first_sale VALUES (?)", title.now); });
    functions.Add(EServerFunction::GetNFTExchange, GetNFTExchange);
    functions.Add(EServerFunction::GetNFTSerialNumbers, GetNFTSerialNumbers);
    functions.Add(EServerFunction::BuyNFT, BuyNFT);
    functions.Add(EServerFunction::BuyNFTCheckTransaction, BuyNFTCheckTransaction);
    functions.Add(EServerFunction::GetNFTCID, GetNFTCID);
}

}  // namespace local
