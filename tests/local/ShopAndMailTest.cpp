/*
 * Plays signed-in clients against the local backend's shop and mailbox, checking answer codes
 * together with what the player owns afterwards. A row priced in game currency is bought with one
 * call; a row priced in money takes two, first a receipt from StoreRecord and then its redemption.
 * Some goods wait in the mail until a claim unpacks them, so balances and item uses are read
 * between the steps. The tests use the loaded tables, except one that puts its own shop rows in
 * place before signing in.
 */
#include "local/backend/ServerCode.h"
#include "local/backend/StoreRecord.h"
#include "platform/base/Lists.h"
#include "platform/base/Time.h"
#include "platform/graphics/Sprite.h"
#include "records/Mail.h"
#include "records/Nft.h"
#include "records/ShopRules.h"
#include "support/LocalBackendTest.h"

namespace {

using namespace local;

// Written out as plain numbers, so a renumbering in the backend fails these tests; codes compared
// through .number follow the backend instead.
constexpr int kNotForSale = 600, kRowLocked = 601, kNoPayment = 602, kPaymentUsed = 603, kNoSuchMail = 610;
// ShopIDs that the loaded table must hold with the traits tested below: the value pack stays
// locked until the starter pack is bought, and the mine slot costs 100 SA.
constexpr int kStarterPack = 1, kValuePack = 2, kHundredSapphires = 10, kTicketRefill = 17, kMineSlot = 19;

class ShopBackend : public LocalBackendTest {
protected:
    static int Buy(TestClient& client, int shopId) {
        return client.Call(EServerFunction::BuyItemCurrency, {{"ShopUID", shopId}}).code;
    }
    // The store's receipt of a payment for the product of that row, made out to the player.
    static std::string Pay(TestClient& client, int shopId, const std::string& playerId) {
        std::string receipt;
        client.Edit([&](Context& context, Player&) {
            // A receipt names a product, not a shop row, so the ShopID is first turned into the
            // row's ProductID. An unknown ShopID gives null and falls back to a text.
            const ShopInfo* row = FindBy(context.tables.Rows<ShopInfo>(), &ShopInfo::ShopID, shopId);
            // value() throws if the store refuses to issue, so a test cannot go on with an empty
            // receipt by mistake.
            receipt = StoreRecord(context).Issue(playerId, row ? row->ProductID : "no product").value();
        });
        return receipt;
    }
    static int Redeem(TestClient& client, int shopId, const std::string& receipt) {
        return client.Call(EServerFunction::ShopBuySave, {{"ShopUID", shopId}, {"Receipt", receipt}}).code;
    }
    static int BuyInStore(TestClient& client, int shopId) {
        // The payment is made by the same player for the same row, so a refusal here comes from
        // the row's rules and not from the receipt.
        return Redeem(client, shopId, Pay(client, shopId, client.playerId));
    }
    static int Claim(TestClient& client, std::string_view itemId, const std::string& key = "") {
        return client.Call(EServerFunction::MailReceive, {{"ItemID", std::string(itemId)}, {"privateKey", key}}).code;
    }
};

TEST_F(ShopBackend, APurchaseWaitsInTheMailAndIsClaimedOnce) {
    TestClient& client = SignIn();
    client.SetBalance(ECurrency::SA, 100);
    ASSERT_EQ(Buy(client, kMineSlot), 0);
    EXPECT_EQ(client.Balance(ECurrency::SA), 0);
    EXPECT_EQ(client.Uses("mineslot.1"), 0);
    // The mail is known by the id of the bought package. What it holds, mineslot.1, reaches the
    // player only through this claim and cannot be claimed by its own id.
    EXPECT_EQ(Claim(client, "qv.mineslot"), 0);
    EXPECT_EQ(Claim(client, "qv.mineslot"), kNoSuchMail);
    EXPECT_EQ(Claim(client, "mineslot.1"), kNoSuchMail);
    EXPECT_EQ(client.Uses("mineslot.1"), 1);
}

TEST_F(ShopBackend, RefusalsCostNothing) {
    TestClient& client = SignIn();
    // One short of the mine slot's price of 100, so that row fails on the balance alone.
    client.SetBalance(ECurrency::SA, 99);
    constexpr int kDividendName = 22;
    // Covers unknown ids, a row that is not sold, a money row asked for through the currency call,
    // a locked row and a price that is too high.
    const std::pair<int, int> cases[] = {{999, kNotForSale},           {-1, kNotForSale},
                                         {kDividendName, kNotForSale}, {kHundredSapphires, kNotForSale},
                                         {kTicketRefill, kRowLocked},  {kMineSlot, kNotEnoughSapphires.number}};
    for (const auto& [shopId, code] : cases) EXPECT_EQ(Buy(client, shopId), code) << shopId;
    // The reverse mix-up: a valid receipt does not buy a row priced in game currency, nor does it
    // open a locked one.
    EXPECT_EQ(BuyInStore(client, kMineSlot), kNotForSale);
    EXPECT_EQ(BuyInStore(client, kValuePack), kRowLocked);
    EXPECT_EQ(client.Balance(ECurrency::SA), 99);
    EXPECT_EQ(client.Uses("qv.mineslot"), 0);
}

TEST_F(ShopBackend, StoreRowsUnlockTheirFollowUpAndSapphiresArriveAtOnce) {
    TestClient& client = SignIn();
    client.SetBalance(ECurrency::SA, 0);
    EXPECT_EQ(BuyInStore(client, kStarterPack), 0);
    EXPECT_EQ(BuyInStore(client, kStarterPack), kLimitReached.number);
    EXPECT_EQ(BuyInStore(client, kValuePack), 0);
    EXPECT_EQ(BuyInStore(client, kHundredSapphires), 0);
    // No claim comes before this purchase, so the 100 SA must have arrived with the redemption: 0
    // + 100 - 100 = 0.
    EXPECT_EQ(Buy(client, kMineSlot), 0);
    EXPECT_EQ(client.Balance(ECurrency::SA), 0);
}

// A row priced in money needs the store's receipt of this player's payment for that row's product, once.
TEST_F(ShopBackend, AStoreRowIsGrantedOnlyForAnUnusedReceiptOfThisPlayersPayment) {
    TestClient& client = SignIn();
    TestClient& other = SignIn("second player");
    client.SetBalance(ECurrency::SA, 0);
    const std::string othersReceipt = Pay(other, kHundredSapphires, other.playerId);
    // Issued before the forged attempts and redeemed after them, which shows that failed attempts
    // do not use up a genuine payment.
    const std::string receipt = Pay(client, kHundredSapphires, client.playerId);
    const std::pair<std::string, std::string> forged[] = {
        {"no receipt", ""},
        {"made up", "00000000-0000-0000-0000-000000000000"},
        {"another player's", othersReceipt},
        {"another product's", Pay(client, kHundredSapphires + 5, client.playerId)},
    };
    for (const auto& [what, text] : forged) EXPECT_EQ(Redeem(client, kHundredSapphires, text), kNoPayment) << what;
    // Leaving the parameter out altogether must be answered like an empty receipt.
    EXPECT_EQ(client.Call(EServerFunction::ShopBuySave, {{"ShopUID", kHundredSapphires}}).code, kNoPayment);
    EXPECT_EQ(client.Balance(ECurrency::SA), 0);

    EXPECT_EQ(Redeem(client, kHundredSapphires, receipt), 0);
    // The second try has its own code, and the balance stays at 100 instead of reaching 200.
    EXPECT_EQ(Redeem(client, kHundredSapphires, receipt), kPaymentUsed);
    EXPECT_EQ(client.Balance(ECurrency::SA), 100);
    // A refusal of the row's own rules leaves the receipt to be honoured later.
    const std::string early = Pay(client, kValuePack, client.playerId);
    EXPECT_EQ(Redeem(client, kValuePack, early), kRowLocked);
    EXPECT_EQ(BuyInStore(client, kStarterPack), 0);
    EXPECT_EQ(Redeem(client, kValuePack, early), 0);
    // The first player's failed attempt with this receipt has not spent it for its owner.
    EXPECT_EQ(Redeem(other, kHundredSapphires, othersReceipt), 0);
    // The store makes out no receipt to a player whom the backend does not know.
    client.Edit([](Context& context, Player&) {
        EXPECT_EQ(StoreRecord(context).Issue("nobody", "qv.sapphire100"), std::nullopt);
    });
}

TEST_F(ShopBackend, LimitsLapseAtTheStartOfTheDayThatEndsTheirPeriod) {
    std::vector<ShopInfo> rows;
    // One row for each reset kind, with the enum value as its ShopID, so int(reset) below finds
    // the matching row.
    for (const EnumMember& reset : EnumMembers<EShopReset>()) {
        rows.push_back({.ShopID = reset.value,
                        .ShopTab = PShopTab::Best,
                        .BuyCount = 1,
                        .Reset = EShopReset(reset.value),
                        .ProductID = "qv.orepile"});
    }
    SetTable(rows);
    const DateTime start = Time::UtcNow().Date();
    TestClient& client = SignIn();
    for (const ShopInfo& row : rows) ASSERT_EQ(Buy(client, row.ShopID), 0);

    // The first element names std::pair so that the list's type can be deduced. The days must
    // rise, because each skip is measured from the time already reached.
    for (const auto& [reset, days] : {std::pair{EShopReset::Day1, 1}, {EShopReset::Day7, 7}, {EShopReset::Day30, 30}}) {
        // Goes to 23:59 on the last day of the period, and the next skip goes to 00:01. For Day7
        // that is the end of day 6 after the start, then the beginning of day 7.
        Time::SkipDate(start.AddDays(days).AddMinutes(-1) - Time::UtcNow());
        EXPECT_EQ(Buy(client, int(reset)), kLimitReached.number) << days;
        Time::SkipDate(TimeSpan::FromMinutes(2));
        EXPECT_EQ(Buy(client, int(reset)), 0) << days;
    }
    // Thirty days on, a row without a reset is still used up by its one purchase.
    EXPECT_EQ(Buy(client, int(EShopReset::None)), kLimitReached.number);
}

TEST_F(ShopBackend, ADividendNeedsTheWalletKeyAndGivesOneSlime) {
    TestClient& client = SignIn();
    // A missing wallet is reported before the key matters. The refusals leave the mail in place,
    // since the right key still claims it afterwards.
    EXPECT_EQ(Claim(client, kDividendMailId, "any"), kNoWallet.number);
    client.LinkWallet();
    EXPECT_EQ(Claim(client, kDividendMailId, "wrong"), kWrongWalletKey.number);
    EXPECT_EQ(Claim(client, kDividendMailId, client.WalletKey()), 0);
    EXPECT_EQ(Claim(client, kDividendMailId, client.WalletKey()), kNoSuchMail);
    client.Edit([&](Context& context, Player&) { EXPECT_EQ(Count(Ledger(context).SerialsOf(client.wallet)), 1); });
}

TEST_F(ShopBackend, EveryShippedRowHasPicturesAndCanBeDelivered) {
    SignIn().Edit([](Context& context, Player& player) {
        for (const ShopInfo& row : context.tables.Rows<ShopInfo>()) {
            EXPECT_TRUE(Sprite::Find(row.ImageName) && Sprite::Find(row.BackGround)) << row.ShopID;
            // Grants the contents directly, past prices, locks and limits, so rows that a new
            // player could not buy are tried too. A failed catalogue lookup is caught by the same
            // check.
            EXPECT_NO_THROW(player.GrantContents(CatalogRow(context.tables, row.ProductID).Container)) << row.ShopID;
        }
    });
}

}  // namespace
