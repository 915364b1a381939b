/*
 * Runs the client's cloud function requests through one common check, with a table row per call.
 * Check sends the request three times: the backend first answers without values, then refuses with
 * code 7, then fails. After each answer it compares the popups and what the subject hears with the
 * row, looks at the log, and clears everything for the next round. The constructor sets player
 * values that come back in the expected parameters, so changing one there means changing the rows
 * that contain it.
 */
#include "backend/ClientTest.h"

namespace {

// What the subject hears, and whether the popup is open by then.
struct Outcomes {
    // An empty text means that the subject hears nothing. Several values would be joined by
    // commas, so a subject that publishes twice fails the comparison.
    std::string success, refusal, error;
};

// The popup opens before the subject publishes, so a listener that reacts to the false finds the
// dialog already open.
const Outcomes kPopupFirst{"true", "false after popup", "false after popup"};
// A refusal publishes before its popup opens; a failed request opens the popup first.
const Outcomes kRefusalFirst{"true", "false", "false after popup"};
// Success hangs on a value in the answer, so the empty answer that Check gives yields false, and
// without a popup.
const Outcomes kResultKey{"false", "false after popup", "false after popup"};
// The subject in the row hears nothing, whichever of the three answers arrives.
const Outcomes kSilent{};

struct Call {
    std::string function;
    std::function<void(PlayFabManager&)> send;
    // The members of the expected JSON object without its braces. Both sides are compared as
    // dumped JSON, so line breaks between members don't count, but "12" and 12 differ.
    std::string parameters;
    // The name in a refusal's log line; empty where the code is not looked at.
    std::string handler;
    Outcomes outcomes;
};

// The two parameter packs are deduced separately, so an argument may have another type than the
// request takes, such as the literal "Bo" for a name, and is converted at the call. The lambda
// holds copies, which lets Check send the same request three times.
template <class... Parameters, class... Args>
auto Req(void (PlayFabManager::*request)(Parameters...), Args... args) {
    return [=](PlayFabManager& client) { (client.*request)(args...); };
}

class CloudFunctionTableTest : public ClientTest {
protected:
    using P = PlayFabManager;

    CloudFunctionTableTest() {
        user.SetPatchType(EPatchType::Beta);
        user.deviceIdentifier = "dev";
        user.walletAccountID = "0.0.7";
        user.md5GameStart = "s";
        user.md5GameEnd = "e";
        user.md5Version = "v";
        // Blue is expected as MapID 444 in the GameStart row.
        user.selectMap = PInfinityMap::Blue;
        // One boost is on, which GameStart must report as HeroBoost true, with the other two
        // false.
        user.buffOnOffList = {
            {EBuffName::mineboost, false}, {EBuffName::orichalcumboost, false}, {EBuffName::heroslimeboost, true}};
        // RentSlimeReq publishes this balance on success, hence the 9 in its row.
        user.SetVirualCurrencyByType(ECurrency::SS, 9);
    }

    // Clear also closes the popups. Left open, they would add " after popup" to the outcome of the
    // next answer.
    void ExpectHeard(const std::string& outcome) {
        EXPECT_EQ(Join(heard, ", "), outcome);
        Clear();
    }

