#include <algorithm>
#include <fstream>

#include <unistd.h>

#include "bench/Figure.h"
#include "core/popup/PopupBox.h"
#include "driver/Driver.h"
#include "platform/base/Format.h"
#include "platform/graphics/Screen.h"
#include "records/Inventory.h"

// Figures of the whole game, measured through its real screens as a player reaches them.
namespace {

// The buttons of the lobby that open a popup there, each with the menu page that shows it.
struct LobbyDoor {
    const char* page;
    const char* button;
};
constexpr LobbyDoor kLobbyDoors[] = {
    {"btMainMenu", "btSetting"},     {"btMainMenu", "btNotice"},      {"btMainMenu", "btDailyQuest"},
    {"btMainMenu", "btAccountInfo"}, {"btMainMenu", "btMail"},        {"btMainMenu", "btMyRoom"},
    {"btMainMenu", "btShop"},        {"btMainMenu", "btQuitGame"},    {"btMainMenu", "btArena"},
    {"btMainMenu", "btGameStart"},   {"btTokenMenu", "btExchange"},   {"btTokenMenu", "btStaking"},
    {"btTokenMenu", "btNFTMarket"},  {"btTokenMenu", "btCollection"}, {"btEventMenu", "btRoulette"},
    {"btEventMenu", "btTour"},
};

void DrawnFrame(Driver& driver) {
    driver.GetEngine().RunFrame();
    Screen::Draw();
    FinishDrawing();
}

// Taps the button of whichever of these popups is open.
void Answer(Driver& driver, std::initializer_list<std::pair<PopupBoxType, const char*>> choices) {
    driver.RunLine("wait 1");
    for (const auto& [type, button] : choices) {
        if (PopupBox::Ins().IsOpen(type)) return driver.RunLine(Format("tap {0}/{1}", type, button));
    }
}

// One round trip: a short run from the lobby, with or without a ticket, back, and an arena battle watched to its
// result and back to the lobby. A frame is drawn at each stop, so that what drawing keeps is counted too.
void PlayRound(Driver& driver) {
    driver.RunLine("tap btMainMenu");
    driver.RunLine("tap btGameStart");
    driver.RunLine("tap PopupBoxMapselect/btYes");
    Answer(driver, {{PopupBoxType::PopupBoxVideo, "btCancel"}, {PopupBoxType::PopupBoxYesNo, "btYes"}});
    driver.RunLine("until scene Game");
    driver.RunLine("wait 20");
    DrawnFrame(driver);
    driver.RunLine("tap btPause");
    driver.RunLine("tap btQuit");
    driver.RunLine("tap PopupBoxYesNo/btYes");
    driver.RunLine("until scene Lobby");
    // The lobby may ask for a review.
    Answer(driver, {{PopupBoxType::PopupBoxYesNo, "btNo"}});
    DrawnFrame(driver);
    driver.RunLine("tap btArena");
    driver.RunLine("until popup PopupBoxArenaLobby");
    driver.RunLine("until gone PopupBoxLoading");
    DrawnFrame(driver);
    // The run may have taken the last ticket.
    driver.RunLine("grant " + TicketItemId());
    driver.RunLine("tap Enemy[0]/btBattle");
    driver.RunLine("tap PopupBoxVideo/btCancel");
    driver.RunLine("until scene Arena");
    driver.RunLine("wait 10");
    DrawnFrame(driver);
    driver.RunLine("until popup PopupBoxArenaResult 200");
    driver.RunLine("wait 1");
    DrawnFrame(driver);
    driver.RunLine("tap PopupBoxArenaResult/btClose");
    driver.RunLine("until scene Lobby 60");
    driver.RunLine("until popup PopupBoxArenaLobby");
    driver.RunLine("until gone PopupBoxLoading");
    driver.RunLine("back");
    driver.RunLine("until gone PopupBoxArenaLobby");
}

// A new player with a linked wallet, past the tutorial, in the idle lobby.
Driver& LobbyPlayer(Driver& driver) {
    driver.RunLine("include tests/journeys/steps/lobby-with-wallet.drive");
    driver.RunLine("include tests/journeys/steps/tutorial.drive");
    driver.RunLine("wait 3");
    return driver;
}

double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE));
}

