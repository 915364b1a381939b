#include "support/GameTest.h"

namespace {

// The player's situation when the backend's day changes, and what the screens show and do afterwards.
struct DayChange {
    std::string name;
    std::vector<std::string> lines;
};

void PrintTo(const DayChange& change, std::ostream* out) {
    *out << change.name;
}

std::vector<std::string> operator+(std::vector<std::string> lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

class NewDay : public GameTest, public testing::WithParamInterface<DayChange> {};

// Each row plays past the change and checks the screens on its way; afterwards nothing may hold the game.
TEST_P(NewDay, EveryScreenShowsTheNewDay) {
    Play(GetParam().lines);
    Play({"wait 2", "settled"});
}

const std::vector<std::string> kLobby = {"include tests/journeys/steps/lobby-with-wallet.drive"};
// Here every spin wins the third prize, 10 Slime Stones, and every voyage the second, 100 Slime Stones.
const std::vector<std::string> kDrawsLobby = {"restart --title-data tests/journeys/title-data/sure-prizes",
                                              kLobby.front(), "tap btEventMenu"};

// A run started behind the game's back, as another device of the player would: the backend takes a ticket.
const std::string kUseTicket =
    R"(call ExecuteFunction {"FunctionName": "GameStart", "FunctionParameter": {"AdsShow": false, "OriBoost": false, )"
    R"("HeroBoost": false, "MineBoost": false, "MapID": 0, "GameStart": "5d1c7e0b9a3f48c2b6e4d08f71a9c3e5", )"
    R"("Version": "1.0.0", "KickStart": false}})";

const std::vector<std::string> kOpenExchangeTrade = {
    "tap btTokenMenu",
    "tap btExchange",
    "until popup PopupBoxExchange",
    "until gone PopupBoxLoading",
    "tap PopupBoxExchange/btExchange",
    "until popup PopupBoxExchangeTrade",
};
const std::vector<std::string> kUseUpExchange = kLobby + kOpenExchangeTrade +
                                                std::vector<std::string>{
                                                    "type PopupBoxExchangeTrade/txTokenCount 10",
                                                    "tap objOnclickConfirm",
                                                    "until popup PopupBoxExcangeSuccess",
                                                    "tap btOk",
                                                    "skip 0.2",
                                                    "tap PopupBoxExchange/btExchange",
                                                    "until popup PopupBoxExchangeTrade",
                                                    "expect txOriToTokenExchangeCount Your limit left today: 0 Vemo",
                                                };
const std::vector<std::string> kCloseExchange = {"back", "until gone PopupBoxExchangeTrade", "back",
                                                 "until gone PopupBoxExchange"};
const std::vector<std::string> kAllowanceIsBack = {
    "expect txOriToTokenExchangeCount Your limit left today: 10 Vemo",
    "type PopupBoxExchangeTrade/txTokenCount 10",
    "tap objOnclickConfirm",
    "until popup PopupBoxExcangeSuccess",
    "tap btOk",
};

const std::vector<std::string> kOpenArenaEditor = {
    "tap btArena",       "until popup PopupBoxArenaLobby", "until gone PopupBoxLoading",
    "tap btTeamSetting", "until popup PopupBoxArenaTeam",
};

const std::vector<std::string> kOpenMarket = {"tap btTokenMenu", "tap btNFTMarket", "until popup PopupBoxSlimeHIden",
                                              "until hidden dontTouchPanel 5"};

const std::vector<std::string> kClaimLoginQuest = {
    "tap btDailyQuest",
    "until popup PopupBoxDailyQuest",
    "tap Login/btClaim",
    "until popup PopupBoxYes",
    "tap btYes",
    "expect LobbyManager/txOri 5,100",
    "expect Login/btClaim Claimed",
};

const std::vector<DayChange> kChanges = {
    // The player's own count of the day comes with the player's info, which is read whatever screen is open.
    {"ExchangeClosed", kUseUpExchange + kCloseExchange + std::vector<std::string>{"skip 24", "wait 3"} +
                           kOpenExchangeTrade + kAllowanceIsBack},
    // A failed read is tried again after a pause, without a popup; the open popup redraws once it succeeds.
    {"ExchangeOpenReadFails", kUseUpExchange +
                                  std::vector<std::string>{
                                      "fail GetUserData transport",
                                      "skip 24",
                                      "wait 3",
                                      "expect txOriToTokenExchangeCount Your limit left today: 0 Vemo",
                                      "wait 6",
                                      "until gone PopupBoxYes 0.1",
                                  } +
                                  kAllowanceIsBack},
    // Two days pass while the first day's read is on its way; the read is made again for the second.
    {"ExchangeTwoDaysAtOnce", kUseUpExchange + kCloseExchange +
                                  std::vector<std::string>{
                                      "fail GetUserData late",
                                      "skip 24",
                                      "wait 3",
                                      "skip 24",
                                      "wait 3",
                                      "deliver",
                                      "wait 3",
                                  } +
                                  kOpenExchangeTrade + kAllowanceIsBack},
    // The editor and the arena lobby behind it show the same tickets.
    {"ArenaEditorOpen", kLobby + std::vector<std::string>{kUseTicket} + kOpenArenaEditor +
                            std::vector<std::string>{
                                "expect PopupBoxArenaTeam/txTicket 4/5",
                                "skip 24",
                                "wait 3",
                                "expect PopupBoxArenaTeam/txTicket 5/5",
                                "expect PopupBoxArenaLobby/txTicketCount 5/5",
                            }},
    // The lobby's countdown to the refill gives way to the tickets even when the first read is lost.
    {"LobbyTicketsReadFails", kLobby + std::vector<std::string>(5, kUseTicket) + kOpenArenaEditor +
                                  std::vector<std::string>{
                                      "back",
                                      "until gone PopupBoxArenaTeam",
                                      "back",
                                      "until gone PopupBoxArenaLobby",
                                      "contains LobbyManager/txTicketCount :",
                                      "fail GetUserInventory transport",
                                      "skip 24",
                                      "wait 8",
                                      "until gone PopupBoxYes 0.1",
                                      "expect LobbyManager/txTicketCount 5/5",
                                  }},
    // The open quests keep their rows: the claimed login quest stays claimed until the popup opens again.
    {"QuestsOpen", kLobby + kClaimLoginQuest +
                       std::vector<std::string>{
                           "skip 24",
                           "wait 3",
                           "expect Login/btClaim Claimed",
                           "tap Login/btClaim",
                           "wait 2",
                           "until gone PopupBoxYes 0.1",
                           "expect LobbyManager/txOri 5,100",
                           "back",
                           "until gone PopupBoxDailyQuest",
                           "until visible btDailyQuest/Dot",
                           "tap btDailyQuest",
                           "expect Login/btClaim Claim",
                           "tap Login/btClaim",
                           "until popup PopupBoxYes",
                           "tap btYes",
                           "expect LobbyManager/txOri 5,200",
                       }},
    // The quests are read again, and lose none of the day's claims, though their first read fails.
    {"QuestsClosedReadFails", kLobby + kClaimLoginQuest +
                                  std::vector<std::string>{
                                      "back",
                                      "until gone PopupBoxDailyQuest",
                                      "fail GetQuestInfo transport",
                                      "skip 24",
                                      "wait 8",
                                      "until gone PopupBoxYes 0.1",
                                      "until visible btDailyQuest/Dot",
                                      "tap btDailyQuest",
                                      "expect Login/btClaim Claim",
                                      "tap Login/btClaim",
                                      "until popup PopupBoxYes",
                                      "tap btYes",
                                      "expect LobbyManager/txOri 5,200",
                                  }},
    // A paid spin on its way keeps its cover and its counters until its own answer comes.
    {"RouletteSpinOnItsWay", kDrawsLobby +
                                 std::vector<std::string>{
                                     "tap btRoulette",
                                     "until gone PopupBoxLoading",
                                     "expect SS/txMoney 150",
                                     "fail SpinRoulette late",
                                     "tap btSpinOnce",
                                     "tap btYes",
                                     "skip 24",
                                     "wait 3",
                                     "until popup PopupBoxLoading 0.1",
                                     "expect SS/txMoney 150",
                                     "deliver",
                                     "until popup PopupBoxRouletteRsult 8",
                                     "tap PopupBoxRouletteRsult/btOk",
                                     "until gone PopupBoxLoading",
                                     "expect SS/txMoney 160",
                                 }},
    // The expedition shows its find only after the voyage, and its start stays covered until then.
    {"ExpeditionStartOnItsWay", kDrawsLobby +
                                    std::vector<std::string>{
                                        "tap btTour",
                                        "until gone PopupBoxLoading",
                                        "fail StartExpedition late",
                                        "tap btStartOnce",
                                        "tap btYes",
                                        "expect SS/txMoney 145",
                                        "skip 24",
                                        "wait 3",
                                        "until popup PopupBoxLoading 0.1",
                                        "expect SS/txMoney 145",
                                        "deliver",
                                        "until popup PopupBoxTourAni",
                                        "until popup PopupBoxTourResult 8",
                                        "tap PopupBoxTourResult/btOk",
                                        "until gone PopupBoxLoading",
                                        "expect SS/txMoney 245",
                                    }},
    // A training on its way keeps the choice covered until its result; the result then shows the new day's count.
    {"TrainingOnItsWay", kLobby +
                             std::vector<std::string>{
                                 "airdrop 4",
                                 "tap btMyRoom",
                                 "until popup PopupBoxMyRoom",
                                 "until gone PopupBoxLoading",
                                 "tap btTraining",
                                 "until popup PopupBoxMyRoomTraining",
                                 "tap btTrainingStart0",
                                 "until popup PopupBoxMyRoomTrainingSelect",
                                 "tap GainSlimeContentParent/SlimeCard[0]",
                                 "fail StartTraining late",
                                 "tap PopupBoxMyRoomTrainingSelect/btTraining",
                                 "skip 24",
                                 "wait 3",
                                 "until popup PopupBoxLoading 0.1",
                                 "deliver",
                                 "until popup PopupBoxMyRoomTrainingResult",
                                 "tap btClose",
                                 "until gone PopupBoxLoading",
                                 "tap btTraining",
                                 "expect txTrainingCount 0/3",
                             }},
    // A screen closed while the new day's reads are on their way stays closed.
    {"ShopClosedMeanwhile", kLobby +
                                std::vector<std::string>{
                                    "tap btShop",
                                    "until popup PopupBoxShop",
                                    "fail GetUserData late",
                                    "skip 24",
                                    "wait 3",
                                    "back",
                                    "until gone PopupBoxShop",
                                    "deliver",
                                    "wait 3",
                                    "until gone PopupBoxShop 0.1",
                                }},
    {"MarketClosedMeanwhile", kLobby + kOpenMarket +
                                  std::vector<std::string>{
                                      "fail GetNFTExchange late",
                                      "skip 24",
                                      "wait 3",
                                      "back",
                                      "until gone PopupBoxSlimeHIden",
                                      "deliver",
                                      "wait 3",
                                      "until gone PopupBoxSlimeHIden 0.1",
                                      "until gone PopupBoxCount 0.1",
                                  }},
    // The shop's day limit sells out for that day only, also while the shop stays open and its first read fails.
    {"ShopOpenReadFails", kLobby +
                              std::vector<std::string>{
                                  "tap btShop",
                                  "until popup PopupBoxShop",
                                  "tap btTabConvenience",
                                  "tap qv.extraticket/btBuy",
                                  "tap PopupBox_ItemInformation/btBuy",
                                  "until popup PopupBoxYes",
                                  "tap btYes",
                                  "until visible qv.extraticket/imgSoldOut",
                                  "fail GetUserData transport",
                                  "skip 24",
                                  "wait 12",
                                  "until gone PopupBoxYes 0.1",
                                  "until hidden qv.extraticket/imgSoldOut",
                              }},
    // After the sale's end the market counts to the next sale and refuses to sell, without asking for the key.
    {"MarketIntoTheBreak", kLobby + kOpenMarket +
                               std::vector<std::string>{
                                   "skip 145",
                                   "wait 3",
                                   "expect saleClock/txDays1 0",
                                   "expect saleClock/txHours 2",
                                   "expect saleClock/txHours1 2",
                                   "expect txSaleClock Next Sale",
                                   "tap tabMarket",
                                   "tap Cell[0]/btSlime",
                                   "until popup PopupBoxSlimeInfo",
                                   "tap btBuy",
                                   "until popup PopupBoxYes",
                                   "contains PopupBoxYes/desc This sale has ended.",
                                   "until gone PopupBoxBuyNFTNemonic 0.1",
                                   "tap btYes",
                               }},
    // A restart while the new day's read is still out: sign-in reads everything again, and the next day reaches the
    // closed exchange as well.
    {"RestartAfterTheChange", kUseUpExchange + kCloseExchange +
                                  std::vector<std::string>{"fail GetUserData late", "skip 24", "wait 3", "restart",
                                                           "include tests/journeys/steps/return-with-wallet.drive",
                                                           "until popup PopupBoxNotice", "tap PopupBoxNotice/btClose"} +
                                  kOpenExchangeTrade + kAllowanceIsBack +
                                  std::vector<std::string>{"back", "until gone PopupBoxExchange", "skip 24", "wait 3"} +
                                  kOpenExchangeTrade + kAllowanceIsBack},
};

INSTANTIATE_TEST_SUITE_P(Changes, NewDay, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<DayChange>& info) { return info.param.name; });

}  // namespace