    template <class T>
    void Check(Subject<T>& subject, const Call& call) {
        SCOPED_TRACE(call.function);
        // The subscription must end with this owner: some subjects are checked more than once, and
        // a listener left from an earlier check would note the value twice.
        Object owner;
        subject.Subscribe(&owner, [this](const T& value) {
            // For the training pair it is enough to note whether there is one.
            if constexpr (std::same_as<T, std::optional<TrainingSubject>>) {
                Note(value ? "pair" : "null");
            } else {
                Note(ToJsonText(value));
            }
        });

        call.send(client);
        // Ends this check when the request was not sent, since the answers below would have
        // nothing to reach.
        ASSERT_THAT(backend.Waiting(), ElementsAre(call.function));
        EXPECT_EQ(backend.Body()["FunctionParameter"].Dump(), Json::Parse("{" + call.parameters + "}").Dump());
        backend.Return();
        EXPECT_THAT(Messages(), IsEmpty());
        // Several rows pass "secret" as the private key, and it must not reach the log. The test
        // has to come before ExpectHeard, which clears the log.
        EXPECT_FALSE(WasLogged("secret"));
        ExpectHeard(call.outcomes.success);

        call.send(client);
        backend.Refuse(7);
        // With an empty handler the text searched for is " Error.! ErrorCode : 7", which fits the
        // line of whichever handler, and no such line may be there.
        EXPECT_EQ(WasLogged(call.handler + " Error.! ErrorCode : 7"), !call.handler.empty());
        // No text is stored here for code 7, so the popup falls back to the word Error.
        EXPECT_EQ(Join(Messages(), ""), call.handler.empty() ? "" : "Error\n(Error code : 7)");
        ExpectHeard(call.outcomes.refusal);

        call.send(client);
        backend.Fail();
        // These two calls fail without a popup; the others in the table report the failure.
        const bool quiet = call.function == "GetTokenBalance" || call.function == "TokenTransactionCheck";
        EXPECT_EQ(Join(Messages(), ""), quiet ? "" : "It failed (ErrorCode: 2)");
        EXPECT_FALSE(WasLogged("secret"));
        ExpectHeard(call.outcomes.error);
    }

    // Nested records travel as JSON text inside a string, not as objects: {"a":1} becomes
    // "{\"a\":1}".
    static std::string Quoted(const auto& record) { return Json(ToJsonText(record)).Dump(); }
};

TEST_F(CloudFunctionTableTest, LoginAndRun) {
    // The false arrives before the popup in both bad cases, although Check still finds the popup
    // afterwards.
    Check(client.OnLoginCheckAck, {"LoginCheck",
                                   Req(&P::LoginCheckReq),
                                   R"("ServerType":1,"DeviceId":"dev")",
                                   "LoginCheckAck",
                                   {"true", "false", "false"}});
    // The subject carries a record, not a flag. With no values in the answer it is null, just as
    // after a refusal or a failure.
    Check(client.OnGameStartAck,
          {"GameStart",
           Req(&P::GameStartReq, true),
           R"("AdsShow":true,"OriBoost":false,"HeroBoost":true,"MineBoost":false,"MapID":444,"GameStart":"s",
              "Version":"v","KickStart":false)",
           "GameStartAck",
           {"null", "null", "null"}});
    const InGameBonusReward bonus{.mineOriMaxCount = 5, .encryptedIsAds = "x"};
    // The round, the play time and the two counts are numbers in the call but strings in the
    // parameters.
    Check(client.OnGameEndAck,
          {"GameEnd",
           Req(&P::GameEndReq, 12, 345, bonus, 3, 4),
           R"("round":"12","playTime":"345","inGameBonusReward":)" + Quoted(bonus) +
               R"(,"mineOriCount":"3","monsterOriCount":"4","GameEnd":"e","Version":"v","KickStart":false,
                  "ServerType":1,"DeviceId":"dev")",
           "GameEndAck",
           {"null", "null", "null"}});
    Check(client.OnTutoDoneAck,
          {"TutoDone", Req(&P::TutoDoneReq, ETutorial::Arena), R"("TutorialType":1)", "TutoDoneAck", kRefusalFirst});
}

