/*
 * Turns script lines into commands that play the game through posted input and single engine
 * frames. Commands register themselves by name, and RunLine finds them, hands over the remaining
 * words and then checks the log for faults. Input is seen only when a frame runs, so each gesture
 * posts an event and runs a frame before the next. Waiting also advances the game frame by frame,
 * and errors travel up as exceptions that gain the script's path and line.
 */
#include "driver/Driver.h"

#include <filesystem>
#include <map>

#include "app/Game.h"
#include "core/popup/PopupBox.h"
#include "driver/Finder.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Files.h"

namespace {

constexpr double kReachSeconds = 4;
constexpr int kDragFrames = 8;
// Something that never stops moving is tapped on the move.
constexpr double kSettleSeconds = 0.6;

// Created on first use, because Command objects in other source files register before main, in no
// fixed order between files.
std::map<std::string, Command::Action>& Commands() {
    static std::map<std::string, Command::Action> commands;
    return commands;
}

}  // namespace

Command::Command(const char* name, Action action) {
    Commands()[name] = action;
}

const std::string& Arguments::Word(size_t index) const {
    if (index >= words.size()) throw std::runtime_error("an argument is missing");
    return words[index];
}

double Arguments::Number(size_t index) const {
    if (const std::optional<double> number = ParseDouble(Word(index))) return *number;
    throw std::runtime_error(Word(index) + " is no number");
}

std::string Arguments::TextFrom(size_t index) const {
    // The index is clamped to the word count, so a start past the end gives an empty text instead
    // of throwing.
    return ReplaceAll(Join({words.begin() + std::ptrdiff_t(std::min(index, words.size())), words.end()}, " "), "\\n",
                      "\n");
}

Options Driver::DefaultOptions() {
    return {.engine = {.headless = true, .virtualDate = DateTime(2026, 1, 5, 9)}, .seed = 1};
}

Driver::Driver(Options options) : options_(std::move(options)) {
    // The temporary folder serves only when the options name none. Restart finds no engine yet, so
    // the seed and date given here still apply.
    if (options_.engine.userFolder.empty()) options_.engine.userFolder = temporaryFolder_.Path();
    Restart({});
}

void Driver::RunLine(std::string_view line) {
    std::vector<std::string> words = Split(Trim(line), ' ');
    if (words[0].empty() || words[0].starts_with('#')) return;
    // A two-word name wins over a one-word name: "arena battle 2 5" runs "arena battle" with the
    // words "2" and "5".
    const std::ptrdiff_t nameLength = words.size() > 1 && Commands().contains(words[0] + " " + words[1]) ? 2 : 1;
    const auto command = Commands().find(Join({words.begin(), words.begin() + nameLength}, " "));
    if (command == Commands().end()) throw std::runtime_error("no such command");
    command->second(*this, {{words.begin() + nameLength, words.end()}});
    // Await returns quietly on a fault, so this check is what makes such a line fail.
    if (!Log::Faults().empty()) throw std::runtime_error("the game logged a fault: " + Log::Faults().front());
}

void Driver::RunScript(const std::string& path) {
    const std::optional<std::string> script = Files::Read(path);
    if (!script) throw std::runtime_error("cannot read " + path);
    // Paths inside a script resolve against its own folder. The outer folder is put back at the
    // end, so a script that ran this one goes on resolving against its own.
    const std::string outerFolder = std::exchange(scriptFolder_, std::filesystem::path(path).parent_path());
    int number = 0;
    for (const std::string& line : Split(*script, '\n')) {
        ++number;
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(Format("{0}:{1}: {2}\n  {3}", path, number, line, error.what()));
        }
    }
    scriptFolder_ = outerFolder;
}

std::string Driver::Resolve(const std::string& path) const {
    return std::filesystem::path(scriptFolder_) / path;
}

void Driver::Restart(const std::vector<std::string>& arguments) {
    if (engine_) {
        // The new engine takes up the clock where the old one stood, so game time does not jump
        // back to the first start date.
        options_.engine.virtualDate = Time::UtcNow();
        // The player's later choices must survive.
        options_.seed.reset();
        options_.language.reset();
    }
    const std::string titleDataFolder = options_.titleDataFolder;
    options_ = ParseOptions(Program::Driver, arguments, options_);
    // Only a newly given folder is resolved. One kept from an earlier start would otherwise get
    // the script's folder put before it again.
    if (options_.titleDataFolder != titleDataFolder) options_.titleDataFolder = Resolve(options_.titleDataFolder);
    engine_.emplace(options_.engine);
    StartGame(options_);
    engine_->RunFrame();
}

void Driver::Await(const std::string& what, const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame, so one that already holds runs none. A fault ends
    // the wait without throwing, and callers must allow for an unmet condition.
    for (const double limit = Time::RealNow() + seconds; !condition() && Log::Faults().empty(); engine_->RunFrame()) {
        if (Time::RealNow() > limit) throw std::runtime_error("gave up waiting for " + what);
    }
}

Vec2 Driver::Reach(const std::string& path) {
    std::optional<Vec2> point;
    const double settled = Time::RealNow() + kSettleSeconds;
    const auto isReached = [&] {
        // Each test compares this frame's point with the last one's, so at least two samples are
        // needed. A move under 0.05 counts as rest, and after kSettleSeconds any two points in a
        // row will do.
        const std::optional<Vec2> before = std::exchange(point, Finder::TouchPoint(path));
        return point && before && ((*point - *before).Length() < 0.05f || Time::RealNow() > settled);
    };
    Await(path + " to be in view and uncovered", isReached, kReachSeconds);
    // The point can be empty when a fault cut the wait short.
    return point.value_or(Vec2());
}

void Driver::Tap(Vec2 point) {
    for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
        Input::Post({kind, point});
        engine_->RunFrame();
    }
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Input::Post({InputEvent::Kind::PointerDown, from});
    engine_->RunFrame();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // The steps run from 1/8 to 8/8 of the way, so the last move lands exactly on the target
        // before the release. The float cast keeps the fraction from being cut to zero.
        Input::Post({InputEvent::Kind::PointerMove, Lerp(from, to, float(frame) / kDragFrames)});
        engine_->RunFrame();
    }
    Input::Post({InputEvent::Kind::PointerUp, to});
    engine_->RunFrame();
}

void Driver::PressKey(Key key) {
    for (const auto kind : {InputEvent::Kind::KeyDown, InputEvent::Kind::KeyUp}) {
        Input::Post({.kind = kind, .key = key});
        engine_->RunFrame();
    }
}

std::string Driver::Situation() {
    std::vector<std::string> popups;
    for (const PopupBoxType type : PopupBox::Ins().OpenTypes()) popups.push_back(EnumName(type));
    std::string text = Format("  scene: {0}\n  popups: {1}\n", Scenes::ActiveName(), Join(popups, ", "));
    const std::vector<Log::Line>& lines = Log::Recent();
    // Taking the smaller count keeps the unsigned subtraction from wrapping: 40 lines start at 28,
    // and 5 lines start at 0.
    for (size_t i = lines.size() - std::min<size_t>(lines.size(), 12); i < lines.size(); ++i) {
        text += "  log: " + lines[i].text.substr(0, 200) + "\n";
    }
    return text;
}
