#include <fstream>

#include <unistd.h>

#include "bench/Figure.h"
#include "core/popup/PopupBox.h"
#include "driver/Driver.h"
#include "platform/base/Format.h"
#include "platform/graphics/Screen.h"

// Figures of the whole game, measured through its real screens as a player reaches them.
namespace {

// The buttons of the lobby, each of which opens a popup there.
constexpr const char* kLobbyButtons[] = {
    "btSetting", "btNotice", "btDailyQuest", "btAccountInfo", "btMail", "btMyRoom",
};

// Taps the button of whichever of these popups is open.
void Answer(Driver& driver, std::initializer_list<std::pair<PopupBoxType, const char*>> choices) {
    driver.RunLine("wait 1");
    for (const auto& [type, button] : choices) {
        if (PopupBox::Ins().IsOpen(type)) return driver.RunLine(Format("tap {0}/{1}", type, button));
    }
}

// One round trip: a short run from the lobby, with or without a ticket, back, and a look into the arena.
void PlayRound(Driver& driver) {
    driver.RunLine("tap btGameStart");
    driver.RunLine("tap PopupBoxMapselect/btYes");
    Answer(driver, {{PopupBoxType::PopupBoxVideo, "btCancel"}, {PopupBoxType::PopupBoxYesNo, "btYes"}});
    driver.RunLine("until scene Game");
    driver.RunLine("wait 20");
    driver.RunLine("tap btPause");
    driver.RunLine("tap btQuit");
    driver.RunLine("tap PopupBoxYesNo/btYes");
    driver.RunLine("until scene Lobby");
    // The lobby may ask for a review.
    Answer(driver, {{PopupBoxType::PopupBoxYesNo, "btNo"}});
    driver.RunLine("tap btArena");
    driver.RunLine("until popup PopupBoxArenaLobby");
    driver.RunLine("until gone PopupBoxLoading");
    driver.RunLine("wait 2");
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
    double afterFive = 0;
    for (int round = 1; round <= 50; ++round) {
        PlayRound(driver);
        if (round == 5) afterFive = ResidentBytes();
    }
    return ResidentBytes() / afterFive;
}

void DrawnFrame(Driver& driver) {
    driver.GetEngine().RunFrame();
    Screen::Draw();
    FinishDrawing();
}

// What opening the slowest popup costs, in drawn lobby frames: the frames from the release of the tap until it stands,
// beyond what as many frames cost with it open. Each popup is opened once first, so that only later openings count.
double PopupOpenFrames() {
    constexpr int kOpeningFrames = 3;
    Driver driver;
    LobbyPlayer(driver);
    const double idle = FastestOf(30, [&] { DrawnFrame(driver); });
    double slowest = 0;
    for (const char* button : kLobbyButtons) {
        const Vec2 point = driver.Reach(button);
        double cost = 1e9;
        for (int opening = 0; opening < 4; ++opening) {
            Input::Post({InputEvent::Kind::PointerDown, point});
            DrawnFrame(driver);
            Input::Post({InputEvent::Kind::PointerUp, point});
            const double opened = FastestOf(1, [&] {
                for (int frame = 0; frame < kOpeningFrames; ++frame) DrawnFrame(driver);
            });
            if (PopupBox::Ins().GetPopupCount() == 0) throw std::runtime_error(std::string(button) + " opened nothing");
            driver.RunLine("wait 1");
            const double standing = FastestOf(5, [&] { DrawnFrame(driver); });
            if (opening > 0) cost = std::min(cost, opened - (kOpeningFrames - 1) * standing);
            PopupBox::Ins().AllClose();
            driver.RunLine("wait 1");
        }
        slowest = std::max(slowest, cost / idle);
    }
    return slowest;
}

const Figure kMemoryGrowth("memory_growth", MemoryGrowth);
const Figure kPopupOpenFrames("popup_open_frames", PopupOpenFrames);

}  // namespace