TEST_F(CloudFunctionTableTest, SideFeatures) {
    const TrainingType training{2, 3};
    Check(client.OnBuyItemCurrencyAck,
          {"BuyItemCurrency", Req(&P::BuyItemCurrencyReq, 5), R"("ShopUID":5)", "BuyItemCurrencyAck", kPopupFirst});
    Check(client.OnShopBuySaveAck, {"ShopBuySave", Req(&P::ShopBuySaveReq, 5, "receipt"),
                                    R"("ShopUID":5,"Receipt":"receipt")", "ShopBuySaveAck", kPopupFirst});
    Check(client.OnNickNameCreateAck,
          {"NickNameCreate", Req(&P::NickNameCreateReq, "Bo"), R"("NickName":"Bo")", "NickNameCreateAck", kPopupFirst});
    // A list of quests is sent as the text "[1,2]", while the reward request below sends its
    // single id as a number.
    Check(client.OnDailyQuestAck, {"GetQuestInfo", Req(&P::DailyQuestReq, std::vector{1, 2}), R"("questId":"[1,2]")",
                                   "DailyQuestAck", kPopupFirst});
    Check(client.OnDailyQuestRewardAck,
          {"GetQuestReward", Req(&P::DailyQuestRewardReq, 2), R"("questId":2)", "DailyQuestRewardAck", kPopupFirst});
    Check(client.OnTrainingSettingAck,
          {"GetTrainingInfo", Req(&P::TrainingSetting), R"("ServerType":1)", "TrainingSettingAck", kPopupFirst});
    // One request feeds two subjects, so the same row is checked against both. Success and failure
    // reach OnTrainingRewardAck, while a refusal is heard on OnTrainingSettingAck alone.
    Call train{"StartTraining",
               Req(&P::TrainingStart, std::vector{4}, training),
               R"("TrainingType":)" + Quoted(training) + R"(,"TrainingUid":"[4]","ServerType":1,"accountId":"0.0.7")",
               "TrainingStartAck",
               {"pair", "", "null after popup"}};
    Check(client.OnTrainingRewardAck, train);
    train.outcomes = {"", "false after popup", ""};
    Check(client.OnTrainingSettingAck, train);
    // The refusal code is not looked at and the subject stays silent, but a failed request still
    // opens its popup.
    Check(client.OnTrainingSettingAck,
          {"Residence", Req(&P::ResidenceReq), R"("ResidenceUid":"[824,831]")", "", kSilent});
    Check(client.OnGetSpinRouletteAck, {"SpinRoulette", Req(&P::GetSpinRouletteReq, 10),
                                        R"("spinCount":10,"ServerType":1)", "GetSpinRouletteAck", kPopupFirst});
    Check(client.OnGetRouletteInfoAck,
          {"GetRouletteInfo", Req(&P::GetRouletteInfoReq), R"("ServerType":1)", "GetRouletteInfoAck", kPopupFirst});
    Check(client.OnGetTourInfoAck,
          {"GetExpeditionInfo", Req(&P::GetTourInfoReq), R"("ServerType":1)", "GetTourInfoAck", kPopupFirst});
    Check(client.OnGetStartTourAck, {"StartExpedition", Req(&P::GetStartTourReq, 3), R"("Count":3,"ServerType":1)",
                                     "GetStartTourAck", kPopupFirst});
    Check(client.OnDeleteAccountAck,
          {"DeleteAccount", Req(&P::DeleteAccountReq), "", "OnDeleteAccountAck", kPopupFirst});
}

