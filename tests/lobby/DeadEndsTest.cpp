/*
 * Plays the lobby's screens up to a request that goes wrong and checks that the player can still
 * get on. The tables give, for a screen and a request, the steps that lead there, the steps that
 * send the request and the steps that must work after its failure; `DEAD_END_ROWS` takes them
 * whole. Expected balances inside the steps show whether a failed request cost or paid anything.
 * The pending transfer has a test of its own, since its failure must show nothing and is only
 * settled by a later visit.
 */
#include "core/player/UserManager.h"
#include "local/backend/LocalBackend.h"
#include "local/backend/Player.h"
#include "platform/system/Services.h"
#include "support/DeadEndTest.h"

namespace {

// The lists below copy these strings while the program starts, in the order written, so both have
// to stay above the lists that use them.
const std::string kLobby = "include tests/journeys/steps/lobby.drive";
// The start for the room rows with their airdrop, for the draws and for the pending transfer. A
// draw without a linked wallet ends at the offer to link one, so the plain lobby would not do for
// those rows.
const std::string kWalletLobby = "include tests/journeys/steps/lobby-with-wallet.drive";
// A new guest with a name, at the wallet offer before the lobby.
const std::vector<std::string> kNamed = {"include tests/journeys/steps/accept-terms.drive", "tap btAuthGuest",
                                         "include tests/journeys/steps/choose-nickname.drive"};

// A mine boost bought with sapphires waits in the mail.
const std::vector<std::string> kBoughtBoost = {kLobby,
                                               "tap btShop",
                                               "until popup PopupBoxShop",
                                               "scroll PopupBoxShop/Scroll 10",
                                               "tap qv.mineboost/btBuy",
                                               "tap PopupBox_ItemInformation/btBuy",
                                               "until popup PopupBoxYes",
                                               "tap btYes",
                                               "back",
                                               "until gone PopupBoxShop"};

// The order matters to the row that uses this list: it repeats the steps from index 3, "tap
// btDelete", because the account tab is still open after a refusal. A step added before that one
// has to move the 3 along with it.
const std::vector<std::string> kEmailDelete = {"include tests/journeys/steps/email-lobby-with-wallet.drive",
                                               "tap btSetting",
                                               "tap btTabAccount",
                                               "tap btDelete",
                                               "tap btYes",
                                               "type emailInputField bloop@example.org",
                                               "type pwInputField wobble42"};

// A row reads: the screen, the request, the steps before it, the steps that send it, and the steps
// that must work after the failure. Some rows add one or two more lists, and `{}` holds the first
// one's place when only the second is given. Balances tell what was charged: 1,500 sapphires are
// still 1,500 after a failed purchase, fall to 1,300 once the boost is bought for 200, and rise to
// 1,600 with the 100 from the sapphire tab.
const std::vector<DeadEndRow> kRows = {
    {"Shop",
     "GetUserData",
     {kLobby},
     {"tap btShop"},
     {"tap btShop", "until popup PopupBoxShop", "expect txSappire 1,500"}},
    {"Shop",
     "BuyItemCurrency",
     {kLobby, "tap btShop", "until popup PopupBoxShop", "scroll PopupBoxShop/Scroll 10"},
     {"tap qv.mineboost/btBuy", "tap PopupBox_ItemInformation/btBuy"},
     {"expect txSappire 1,500", "tap qv.mineboost/btBuy", "tap PopupBox_ItemInformation/btBuy",
      "until popup PopupBoxYes", "contains PopupBoxYes/desc Thank you for your purchase!", "tap btYes",
      "expect txSappire 1,300"}},
    {"Shop",
     "ShopBuySave",
     {kLobby, "tap btShop", "until popup PopupBoxShop", "tap btTabSapphire"},
     {"tap qv.sapphire100/btBuy", "tap PopupBox_ItemInformation/btBuy", "tap btPay"},
     {"tap qv.sapphire100/btBuy", "tap PopupBox_ItemInformation/btBuy", "tap btPay", "until popup PopupBoxYes",
      "tap btYes", "expect txSappire 1,600"}},
    {"Mail",
     "MailReceive",
     kBoughtBoost,
     {"tap btMail", "until popup PopupBoxMail", "tap qv.mineboost/btReceive"},
     {"tap qv.mineboost/btReceive", "until gone PopupBoxLoading", "back", "until visible mineboost/btBuffOn"}},
    // The claim went through; only the list that would show it did not come.
    {"Mail",
     "GetUserInventory",
     kBoughtBoost,
     {"tap btMail", "until popup PopupBoxMail", "tap qv.mineboost/btReceive"},
     {"back", "until gone PopupBoxMail", "tap btMail", "until popup PopupBoxMail"}},
    {"Lobby",
     "GetQuestInfo",
     kNamed,
     {"tap btOnClickNo", "until scene Lobby"},
     {"tap btDailyQuest", "until popup PopupBoxDailyQuest"}},
    {"Lobby",
     "GetUserInventory",
     kNamed,
     {"tap btOnClickNo", "until scene Lobby"},
     {"tap btShop", "until popup PopupBoxShop"}},
    {"DailyQuest",
     "GetQuestInfo",
     {kLobby, "tap btDailyQuest"},
     {"tap Login/btClaim"},
     {"back", "until gone PopupBoxDailyQuest", "tap btDailyQuest", "until popup PopupBoxDailyQuest"}},
    // The reward was paid; the balances that show it come with the next read.
    {"DailyQuest",
     "GetUserInventory",
     {kLobby, "tap btDailyQuest"},
     {"tap Login/btClaim"},
     {"back", "until gone PopupBoxDailyQuest", "tap btDailyQuest", "expect Login/btClaim Claimed"}},
    // A failed claim keeps its button off until the quests are opened again.
    {"DailyQuest",
     "GetQuestReward",
     {kLobby, "tap btDailyQuest"},
     {"tap Login/btClaim"},
     {"back", "until gone PopupBoxDailyQuest", "tap btDailyQuest", "tap Login/btClaim",
      "expect PopupBoxYes/desc Quest reward claimed. Nice work!", "tap btYes", "expect LobbyManager/txOri 5,100"}},
    {"MyRoom",
     "GetTrainingInfo",
     {kWalletLobby, "airdrop 4"},
     {"tap btMyRoom"},
     {"back", "tap btMyRoom", "until popup PopupBoxMyRoom", "until gone PopupBoxLoading", "tap btTraining",
      "expect txTrainingCount 0/3"}},
    {"MyRoom",
     "GetSlimeInfos",
     {kWalletLobby, "airdrop 4"},
     {"tap btMyRoom"},
     {"back", "tap btMyRoom", "until popup PopupBoxMyRoom", "until gone PopupBoxLoading", "until hidden txNoSlimes"}},
    {"MyRoom",
     "StartTraining",
     {kWalletLobby, "airdrop 4", "tap btMyRoom", "until popup PopupBoxMyRoom", "until gone PopupBoxLoading",
      "tap btTraining", "tap btTrainingStart0", "tap GainSlimeContentParent/SlimeCard[0]"},
     {"tap PopupBoxMyRoomTrainingSelect/btTraining"},
     {"until gone PopupBoxMyRoomTraining", "tap btTraining", "tap btTrainingStart0",
      "tap GainSlimeContentParent/SlimeCard[0]", "tap PopupBoxMyRoomTrainingSelect/btTraining",
      "until popup PopupBoxMyRoomTrainingResult"},
     {"tap PopupBoxMyRoomTrainingSelect/btTraining", "until popup PopupBoxMyRoomTrainingResult"},
     {"until popup PopupBoxMyRoomTrainingResult"}},
    // An e-mail account signs in once more to be deleted. A refused deletion keeps the e-mail sign-in, so the player
    // deletes it the same way again, and only then is the e-mail sign-in gone.
    {"EmailDelete",
     "DeleteAccount",
     kEmailDelete,
     {"tap btConfirm"},
     std::vector<std::string>(kEmailDelete.begin() + 3, kEmailDelete.end()) +
         std::vector<std::string>{"tap btConfirm", "until scene Login", "until popup PopupBoxYes", "tap btYes",
                                  "include tests/journeys/steps/email-sign-in.drive",
                                  "contains PopupBoxYes/desc Error"},
     {},
     {"until scene Login"}},
    // A guest links a verified e-mail account from the lobby.
    {"EmailLink",
     "LinkCustomID",
     {kLobby, "tap btLogin", "tap btRegister", "include tests/journeys/steps/sign-up-by-email.drive", "tap btYes",
      "tap InboxCard/btClose", "tap btLogin", "type emailInputField bloop@example.org", "type pwInputField wobble42",
      "tap btSignIn", "contains PopupBoxYesNo/desc isn't verified yet", "tap btYes", "tap btVerify",
      "until popup PopupBoxYes", "tap btYes"},
     {"tap btSignIn"},
     {"tap btSignIn", "contains PopupBoxYes/desc Your account is linked!", "tap btYes"}},
    {"FacebookLink",
     "LinkFacebookAccount",
     {kLobby, "tap btSetting", "tap btTabAccount"},
     {"tap btLinkFacebook", "tap btPudding"},
     {"tap btLinkFacebook", "tap btPudding", "contains PopupBoxYes/desc Your account is linked!", "tap btYes"}},
    {"News", "GetTitleNews", {kLobby}, {"tap btNotice"}, {"back", "tap btNotice", "until visible btLink"}},
    {"Setting",
     "GetAccountInfo",
     {kLobby},
     {"tap btSetting"},
     {"tap btTabAccount", "back", "until gone PopupBoxSetting"}},
    {"Setting",
     "DeleteAccount",
     {kLobby, "tap btSetting", "tap btTabAccount", "tap btDelete", "tap btYes", "retype txRandom IpRandom"},
     {"tap btConfirm"},
     {"tap btConfirm", "until scene Login"}},
};

// The draws read the balances and then their own state when they open.
const std::vector<std::string> kEvents = {kWalletLobby, "tap btEventMenu"};
// Here every spin wins the third prize, 10 Slime Stones, and every voyage the second, 100 Slime Stones.
const std::vector<std::string> kSurePrizes = {"restart --title-data tests/journeys/title-data/sure-prizes",
                                              kWalletLobby, "tap btEventMenu"};
// The wait belongs to the setup: the popup's own reads must be over before the row's steps start,
// or the failure could meet the opening instead of the spin.
const std::vector<std::string> kRoulette =
    kSurePrizes + std::vector<std::string>{"tap btRoulette", "until gone PopupBoxLoading"};
// The way out of a failed opening is to close the popup and open it again. Waiting until it is
// gone keeps the second tap from landing while the old popup is still up. The balance must read
// 5,000, since opening costs nothing.
const std::vector<std::string> kRouletteAgain = {"tap PopupBoxRoulette/btClose", "until gone PopupBoxRoulette",
                                                 "tap btRoulette", "until gone PopupBoxLoading",
                                                 "expect OR/txMoney 5,000"};
// The same setup for the voyage, under the same sure prizes, so that the balance after a win can
// be written down as a number.
const std::vector<std::string> kTour =
    kSurePrizes + std::vector<std::string>{"tap btTour", "until gone PopupBoxLoading"};
// As for the roulette, but checked by the Slime Stones, the currency that a voyage is paid in: 150
// before any voyage.
const std::vector<std::string> kTourAgain = {"tap PopupBoxTour/btClose", "until gone PopupBoxTour", "tap btTour",
                                             "until gone PopupBoxLoading", "expect SS/txMoney 150"};

// The sure prizes make the sums exact. A spin is paid in Darazadezu and wins 10 Slime Stones, so
// 150 becomes 160. A voyage costs 5 Slime Stones and wins 100, so 150 - 5 + 100 = 245. In the two
// result rows the draw itself went through and only the read after it failed, so their steps open
// the popup again and expect the new balance without drawing a second time.
const std::vector<DeadEndRow> kDrawRows = {
    {"Roulette", "GetUserInventory", kEvents, {"tap btRoulette"}, kRouletteAgain},
    {"Roulette", "GetRouletteInfo", kEvents, {"tap btRoulette"}, kRouletteAgain},
    {"Roulette",
     "SpinRoulette",
     kRoulette,
     {"tap btSpinOnce", "tap btYes"},
     {"expect OR/txMoney 5,000", "tap btSpinOnce", "tap btYes", "until popup PopupBoxRouletteRsult 8",
      "tap PopupBoxRouletteRsult/btOk", "until gone PopupBoxLoading", "expect SS/txMoney 160"},
     {},
     {"until popup PopupBoxRouletteRsult 8"}},
    {"RouletteResult",
     "GetUserInventory",
     kRoulette,
     {"tap btSpinOnce", "tap btYes", "until popup PopupBoxRouletteRsult 8", "tap PopupBoxRouletteRsult/btOk"},
     {"tap PopupBoxRoulette/btClose", "until gone PopupBoxRoulette", "tap btRoulette", "until gone PopupBoxLoading",
      "expect SS/txMoney 160"}},
    {"Expedition", "GetUserInventory", kEvents, {"tap btTour"}, kTourAgain},
    {"Expedition", "GetExpeditionInfo", kEvents, {"tap btTour"}, kTourAgain},
    {"Expedition",
     "StartExpedition",
     kTour,
     {"tap btStartOnce", "tap btYes"},
     {"expect SS/txMoney 150", "tap btStartOnce", "tap btYes", "until popup PopupBoxTourAni",
      "until popup PopupBoxTourResult 8", "tap PopupBoxTourResult/btOk", "until gone PopupBoxLoading"},
     {},
     {"until popup PopupBoxTourResult 12"}},
    // The balance after the voyage is read when its result is closed.
    {"ExpeditionResult",
     "GetUserInventory",
     kTour,
     {"tap btStartOnce", "tap btYes", "until popup PopupBoxTourAni", "until popup PopupBoxTourResult 8",
      "tap PopupBoxTourResult/btOk"},
     {"tap PopupBoxTour/btClose", "until gone PopupBoxTour", "tap btTour", "until gone PopupBoxLoading",
      "expect SS/txMoney 245"}},
};

// The tables hold all that sets one case apart from another, so a new case is a new row and needs
// no test body here.
DEAD_END_ROWS(Lobby, kRows);
DEAD_END_ROWS(Draws, kDrawRows);

// A token transfer that the backend still holds as pending is checked without a word each time the lobby opens. That
// check failing in any way leaves the lobby as it is, and the next visit settles the transfer.
using PendingTransfer = GameTest;

TEST_F(PendingTransfer, ItsCheckFailsSilentlyAndTheNextVisitSettlesIt) {
    // Asked for at each use instead of being kept, because the script restarts the game between
    // the uses. The cast to a reference throws if another kind of backend is registered, which
    // ends the test at once.
    const auto backend = [] { return &dynamic_cast<local::LocalBackend&>(Services::Get<Backend>()); };
    // The player has to be signed in first: the record changed next is found by `userNumber`.
    Play({kWalletLobby});
    backend()->Administer([](local::Context& context) {
        local::Player player(context, UserManager::Ins().userNumber);
        // Read, change, write back: the assignment touches only this local record until
        // `SetUserInfo` stores it. The rest of the player's data goes back as it was read.
        PUserInfo info = player.UserInfo();
        info.bequestTransactions = {"0.0.7@1767600000.000000001"};
        player.SetUserInfo(info);
    });
    // The three kinds of failure run one after another on the same pending entry. That works only
    // because a failed check leaves the entry in place for the next pass.
    for (const local::InjectedFailure::Kind failure :
         {local::InjectedFailure::Kind::Code, local::InjectedFailure::Kind::Transport,
          local::InjectedFailure::Kind::Garbage}) {
        // The restart comes before the failure is set up and the wait for the lobby after it, so
        // that the failure is ready by the time the lobby opens and sends its check.
        Play({"restart"});
        backend()->FailNext("TokenTransactionCheck", {failure, 7});
        Play({"until scene Lobby", "wait 1"});
        // No longer failing means that the check was sent and met the failure. Without this line
        // the pass would also succeed if the lobby never checked at all.
        EXPECT_FALSE(backend()->IsFailing("TokenTransactionCheck"));
        // This is the "without a word" part: no popup of any type may be open, neither an error
        // nor a loading popup left behind.
        EXPECT_EQ(PopupBox::Ins().GetActivePopupboxCount(), 0);
        // Opening and closing the shop shows that the lobby still takes taps after the failure.
        Play({"tap btShop", "until popup PopupBoxShop", "back", "until gone PopupBoxShop"});
    }
    // The entry must still be there after three failures. Otherwise the empty list at the end
    // would not show that the last visit settled it.
    EXPECT_THAT(UserManager::Ins().userInfo.bequestTransactions, testing::Not(testing::IsEmpty()));
    // No failure is set up this time, so the check gets its real answer and the list is empty
    // afterwards.
    Play({"restart", "until scene Lobby", "wait 1"});
    EXPECT_THAT(UserManager::Ins().userInfo.bequestTransactions, testing::IsEmpty());
}

}  // namespace
