#include "core/player/UserManager.h"
#include "platform/scene/Scenes.h"
#include "support/GameTest.h"

namespace {

// A few hundred actions for each route keep the suite quick; longer runs take the same lines with more actions.
constexpr int kActions = 300;
constexpr double kIdleSeconds = 20;

struct Route {
    std::string name;
    std::vector<std::string> open;
    int seed;
};

void PrintTo(const Route& route, std::ostream* out) {
    *out << route.name;
}

class RouteMonkey : public GameTest, public testing::WithParamInterface<Route> {};

// From each route of the lobby a seeded monkey taps, drags, types and presses the back key wherever it gets to, and
// opens the route again whenever it finds itself in the idle lobby. The player is past the tutorial, which would
// otherwise take the lobby's start button and most of the actions. After a rest nothing that the monkey left behind
// holds the player: no loading popup, no touch block, no stopped clock.
TEST_P(RouteMonkey, LeavesNothingThatHoldsThePlayer) {
    const Route& route = GetParam();
    Play({"include tests/journeys/steps/lobby-with-wallet.drive", "include tests/journeys/steps/tutorial.drive",
          "airdrop 4"});
    Play(route.open);
    Play({Format("monkey {0} {1} tally route {2}", kActions, route.seed, Join(route.open, "; ")),
          Format("wait {0}", kIdleSeconds), "settled"});
}

// A stand-in's own window is another app's, which the player has before them on purpose: over the idle lobby the route
// monkey leaves the route be until it closes, and `settled` takes it for the reason of whatever waits under it.
class StandInWindow : public GameTest {};

TEST_F(StandInWindow, HoldsTheLobbyOnPurpose) {
    Play({"include tests/journeys/steps/lobby-with-wallet.drive", "include tests/journeys/steps/tutorial.drive",
          "tap btShop", "tap btTabSapphire", "tap qv.sapphire100/btBuy", "tap PopupBox_ItemInformation/btBuy",
          "until visible btPay", "wait 2", "settled", "tap btPay", "until popup PopupBoxYes", "tap btYes", "settled",
          "back", "until gone PopupBoxShop"});
    Play({"key F2", "until visible btCopyKey", "settled", "monkey 1 5 route tap btShop; until popup PopupBoxShop"});
}

// The tutorial takes only its own steps, so a monkey that comes to it, here by a new player's start, plays it through
// and spends its actions from the lobby on.
class TutorialMonkey : public GameTest {};

TEST_F(TutorialMonkey, PlaysTheTutorialThroughWhereverItComesToIt) {
    Play({"include tests/journeys/steps/lobby.drive", "tap btGameStart", "until scene Tuto", "monkey 3 9"});
    EXPECT_NE(Scenes::ActiveName(), "Tuto");
    EXPECT_TRUE(UserManager::Ins().userInfo.isTutoClear) << "the backend heard of it";
}

const std::vector<Route> kRoutes = {
    {"Expedition", {"tap btEventMenu", "tap btTour", "until popup PopupBoxTour"}, 11},
    {"Roulette", {"tap btEventMenu", "tap btRoulette", "until popup PopupBoxRoulette"}, 12},
    {"Shop", {"tap btShop", "until popup PopupBoxShop"}, 13},
    {"Mail", {"tap btMail", "until popup PopupBoxMail"}, 14},
    {"Quests", {"tap btDailyQuest", "until popup PopupBoxDailyQuest"}, 15},
    {"MyRoom", {"tap btMyRoom", "until popup PopupBoxMyRoom"}, 16},
    {"Exchange", {"tap btTokenMenu", "tap btExchange", "until popup PopupBoxExchange"}, 17},
    {"Staking", {"tap btTokenMenu", "tap btStaking", "until popup PopupBoxSlimeNFTStaking"}, 18},
    {"Market", {"tap btTokenMenu", "tap btNFTMarket", "until popup PopupBoxSlimeHIden"}, 19},
    {"Collection", {"tap btTokenMenu", "tap btCollection", "until popup PopupBoxSlimeCollection"}, 20},
    {"Arena", {"tap btMainMenu", "tap btArena", "until popup PopupBoxArenaLobby"}, 21},
};

INSTANTIATE_TEST_SUITE_P(Lobby, RouteMonkey, testing::ValuesIn(kRoutes),
                         [](const testing::TestParamInfo<Route>& info) { return info.param.name; });

}  // namespace