TEST_F(CloudFunctionTableTest, WalletAndMarket) {
    Check(client.OnTokenExchangeAck,
          {"TokenExchange",
           Req(&P::TokenExchangeReq, ETokenExchangeType::TokenToOri, 25, "secret"),
           R"("TokenExchangeType":"TokenToOri","ExchangeCount":"25","ServerType":1,"privateKey":"secret")",
           "TokenExchangeAck",
           {"true", "false", "false"}});
    Check(client.OnGetTokenBalanceAck, {"GetTokenBalance",
                                        Req(&P::GetTokenBalanceReq),
                                        R"("ServerType":1)",
                                        "GetTokenBalanceAck",
                                        {"true", "false", "false"}});
    // An empty answer leaves the subject silent although the call succeeded. A refusal is
    // published before its popup, a failure after it.
    Check(client.OnRegisterAccountIdAck, {"RegisterAccountId",
                                          Req(&P::RegisterAccountIdReq, "0.0.8"),
                                          R"("AccountID":"0.0.8","ServerType":1)",
                                          "RegisterAccountIdAck",
                                          {"", "false", "false after popup"}});
    // Here even a failure opens no popup, and the exchange subject hears nothing in the three
    // rounds.
    Check(client.OnTokenExchangeAck,
          {"TokenTransactionCheck", Req(&P::TokenTransactionCheckReq, "t", ETokenExchangeType::OriToToken),
           R"("TrasactionID":"t","TokenExchangeType":"OriToToken","ServerType":1)", "", kSilent});
    Check(client.OnMailReceiveAck,
          {"MailReceive", Req(&P::MailReceiveReq, "shop.1", "secret"),
           R"("ItemID":"shop.1","privateKey":"secret","ServerType":1)", "MailReceiveAck", kPopupFirst});
    Check(client.OnGetExchangeCountAck, {"GetExchangeCount",
                                         Req(&P::GetExchangeCountReq),
                                         "",
                                         "GetExchangeCountAck",
                                         {"null", "null after popup", "null after popup"}});
    // The mnemonic contains "secret" too, so the log check in Check covers it along with the key.
    Check(client.OnTokenStakingAck,
          {"TokenStaking", Req(&P::TokenStakingReq, "secret", "secret words", 25, 7, 10.5, EStakingType::TokenIn),
           R"("privateKey":"secret","mnemonic":"secret words","exchangeCount":25,"periodDay":7,
              "TokenBalanceCheck":10.5,"StakingType":1,"ServerType":1)",
           "TokenStakingAck", kPopupFirst});

    // The subject carries an object instead of a flag, so a refusal or failure is heard as an
    // empty one.
    Check(client.OnGetNFTCIDAck, {"GetNFTCID",
                                  Req(&P::GetNFTCIDReq, std::vector<std::string>{"3"}),
                                  R"("NFTList":"[\"3\"]","ServerType":1)",
                                  "GetNFTCIDAck",
                                  {"{}", "{} after popup", "{} after popup"}});
    Check(client.OnGetNFTExchangeAck,
          {"GetNFTExchange", Req(&P::GetNFTExchangeReq), "", "GetNFTExchangeAck", kPopupFirst});
    Check(client.OnGetNFTSerialNumbersAck,
          {"GetNFTSerialNumbers", Req(&P::GetNFTSerialNumbersReq, "0.0.8"), R"("ServerType":1,"accountId":"0.0.8")",
           "GetNFTSerialNumbersAck", kPopupFirst});
    Check(client.OnGetBuyNFTAck, {"BuyNFT", Req(&P::GetBuyNFTReq, "secret", "0.0.7", "1204"),
                                  R"("ServerType":1,"accountId":"0.0.7","privateKey":"secret","serialNum":"1204")",
                                  "GetBuyNFTAck", kResultKey});
    // The serial number is no argument here: the client keeps the 1204 of the BuyNFT request
    // before it, so this row has to follow that one.
    Check(client.OnGetBuyNFTAck,
          {"BuyNFTCheckTransaction", Req(&P::BuyNFTCheckTxReq, 1), R"("ServerType":1,"bSuccess":1,"serialNum":"1204")",
           "OnBuyNFTCheckTxAck", kResultKey});
    Check(client.OnGetUserInventoryDataAck,
          {"GetUserInventoryData", Req(&P::GetUserInventoryDataReq, 443),
           R"("ServerType":1,"userNumber":"P1","mapID":443)", "GetUserInventoryAck", kResultKey});
}

