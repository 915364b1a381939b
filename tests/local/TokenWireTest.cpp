/*
 * Drives the game's own PlayFabManager against the local backend through a wallet's whole life:
 * login, linking, exchange, staking and an NFT purchase. Each step sends a request, waits for its
 * answer through Outcome and then reads what the client stored in UserManager. The steps build on
 * each other, so their order and the running token balance matter.
 */
#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "local/backend/Ledger.h"
#include "local/backend/LocalBackend.h"
#include "platform/system/Services.h"
#include "support/GameTest.h"

namespace {

// The real client over the shipped tables: both ends must agree on every parameter and answer key.
class TokenWire : public GameTest {
protected:
    // Whether the answer to the request just sent is a success.
    bool Outcome(Subject<bool>& subject) {
        // Stays empty if no answer comes while waiting, which then counts as a failure. The
        // listener is added after the request went out, so the answer must not arrive inside the
        // sending call.
        std::optional<bool> outcome;
        Object listener;
        subject.SubscribeOnce(&listener, [&](bool succeeded) { outcome = succeeded; });
        driver.Await("an answer", [&] { return outcome.has_value(); });
        return outcome.value_or(false);
    }
};

TEST_F(TokenWire, AWalletIsLinkedTradesStakesAndBuys) {
    PlayFabManager& client = PlayFabManager::Ins();
    UserManager& user = UserManager::Ins();
    user.SetPatchType(EPatchType::Internal);
    client.SetAuthType(EAuthType::GuestAuth);
    client.SetAuthKey("guest");
    client.PlayFabAuthenticate();
    ASSERT_TRUE(Outcome(client.OnLoginResult));
    client.ClientGetTitleData();
    ASSERT_TRUE(Outcome(client.OnClientGetTitleData));
    // The wallet must exist and be approved for this player's number before the client can link
    // it, so this comes after login. The cast throws if another backend is in use.
    dynamic_cast<local::LocalBackend&>(Services::Get<Backend>()).Administer([](local::Context& title) {
        local::Ledger(title).OpenWallet("0.0.7", "key", "words");
        local::Ledger(title).ApproveAttach("0.0.7", UserManager::Ins().userNumber);
    });
    client.RegisterAccountIdReq("0.0.7");
    ASSERT_TRUE(Outcome(client.OnRegisterAccountIdAck));

    // An error code, a lost connection and an unreadable answer must each reach the game as a
    // plain failure.
    for (const char* failure :
         {"fail TokenExchange code 3", "fail TokenExchange transport", "fail TokenExchange garbage"}) {
        Play({failure});
        client.TokenExchangeReq(ETokenExchangeType::OriToToken, 2, "");
        EXPECT_FALSE(Outcome(client.OnTokenExchangeAck)) << failure;
    }
    client.TokenExchangeReq(ETokenExchangeType::OriToToken, 2, "");
    EXPECT_TRUE(Outcome(client.OnTokenExchangeAck));
    // 1000 + 2: the three failed attempts have added nothing.
    EXPECT_EQ(user.VemoTokenCount, 1002);

    client.TokenStakingReq("", "words", 100, 7, user.VemoTokenCount, EStakingType::TokenIn);
    EXPECT_TRUE(Outcome(client.OnTokenStakingAck));
    EXPECT_EQ(user.StakingData.tokenCount, 100);

    client.GetNFTExchangeReq();
    EXPECT_TRUE(Outcome(client.OnGetNFTExchangeAck));
    EXPECT_EQ(user.timeLeft, TimeSpan());
    // A lower bound, because the clock runs on during the test.
    EXPECT_GT(user.sellTimeLeft, TimeSpan::FromDays(5));

    client.GetNFTSerialNumbersReq("");
    EXPECT_TRUE(Outcome(client.OnGetNFTSerialNumbersAck));
    ASSERT_THAT(user.nftSellSerialNum, testing::Contains(1));
    client.GetBuyNFTReq("key", "0.0.7", "1");
    EXPECT_TRUE(Outcome(client.OnGetBuyNFTAck));
    // This answer arrives on the same subject as the purchase, so the purchase has to be awaited
    // first.
    client.BuyNFTCheckTxReq(1);
    EXPECT_TRUE(Outcome(client.OnGetBuyNFTAck));
    // 1002 - 100 staked leaves 902, so anything lower shows that the price was paid, whatever the
    // loaded table asks.
    EXPECT_LT(user.VemoTokenCount, 902);
}

}  // namespace
