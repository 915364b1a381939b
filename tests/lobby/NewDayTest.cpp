#include "local/backend/LocalBackend.h"
#include "platform/system/Services.h"
#include "support/GameTest.h"

namespace {

// A screen that shows a count of the day, and the call that reads it.
struct DailyScreen {
    std::string name;
    std::vector<std::string> open;
    std::string call;
};

void PrintTo(const DailyScreen& screen, std::ostream* out) {
    *out << screen.name;
}

class NewDay : public GameTest, public testing::WithParamInterface<DailyScreen> {};

// While the screen is open the backend's day changes: the screen reads its count again, and the wait for it ends.
TEST_P(NewDay, ReadsTheDaysCountAgain) {
    const DailyScreen& screen = GetParam();
    Play({"include tests/journeys/steps/lobby-with-wallet.drive", "airdrop 4"});
    Play(screen.open);
    Play({"wait 2", "fail " + screen.call + " late", "skip 24", "wait 3"});
    EXPECT_FALSE(dynamic_cast<local::LocalBackend&>(Services::Get<Backend>()).IsFailing(screen.call))
        << screen.call << " was not sent again";
    Play({"deliver", "wait 2", "settled"});
}

const std::vector<DailyScreen> kScreens = {
    {"LobbyTickets", {}, "GetUserInventory"},
    {"LobbyQuests", {}, "GetQuestInfo"},
    {"Quests", {"tap btDailyQuest", "until popup PopupBoxDailyQuest"}, "GetQuestInfo"},
    {"ShopLimits", {"tap btShop", "until popup PopupBoxShop"}, "GetUserData"},
    {"ExchangeAllowance", {"tap btTokenMenu", "tap btExchange", "until popup PopupBoxExchange"}, "GetExchangeCount"},
    {"Roulette", {"tap btEventMenu", "tap btRoulette", "until popup PopupBoxRoulette"}, "GetRouletteInfo"},
    {"Expedition", {"tap btEventMenu", "tap btTour", "until popup PopupBoxTour"}, "GetExpeditionInfo"},
    {"Training", {"tap btMyRoom", "until popup PopupBoxMyRoom"}, "GetTrainingInfo"},
    {"ArenaTickets", {"tap btArena", "until popup PopupBoxArenaLobby"}, "GetArenaInfo"},
    {"MarketSale", {"tap btTokenMenu", "tap btNFTMarket", "until popup PopupBoxSlimeHIden"}, "GetNFTExchange"},
    {"ArenaSeason", {"tap btArena", "until popup PopupBoxArenaLobby"}, "GetTitleData"},
};

INSTANTIATE_TEST_SUITE_P(Screens, NewDay, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<DailyScreen>& info) { return info.param.name; });

}  // namespace
