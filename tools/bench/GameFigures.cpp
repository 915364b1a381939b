#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <numeric>

#include <unistd.h>

#include "bench/Figure.h"
#include "core/popup/PopupBox.h"
#include "driver/Driver.h"
#include "platform/base/Format.h"
#include "platform/base/Lists.h"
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

// The fastest time of each frame of a sequence over several runs of it. Timing noise only ever adds time, and it
// falls on the frames of a run unevenly, so the fastest of each frame leaves less of it than the fastest whole run.
class FastestFrames {
public:
    void Add(const std::vector<double>& run) {
        fastest_.resize(std::max(fastest_.size(), run.size()), 1e9);
        for (size_t frame = 0; frame < run.size(); ++frame) fastest_[frame] = std::min(fastest_[frame], run[frame]);
    }
    double Sum() const { return std::accumulate(fastest_.begin(), fastest_.end(), 0.0); }

private:
    std::vector<double> fastest_;
};

double FrameTime(Driver& driver) {
    return FastestOf(1, [&] { DrawnFrame(driver); });
}

std::vector<double> TimedFrames(Driver& driver, int count) {
    std::vector<double> times;
    for (int frame = 0; frame < count; ++frame) times.push_back(FrameTime(driver));
    return times;
}

// What opening the slowest popup costs, in drawn lobby frames: the frames from the release of the tap until it stands,
// and two more, beyond what the same frames cost without the opening. A frame before it shows, while the lobby waits
// for the backend's answer, would have been a lobby frame; of the frames after, all but one would have looked as it
// stands. So the frame that first shows it counts whole, and so does the loading popup. Each popup is opened once
// first, so that only later openings count. Around each of them a lobby frame is drawn just before it, and the
// standing frames after it, with the menu page open that holds the popup's button, as the screen does when it is
// tapped. Each frame counts with the fastest time it took over the openings: the openings of one popup lie within a
// second or two, and the machine's speed drifts more slowly than that. The lobby and standing frames are timed as
// often as the opening, so that each of the three keeps as much noise as the others.
double PopupOpenFrames() {
    constexpr int kFramesAfter = 2;
    constexpr int kMostFrames = 60;
    constexpr int kOpenings = 16;
    Driver driver;
    LobbyPlayer(driver);
    double slowest = 0;
    for (const auto& [page, button] : kLobbyDoors) {
        // The frames, by how many of them wait for the backend and how many there are: a popup that stood a frame
        // earlier in one opening than in another opened otherwise, and each way counts apart.
        struct Way {
            FastestFrames lobby;
            FastestFrames opening;
            FastestFrames standing;
        };
        std::map<std::pair<int, int>, Way> ways;
        for (int opening = 0; opening < kOpenings; ++opening) {
            driver.RunLine(Format("tap {0}", page));
            driver.RunLine("wait 1");
            const std::vector<double> lobby = TimedFrames(driver, 1);
            const Vec2 point = driver.Reach(button);
            Input::Post({InputEvent::Kind::PointerDown, point});
            DrawnFrame(driver);
            Input::Post({InputEvent::Kind::PointerUp, point});
            std::vector<double> frames;
            int waiting = 0;
            while (Count(frames) < kMostFrames && (frames.empty() || !PopupStands())) {
                frames.push_back(FrameTime(driver));
                waiting += !PopupShows();
            }
            if (!PopupStands()) throw std::runtime_error(std::string(button) + " opened nothing");
            std::ranges::copy(TimedFrames(driver, kFramesAfter), std::back_inserter(frames));
            driver.RunLine("wait 1");
            const std::vector<double> standing = TimedFrames(driver, Count(frames) - waiting - 1);
            if (opening > 0) {
                Way& way = ways[{waiting, Count(frames)}];
                way.lobby.Add(lobby);
                way.opening.Add(frames);
                way.standing.Add(standing);
            }
            PopupBox::Ins().AllClose();
            driver.RunLine("wait 1");
        }
        double cost = 1e9;
        for (const auto& [shape, way] : ways) {
            const double lobby = way.lobby.Sum();
            cost = std::min(cost, (way.opening.Sum() - shape.first * lobby - way.standing.Sum()) / lobby);
        }
        slowest = std::max(slowest, cost);
    }
    return slowest;
}

const Figure kMemoryGrowth("memory_growth", MemoryGrowth);
const Figure kPopupOpenFrames("popup_open_frames", PopupOpenFrames);

}  // namespace