// Resident memory after 50 rounds over that after 5.
double MemoryGrowth() {
    Driver driver;
    LobbyPlayer(driver);
    driver.RunLine("tap btArena");
    driver.RunLine("until popup PopupBoxArenaLobby");
    driver.RunLine("until gone PopupBoxLoading");
    driver.RunLine("include tests/journeys/steps/rent-and-set-party.drive");
    driver.RunLine("back");
    driver.RunLine("until gone PopupBoxArenaLobby");
    double afterFive = 0;
    for (int round = 1; round <= 50; ++round) {
        PlayRound(driver);
        if (round == 5) afterFive = ResidentBytes();
    }
    return ResidentBytes() / afterFive;
}

// Whether a popup other than the loading one is open.
bool PopupShows() {
    return std::ranges::any_of(PopupBox::Ins().OpenTypes(),
                               [](PopupBoxType type) { return type != PopupBoxType::PopupBoxLoading; });
}

// Whether a popup is open and no longer waits for its data.
bool PopupStands() {
    return PopupBox::Ins().GetPopupCount() > 0 && !PopupBox::Ins().IsOpen(PopupBoxType::PopupBoxLoading);
}

// What opening the slowest popup costs, in drawn lobby frames: the frames from the release of the tap until it stands,
// and two more, beyond what the same frames cost without the opening. A frame before it shows, while the lobby waits
// for the backend's answer, would have been a lobby frame; of the frames after, all but one would have looked as it
// stands. So the frame that first shows it counts whole, and so does the loading popup. Each popup is opened once
// first, so that only later openings count. Each opening is set against lobby frames drawn just before it and timed
// as its standing frames are: the machine's speed drifts by a third within a run, and a lobby frame timed once at the
// start weighs on every door as the machine was then. They show the menu page that holds the popup's button, as the
// screen does when it is tapped.
double PopupOpenFrames() {
    constexpr int kFramesAfter = 2;
    constexpr int kMostFrames = 60;
    constexpr int kOpenings = 8;
    constexpr int kTimings = 5;
    Driver driver;
    LobbyPlayer(driver);
    double slowest = 0;
    for (const auto& [page, button] : kLobbyDoors) {
        double cost = 1e9;
        for (int opening = 0; opening < kOpenings; ++opening) {
            driver.RunLine(Format("tap {0}", page));
            driver.RunLine("wait 1");
            const double lobby = FastestOf(kTimings, [&] { DrawnFrame(driver); });
            const Vec2 point = driver.Reach(button);
            Input::Post({InputEvent::Kind::PointerDown, point});
            DrawnFrame(driver);
            Input::Post({InputEvent::Kind::PointerUp, point});
            int frames = 0;
            int waiting = 0;
            const double opened = FastestOf(1, [&] {
                while (frames < kMostFrames && (frames == 0 || !PopupStands())) {
                    DrawnFrame(driver);
                    ++frames;
                    waiting += !PopupShows();
                }
                for (int frame = 0; frame < kFramesAfter; ++frame) DrawnFrame(driver);
            });
            if (!PopupStands()) throw std::runtime_error(std::string(button) + " opened nothing");
            frames += kFramesAfter;
            driver.RunLine("wait 1");
            // Timed as a whole, as the opening is, so that a busy machine weighs on both alike.
            const double standing = FastestOf(kTimings, [&] {
                for (int frame = waiting + 1; frame < frames; ++frame) DrawnFrame(driver);
            });
            if (opening > 0) cost = std::min(cost, (opened - waiting * lobby - standing) / lobby);
            PopupBox::Ins().AllClose();
            driver.RunLine("wait 1");
        }
        slowest = std::max(slowest, cost);
    }
    return slowest;
}

const Figure kMemoryGrowth("memory_growth", MemoryGrowth);
const Figure kPopupOpenFrames("popup_open_frames", PopupOpenFrames);

}  // namespace
