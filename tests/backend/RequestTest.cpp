/*
 * Checks how the client treats answers that are broken, incomplete or refused, and how much of the
 * player state survives them. The tests send a request, feed a raw or typed answer to the fake
 * backend and then look at the subject, the popups and the stored values. An unreadable cloud
 * function answer or inventory changes nothing, while user data is stored key by key.
 */
#include "backend/ClientTest.h"
#include "strings/Backend.h"
#include "strings/Common.h"

namespace {

using RequestTest = ClientTest;

TEST_F(RequestTest, AnUnreadableAnswerIsAFailureThatStoresNothing) {
    const auto envelope = [](const std::string& text) { return R"({"Result":{"FunctionResult":)" + text + "}}"; };
    // Places a readable currency ahead of the bad key. If values were stored while reading, the 5
    // would remain after the failure.
    const auto afterGoodKey = [&](const std::string& key, const std::string& value) {
        return envelope(R"({"ErrorCode":0,"values":{"Darazadezu":"5",")" + key + R"(":")" + value + R"("}})");
    };
    Hear(client.OnTokenExchangeAck);
    // The last number is well-formed but does not fit into 32 bits, where the largest signed value
    // is 2147483647.
    for (const std::string& answer :
         {std::string("<html>"), std::string("{}"), std::string("[]"), envelope("null"), envelope("[0]"),
          envelope("{}"), envelope(R"({"ErrorCode":0,"values":3})"), afterGoodKey("UserInfo", "{broken"),
          afterGoodKey("UserInfo", "[]"), afterGoodKey("TokenBalance", "many"),
          afterGoodKey("SlimeStone", "99999999999")}) {
        SCOPED_TRACE(answer);
        client.TokenExchangeReq(ETokenExchangeType::OriToToken, 1, "");
        backend.Reply(answer);
        EXPECT_THAT(heard, ElementsAre("false"));
        EXPECT_THAT(Messages(), ElementsAre(testing::StartsWith(Tr(Str::UnreadableAnswer))));
        EXPECT_THAT(user.virtualCurrencyInfos, IsEmpty());
        Clear();
    }
}

TEST_F(RequestTest, AbsentAndNullKeysLeaveTheState) {
    user.userInfo.nickName = "Bo";
    user.VemoTokenCount = 4;
    client.TokenExchangeReq(ETokenExchangeType::OriToToken, 1, "");
    // A null text and a missing value both mean no change, so the name and the 4 tokens stay,
    // while the currency beside them is stored.
    backend.Return(
        {{"UserInfo", "null"}, {"TokenBalance", std::nullopt}, {"Darazadezu", "120"}, {"TokenSuccess", "500"}});
    EXPECT_EQ(user.userNickName(), "Bo");
    EXPECT_EQ(user.VemoTokenCount, 4);
    EXPECT_EQ(user.GetVirualCurrencyByType(ECurrency::OR), 120);
    EXPECT_TRUE(WasLogged("[Serious!!] TokenError!"));
}

TEST_F(RequestTest, AResultThatIsTooLargeIsOnlyLogged) {
    Hear(client.OnLoginCheckAck);
    client.LoginCheckReq();
    // No deviceIdentifier is set in this test, so the parameter reads as null.
    EXPECT_TRUE(backend.Body()["FunctionParameter"]["DeviceId"].IsNull());
    backend.Succeed(op::ExecuteFunction::Result{.FunctionResultTooLarge = true});
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_TRUE(WasLogged("exceed the limit"));
}

TEST_F(RequestTest, AServerCodeShowsTheTextOfItsRow) {
    // With a row for the code, its text takes the place of the plain word Error.
    SetTable<ServerErrorCode>({{7, Str::ServerMaintenance}});
    client._OnError(7);
    EXPECT_THAT(Messages(), ElementsAre(Tr(Str::ServerMaintenance) + "\n(Error code : 7)"));
}

TEST_F(RequestTest, ABanNamesItsLastReasonAndLeadsToTheSupportMail) {
    // Other has no entries and is passed over, so Cheat is the last reason that counts, with the
    // last entry of its list. An entry that is no timestamp is shown as it is.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Spam":["2026-01-01"],"Cheat":["x","2026-03-04T17:05:06Z"],"Other":[]})",
         "Cheat\nDate: Mar 04, 2026 05:05:06(UTC+0)"},
        {R"({"Cheat":["Indefinite"]})", "Cheat\nDate: Indefinite"},
        {"null", "\nDate: "}};
    for (const auto& [details, message] : cases) {
        // The opened addresses add up over the cases, so the count is compared with the one
        // before.
        const size_t opened = Application::OpenedUrls().size();
        client.GetUserInventory();
        backend.Fail(BackendErrorCode::AccountBanned, Json::Parse(details));
        EXPECT_THAT(Messages(), ElementsAre("Ban!\nReason: " + message));
        PressYes();
        EXPECT_EQ(Application::OpenedUrls().size(), opened + 1);
    }
    EXPECT_THAT(Application::OpenedUrls().back(),
                testing::AllOf(testing::HasSubstr("?subject=Bloopland%20support%20email&body=Please%20fill"),
                               testing::HasSubstr("%0AUser%20Unique%20Number%3A%20P1%0A")));
}

