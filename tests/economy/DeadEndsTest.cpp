/*
 * Describes, as tables of driver steps, how a player gets on after a backend call goes wrong in
 * the exchange, staking, wallet, mail, collection and market screens. Short step lists are joined
 * into longer ones and then into rows, and the two tables are handed to DEAD_END_ROWS at the end.
 * The lists are namespace-scope objects that are built in the order of their definition, so a list
 * must stand above whatever copies it; below, it would still be empty when it is read.
 */
#include "support/DeadEndTest.h"

namespace {

// Only the rows that link a wallet start from this lobby, by way of kWalletOffer. The others need
// a player who already has one and start from kWalletLobby.
const std::string kLobby = "include tests/journeys/steps/lobby.drive";
const std::string kWalletLobby = "include tests/journeys/steps/lobby-with-wallet.drive";
// Has to run before each tap on btPastePrivateKey, because the paste takes what this script has
// copied.
const std::string kCopyKey = "include tests/journeys/steps/copy-wallet-key.drive";

// Ends only when the loading popup has gone, so that the steps appended to it don't tap into an
// exchange that is still loading.
const std::vector<std::string> kExchange = {kWalletLobby, "tap btTokenMenu", "tap btExchange",
                                            "until popup PopupBoxExchange", "until gone PopupBoxLoading"};
// Kept apart from kExchange because the TokenExchange row needs it twice: once on the way there,
// and again after going back to the exchange, which is still open.
const std::vector<std::string> kBuyTokens = {"tap PopupBoxExchange/btExchange", "until popup PopupBoxExchangeTrade"};
// The wallet starts with 1,000 tokens, so 1,001 shows that the two tries together bought exactly
// one. If the first try had counted as well, the exchange would show 1,002 and the row would fail.
const std::vector<std::string> kBoughtOne = {"tap objOnclickConfirm", "until popup PopupBoxExcangeSuccess", "tap btOk",
                                             "expect txTokenCount 1,001"};
// From the exchange of a player without a wallet to the wallet app's offer to attach an account.
const std::vector<std::string> kWalletOffer = {kLobby,
                                               "tap btTokenMenu",
                                               "tap btExchange",
                                               "until popup PopupBoxExchange",
                                               "tap objWalletRegister",
                                               "until popup PopupBoxRuvovWalletLink",
                                               "tap btYes",
                                               "until visible btAttach"};
// Tried again, the link goes through and the exchange shows the wallet.
const std::vector<std::string> kWalletLinkedAgain = {"tap objWalletRegister",
                                                     "until popup PopupBoxRuvovWalletLink",
                                                     "tap btYes",
                                                     "until visible btAttach",
                                                     "tap btAttach",
                                                     "until popup PopupBoxYes",
                                                     "tap btYes",
                                                     "contains txWalletInfo 0.0."};
// Opened again, the exchange shows the wallet's tokens.
const std::vector<std::string> kExchangeAgain = {"back",
                                                 "until gone PopupBoxExchange",
                                                 "tap btExchange",
                                                 "until popup PopupBoxExchange",
                                                 "until gone PopupBoxLoading",
                                                 "expect txTokenCount 1,000"};

// The first three steps reach the open mail, and the rest use the ticket and type the code. One
// way on below repeats the list from begin() + 3, that is from the tap on
// qv.changewallet/btReceive, because the mail is still open then. A step added or removed among
// the first three must change that offset too.
const std::vector<std::string> kWalletChange = {kWalletLobby,
                                                "tap btMail",
                                                "until popup PopupBoxMail",
                                                "tap qv.changewallet/btReceive",
                                                "until popup PopupBoxYesNo",
                                                "tap btYes",
                                                "until popup PopupBoxDisconnection",
                                                "retype txRandom IpRandom"};

// A row holds the screen's label, the backend call, the steps that lead up to it, the step that
// sets it off and the steps by which the player gets on. One tap can set off several calls, so the
// four Exchange rows differ only in the call. Balances in the last column prove that a retry
// counts once: from 1,000 tokens one sale leaves 999, and one staking of 300 leaves 700, where two
// would leave 400. A braced list can't be an operand of `+`, so joined steps spell out their
// vector type.
const std::vector<DeadEndRow> kRows = {
    {"Exchange", "GetTitleData", {kWalletLobby, "tap btTokenMenu"}, {"tap btExchange"}, kExchangeAgain},
    {"Exchange", "GetExchangeCount", {kWalletLobby, "tap btTokenMenu"}, {"tap btExchange"}, kExchangeAgain},
    {"Exchange", "GetTokenBalance", {kWalletLobby, "tap btTokenMenu"}, {"tap btExchange"}, kExchangeAgain},
    {"Exchange", "GetNFTSerialNumbers", {kWalletLobby, "tap btTokenMenu"}, {"tap btExchange"}, kExchangeAgain},
    {"ExchangeTrade", "GetUserData", kExchange + kBuyTokens, {"tap objOnclickConfirm"}, kBoughtOne},
    // One trade popup buys tokens with Darazadezu once at most, so the way on is a new one.
    {"ExchangeTrade",
     "TokenExchange",
     kExchange + kBuyTokens,
     {"tap objOnclickConfirm"},
     std::vector<std::string>{"back", "until gone PopupBoxExchangeTrade"} + kBuyTokens + kBoughtOne},
    {"SlimeStoneTrade",
     "TokenExchange",
     kExchange + std::vector<std::string>{"tap btSlimeStoneToToken", "until popup PopupBoxExchangeTrade"},
     {"tap objOnclickConfirm"},
     {"tap objOnclickConfirm", "until popup PopupBoxExcangeSuccess", "tap btOk", "expect txSlimeStone 149",
      "expect txTokenCount 1,001"}},
    {"TokenSale",
     "TokenExchange",
     kExchange + std::vector<std::string>{"tap btTokenToOri", "until popup PopupBoxExchangeTrade",
                                          "tap objOnclickConfirm", "until popup PopupBoxBuyNFTNemonic", kCopyKey,
                                          "tap btPastePrivateKey"},
     {"tap PopupBoxBuyNFTNemonic/btConfirm"},
     {"tap objOnclickConfirm", "until popup PopupBoxBuyNFTNemonic", kCopyKey, "tap btPastePrivateKey",
      "tap PopupBoxBuyNFTNemonic/btConfirm", "until popup PopupBoxExcangeSuccess", "tap btOk",
      "expect txTokenCount 999"}},
    {"Staking",
     "GetTokenBalance",
     {kWalletLobby, "tap btTokenMenu"},
     {"tap btStaking"},
     {"back", "until gone PopupBoxSlimeNFTStaking", "tap btStaking", "until popup PopupBoxSlimeNFTStaking",
      "expect PopupBoxSlimeNFTStaking/txTokenCount 1,000"}},
    {"Staking",
     "TokenStaking",
     {kWalletLobby, "tap btTokenMenu", "tap btStaking", "until popup PopupBoxSlimeNFTStaking", "tap togCount2",
      "tap togPeriod1", "tap PopupBoxSlimeNFTStaking/btStaking", "until popup PopupBoxStakingNemonic", kCopyKey,
      "tap btPastePrivateKey"},
     {"tap PopupBoxStakingNemonic/btConfirm"},
     {"tap PopupBoxStakingNemonic/btConfirm", "until gone PopupBoxStakingNemonic", "contains desc staked", "tap btYes",
      "expect PopupBoxSlimeNFTStaking/txTokenCount 700"}},
    {"WalletLink", "RegisterAccountId", kWalletOffer, {"tap btAttach"}, kWalletLinkedAgain},
    {"WalletLink", "UpdateUserTitleDisplayName", kWalletOffer, {"tap btAttach"}, kWalletLinkedAgain},
    // The wallet screen registers a typed wallet id.
    {"Wallet",
     "RegisterAccountId",
     {kWalletLobby, "open PopupBoxWallet", "type wallet inputFieldAccountID", "tap btInputOk"},
     {"tap btYes"},
     {"tap btInputOk", "tap btYes", "until gone PopupBoxWallet", "tap btTokenMenu", "tap btExchange",
      "until popup PopupBoxExchange", "contains txWalletInfo 0.0."}},
    // The wallet-change ticket in the welcome mail unlinks the wallet once the code is typed.
    {"WalletChange",
     "UpdateUserTitleDisplayName",
     kWalletChange,
     {"tap btConfirm"},
     std::vector<std::string>(kWalletChange.begin() + 3, kWalletChange.end()) +
         std::vector<std::string>{"tap btConfirm", "until popup PopupBoxYes", "contains PopupBoxYes/desc unlinked",
                                  "tap btYes", "until hidden qv.changewallet"}},
    {"WalletChange",
     "MailReceive",
     kWalletChange,
     {"tap btConfirm"},
     // The change has used the ticket up, so it leaves the mail also when its claim is lost.
     {"back", "until gone PopupBoxMail", "tap btMail", "until popup PopupBoxMail", "until hidden qv.changewallet"}},
    {"Collection",
     "GetNFTSerialNumbers",
     {kWalletLobby, "airdrop 2", "tap btTokenMenu"},
     {"tap btCollection"},
     {"back", "until gone PopupBoxSlimeCollection", "tap btCollection", "until popup PopupBoxSlimeCollection",
      "until gone PopupBoxLoading"}},
    {"Collection",
     "GetTokenBalance",
     {kWalletLobby, "airdrop 2", "tap btTokenMenu"},
     {"tap btCollection"},
     {"back", "until gone PopupBoxSlimeCollection", "tap btCollection", "until popup PopupBoxSlimeCollection",
      "until gone PopupBoxLoading"}},
};

// The market opens on its limited slimes and keeps its touch block a moment, for the lists to settle.
const std::vector<std::string> kMarket = {kWalletLobby, "tap btTokenMenu", "tap btNFTMarket",
                                          "until popup PopupBoxSlimeHIden", "until hidden dontTouchPanel 5"};
// Leaves the market and enters it anew, so that its lists and balance are asked for again. The
// balance is still the full 1,000, as nothing has been bought.
const std::vector<std::string> kMarketAgain = {"back",
                                               "until gone PopupBoxSlimeHIden",
                                               "tap btNFTMarket",
                                               "until popup PopupBoxSlimeHIden",
                                               "until hidden dontTouchPanel 5",
                                               "contains txVemotoken 1,000"};
// Starts in the open market and stops with the key pasted but not confirmed, since the confirming
// tap is what sets off BuyNFT. That lets the purchase row use the list both before the call and
// for the second try. The cover objDontTouchButton has to be gone before btBuy can take the tap.
const std::vector<std::string> kChooseSlime = {"tap tabMarket",
                                               "tap Cell[0]/btSlime",
                                               "until popup PopupBoxSlimeInfo",
                                               "until hidden objDontTouchButton 1",
                                               "tap PopupBoxSlimeInfo/btBuy",
                                               "until popup PopupBoxBuyNFTNemonic",
                                               kCopyKey,
                                               "tap btPastePrivateKey"};

// Same columns as kRows. In the Countdown row, six days of sale and one of rest make a cycle of
// 168 hours, so a skip of 167.98 leaves 0.02 hours, or 72 s, to the next sale; the wait of 70 s
// then uses up nearly all of it, and the seconds must read 0 before the button is tapped. The
// BuyNFT row first checks that the balance is still 1,000, so the call that went wrong has charged
// nothing, and only then chooses a slime again.
const std::vector<DeadEndRow> kMarketRows = {
    {"Lobby",
     "GetNFTExchange",
     {kWalletLobby, "tap btTokenMenu"},
     {"tap btNFTMarket"},
     {"tap btNFTMarket", "until popup PopupBoxSlimeHIden", "until hidden dontTouchPanel 5"}},
    // A minute before the next sale the stall shows its countdown, whose button then opens the market.
    {"Countdown",
     "GetNFTExchange",
     {kWalletLobby, "skip 167.98", "tap btTokenMenu", "tap btNFTMarket", "until popup PopupBoxCount", "wait 70",
      "expect txseconds 0"},
     {"tap btConfirm"},
     {"tap btNFTMarket", "until popup PopupBoxSlimeHIden", "until hidden dontTouchPanel 5"}},
    {"Market", "GetNFTSerialNumbers", {kWalletLobby, "tap btTokenMenu"}, {"tap btNFTMarket"}, kMarketAgain},
    {"Market", "GetTokenBalance", {kWalletLobby, "tap btTokenMenu"}, {"tap btNFTMarket"}, kMarketAgain},
    {"Market",
     "BuyNFT",
     kMarket + kChooseSlime,
     {"tap PopupBoxBuyNFTNemonic/btConfirm"},
     std::vector<std::string>{"until hidden dontTouchPanel 5", "contains txVemotoken 1,000"} + kChooseSlime +
         std::vector<std::string>{"tap PopupBoxBuyNFTNemonic/btConfirm", "until visible objBuyNFTAnim 1"}},
    // The dividend in the welcome mail needs the wallet key.
    {"Dividend",
     "MailReceive",
     {kWalletLobby, "tap btMail", "until popup PopupBoxMail", "tap qv.dividend/btReceive",
      "until popup PopupBoxBuyNFTNemonic", kCopyKey, "tap btPastePrivateKey"},
     {"tap PopupBoxBuyNFTNemonic/btConfirm"},
     {"tap qv.dividend/btReceive", "until popup PopupBoxBuyNFTNemonic", kCopyKey, "tap btPastePrivateKey",
      "tap PopupBoxBuyNFTNemonic/btConfirm", "until popup PopupBoxYes", "contains PopupBoxYes/desc Dividend claimed",
      "tap btYes"}},
};

// The tables are only data until they are passed on here, so a further table needs a line of its
// own.
DEAD_END_ROWS(Economy, kRows);
DEAD_END_ROWS(Market, kMarketRows);

}  // namespace