TEST_F(CloudFunctionTableTest, Arena) {
    Check(client.OnGetArenaInfoAck,
          {"GetArenaInfo", Req(&P::GetArenaInfoReq), R"("ServerType":1)", "GetArenaInfoAck", kPopupFirst});
    Check(client.OnGetArenaBuffInfoAck, {"GetArenaBuffInfo", Req(&P::GetArenaBuffInfoReq), R"("PlayFabId":"P1")",
                                         "GetArenaBuffInfoAck", kPopupFirst});
    Check(client.OnGetOpenArenaBuffAck,
          {"OpenArenaBuff", Req(&P::OpenArenaBuffReq, ECurrency::SA, 30),
           R"("ServerType":1,"userNumber":"P1","currencyType":"SA","openFee":30)", "OpenArenaBuffAck", kPopupFirst});
    Check(client.OnRestoreArenaBuffAck, {"RestoreArenaBuff", Req(&P::RestoreArenaBuffReq, ECurrency::OR, 40),
                                         R"("ServerType":1,"userNumber":"P1","currencyType":"OR","restoreFee":40)",
                                         "RestoreArenaBuffAck", kPopupFirst});
    Check(client.OnSetArenaPartyAck, {"SetArenaParty", Req(&P::SetArenaPartyReq, std::vector{12, 15}),
                                      R"("ServerType":1,"Ids":"[12,15]")", "SetArenaPartyAck", kPopupFirst});
    Check(client.OnStartArenaAck, {"StartArena", Req(&P::StartArenaReq, "P2", true), R"("Opponent":"P2","isAds":true)",
                                   "StartArenaAck", kPopupFirst});
    // The battle data is quoted when the row is built, so it must still be the same when the
    // request goes out.
    Check(client.OnEndArenaAck,
          {"EndArena", Req(&P::EndArenaReq, EArenaBattleResult::Surrender),
           R"("EndType":3,"GameData":)" + Quoted(user.arenaIngameData) + R"(,"ServerType":1,"DeviceId":"dev")",
           "EndArenaAck", kPopupFirst});
    Check(client.OnGetArenaRankingAck,
          {"GetArenaRanking", Req(&P::GetArenaRankingReq), "", "OnGetArenaRankingAck", kPopupFirst});
    Check(client.OnRefreshArenaOpponentAck,
          {"RefreshArenaOpponent", Req(&P::RefreshArenaOpponentReq, false),
           R"("isAds":false,"ServerType":1,"userNumber":"P1")", "RefreshArenaOpponentAck", kPopupFirst});
    Check(client.OnGetSlimeInfoAck,
          {"GetSlimeInfos", Req(&P::GetSlimeInfoReq), R"("ServerType":1)", "GetSlimeInfoAck", kPopupFirst});
    Check(client.OnLockBuffAck, {"LockBuff", Req(&P::LockBuffReq, 2), R"("Slot":2)", "LockBuffAck", kPopupFirst});
    Check(client.OnRentSlimeAck,
          {"RentSlime", Req(&P::RentSlimeReq), "", "RentSlimeAck", {"9", "0 after popup", "0 after popup"}});
    Check(client.OnExtendSlimeAck,
          {"ExtendSlime", Req(&P::ExtendSlimeReq, 8), R"("SlimeInfo":8)", "ExtendSlimeAck", kPopupFirst});
    // The subject gives back the id of the discharged slime, 8; a refusal or failure is heard as
    // -1.
    Check(client.OnDischargeSlimeAck, {"DischargeSlime",
                                       Req(&P::DischargeSlimeReq, 8),
                                       R"("Id":8)",
                                       "DischargeSlimeAck",
                                       {"8", "-1 after popup", "-1 after popup"}});
    Check(client.OnGetArenaBattleLogAck,
          {"GetArenaBattleLog", Req(&P::GetArenaBattleLogReq), "", "OnGetArenaBattleLogAck", kPopupFirst});
    Check(client.OnGetArenaDetailLogAck,
          {"GetArenaDetailLog", Req(&P::GetArenaDetailLogReq, 6), R"("Id":6)", "GetArenaDetailLogAck", kPopupFirst});
    Check(client.OnGetArenaSeasonHistoryAck,
          {"GetArenaSeasonHistory", Req(&P::GetArenaSeasonHistoryReq), "", "GetArenaSeasonHistoryAck", kPopupFirst});
}

}  // namespace