TEST_F(RequestTest, UserDataIsStoredKeyByKey) {
    user.StakingData.tokenCount = 5;
    user.logUseData.isFirstPurchaseSave = true;
    Hear(client.OnGetUserTitleData);
    client.GetUserTitleData();
    EXPECT_EQ(backend.Body().Dump(), R"({"PlayFabId":"P1","Keys":[]})");
    // StakingData has a readable tokenCount of 1 but an unreadable periodDay, so the whole record
    // is dropped and the 5 stays. The null record changes nothing either, and the subject still
    // hears true.
    backend.Succeed(op::NamedValues{{{{"UserInfo", R"({"nickName":"Bo"})"},
                                      {"ShopBuyList", R"({"shopBuyDatas":[{"ShopUID":3}]})"},
                                      {"StakingData", R"({"tokenCount":1,"periodDay":"soon"})"},
                                      {"LogUseData", "null"},
                                      {"Other", "1"}}}});
    EXPECT_THAT(heard, ElementsAre("true"));
    EXPECT_EQ(user.userNickName(), "Bo");
    EXPECT_EQ(user.shopBuyList.shopBuyDatas.size(), 1u);
    EXPECT_EQ(user.StakingData.tokenCount, 5);
    EXPECT_TRUE(user.logUseData.isFirstPurchaseSave);
}

TEST_F(RequestTest, TheInventoryIsReplacedWholeOrNotAtAll) {
    user.SetVirualCurrencyByType(ECurrency::SS, 3);
    Hear(client.OnGetInventoryInfo);
    client.GetUserInventory();
    // The 3 of SS disappears, because the new balances replace the old ones instead of being
    // merged into them.
    backend.Succeed(op::GetUserInventory::Result{{{.ItemId = "ticket.1", .RemainingUses = 4}}, {{"OR", 8}}});
    client.GetUserInventory();
    // The empty inventory in this answer is readable, but the bad balance rejects both, so the 4
    // tickets stay.
    backend.Reply(R"({"Result":{"Inventory":[],"VirtualCurrency":{"OR":"x"}}})");
    EXPECT_THAT(heard, ElementsAre("true", "false after popup"));
    EXPECT_EQ(user.TicketCount(), 4);
    EXPECT_THAT(user.virtualCurrencyInfos, ElementsAre(testing::Pair("OR", 8)));
}

TEST_F(RequestTest, TheNewsIsAnEmptyListAfterAFailure) {
    const std::vector<TitleNewsItem> news{{"1", "Hello"}};
    Hear(client.OnReadTitleNews);
    client.ReadTitleNews();
    backend.Succeed(op::GetTitleNews::Result{news});
    client.ReadTitleNews();
    backend.Fail();
    EXPECT_THAT(heard, ElementsAre(ToJsonText(news), "[] after popup"));
}

}  // namespace
