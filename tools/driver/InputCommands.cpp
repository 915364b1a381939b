#include <algorithm>
#include <map>

#include "core/popup/PopupBox.h"
#include "driver/Driver.h"
#include "driver/Finder.h"
#include "driver/TutorialSteps.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/system/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DebugConsole.h"
#include "platform/ui/InputField.h"

const std::vector<std::string>& TutorialSteps() {
    static const std::vector<std::string> steps = {
        "tap imgTutoMask1/btTutoSpot",
        "drag Tile7 Tile8",
        "drag Tile9 Tile8",
        "tap objStringBox",
        "tap imgTutoMask4/btTutoSpot",
        "tap objStringBox",
        "drag Tile10 MineTile",
        "tap objStringBox",
        "drag Tile8 SellArea",
        "tap objStringBox",
        "tap objStringBox",
        "tap objStringBox",
        "tap imgTutoMask7/btTutoSpot",
        "tap imgTutoMask8/btTutoSpot",
        "until scene Lobby",
    };
    return steps;
}

namespace {

Key ParseKey(const std::string& name) {
    static const std::map<std::string, Key> kNamed{{"Enter", Key::Enter},         {"Tab", Key::Tab},
                                                   {"Backspace", Key::Backspace}, {"Space", Key::Space},
                                                   {"Paste", Key::Paste},         {"F2", Key::F2}};
    if (name.size() == 1) return Key(ToLower(name)[0]);
    if (!kNamed.contains(name)) throw std::runtime_error("no key is named " + name);
    return kNamed.at(name);
}

// The internal build's log console lies over every scene and tells nothing about the game, so the monkey leaves it be.
bool OnConsole(Vec2 point) {
    const GameObject* hit = Canvas::HitTest(point);
    return hit && hit->GetInParents<DebugConsole>();
}

// The middles of the controls that a tap would reach.
std::vector<Vec2> ReachableControls() {
    std::vector<Vec2> points;
    for (const Control* control : World::Get().Root().GetAllInChildren<Control>()) {
        if (!control->IsLive()) continue;
        const Vec2 point = control->Host().GetBox()->ScreenRect().Center();
        if (Canvas::HitTest(point) == &control->Host() && !OnConsole(point)) points.push_back(point);
    }
    return points;
}

// Mostly aims at controls, since blind taps would hardly get past the first screen.
void ActAtRandom(Driver& driver, RandomSource& random) {
    const auto anywhere = [&] {
        Vec2 point;
        do point = Screen::Size() * Vec2{random.Range(0.f, 1.f), random.Range(0.f, 1.f)};
        while (OnConsole(point));
        return point;
    };
    const int kind = random.Range(0, 100);
    const std::vector<Vec2> controls = kind < 65 ? ReachableControls() : std::vector<Vec2>();
    if (!controls.empty()) {
        driver.Tap(controls[random.Range(0, Count(controls))]);
    } else if (kind < 78) {
        driver.Tap(anywhere());
    } else if (kind < 92) {
        const Vec2 from = anywhere();
        driver.Drag(from, anywhere());
    } else if (kind < 95) {
        Input::Post({.kind = InputEvent::Kind::Text, .text = std::to_string(random.Range(0, 1000))});
    } else {
        driver.PressKey(Key::Escape);
    }
    driver.GetEngine().RunFor(random.Range(0.f, 0.3f));
}

const Command kTap("tap",
                   [](Driver& driver, const Arguments& arguments) { driver.Tap(driver.Reach(arguments.Word(0))); });

const Command kDrag("drag", [](Driver& driver, const Arguments& arguments) {
    const Vec2 from = driver.Reach(arguments.Word(0));
    driver.Drag(from, driver.Reach(arguments.Word(1)));
});

// `scroll PATH NOTCHES` turns the wheel over the object; positive notches go down the list.
const Command kScroll("scroll", [](Driver& driver, const Arguments& arguments) {
    Input::Post({InputEvent::Kind::PointerMove, driver.Reach(arguments.Word(0))});
    Input::Post({.kind = InputEvent::Kind::Wheel, .wheel = -float(arguments.Number(1))});
    driver.GetEngine().RunFor(1);
});

// Replaces the field's text.
const Command kType("type", [](Driver& driver, const Arguments& arguments) {
    const Vec2 point = driver.Reach(arguments.Word(0));
    const GameObject* hit = Canvas::HitTest(point);
    const InputField* field = hit ? hit->GetInParents<InputField>() : nullptr;
    if (!field) throw std::runtime_error("this is no input field");
    const size_t length = field->GetText().size();
    driver.Tap(point);
    driver.PressKey(Key::End);
    for (size_t i = 0; i < length; ++i) Input::Post({.kind = InputEvent::Kind::KeyDown, .key = Key::Backspace});
    Input::Post({.kind = InputEvent::Kind::Text, .text = arguments.TextFrom(1)});
    driver.PressKey(Key::Enter);
});

// `retype LABEL FIELD` types what the label shows, such as a random code.
const Command kRetype("retype", [](Driver& driver, const Arguments& arguments) {
    driver.Reach(arguments.Word(1));
    const std::string text = Finder::TextOf(*Finder::Find(arguments.Word(0)).at(0)).value_or("");
    driver.RunLine(Format("type {0} {1}", arguments.Word(1), text));
});

const Command kBack("back", [](Driver& driver, const Arguments&) { driver.PressKey(Key::Escape); });

const Command kKey("key",
                   [](Driver& driver, const Arguments& arguments) { driver.PressKey(ParseKey(arguments.Word(0))); });

// Where the monkey is: the scene, and the popup on top if any.
std::string Whereabouts() {
    const std::vector<PopupBoxType> popups = PopupBox::Ins().OpenTypes();
    return popups.empty() ? Scenes::ActiveName() : Scenes::ActiveName() + "/" + EnumName(popups.back());
}

// A stand-in's own window, such as the store's sheet or an ad, is another app's and holds the lobby on purpose.
bool IsIdleLobby() {
    return Scenes::ActiveName() == "Lobby" && PopupBox::Ins().OpenTypes().empty() && !Finder::StandInShows();
}

// The route that a monkey keeps to: the lines that open it from the idle lobby, the last one waiting for its popup.
struct MonkeyRoute {
    std::vector<std::string> open;
    std::optional<PopupBoxType> popup;

    explicit MonkeyRoute(const std::string& lines) {
        for (const std::string& line : Split(lines, ';')) {
            if (!Trim(line).empty()) open.push_back(std::string(Trim(line)));
        }
        const std::string wait = "until popup ";
        if (!open.empty() && open.back().starts_with(wait))
            popup = ParseEnum<PopupBoxType>(Split(open.back().substr(wait.size()), ' ').at(0));
    }

    bool IsSet() const { return !open.empty(); }
    bool IsIn() const { return popup && PopupBox::Ins().IsOpen(*popup); }
};

// `monkey N [SEED] [tally] [route LINE; LINE; ...]`: the same seed plays the same actions from the same screen. With a
// route, the monkey opens it again whenever it finds itself in the idle lobby, and fails where the lobby would not;
// with `tally`, it prints at the end where its actions went.
const Command kMonkey("monkey", [](Driver& driver, const Arguments& arguments) {
    RandomSource random(arguments.words.size() > 1 ? uint64_t(arguments.Number(1)) : Random::Source().Next());
    size_t next = 2;
    const bool tally = arguments.words.size() > next && arguments.words[next] == "tally";
    if (tally) ++next;
    if (arguments.words.size() > next && arguments.words[next] != "route")
        throw std::runtime_error("expected tally or route, not " + arguments.words[next]);
    const MonkeyRoute route(arguments.TextFrom(next + 1));
    std::map<std::string, int> actions;
    int reopened = 0;
    int inRoute = 0;
    int restarts = 0;
    int tutorials = 0;
    int done = 0;
    for (int left = SaturateToInt(arguments.Number(0)); left > 0 && Log::Faults().empty(); --left) {
        if (route.IsSet() && IsIdleLobby()) {
            try {
                for (const std::string& line : route.open) driver.RunLine(line);
                ++reopened;
            } catch (const std::runtime_error& error) {
                // A lobby that has just come back opens some popups by itself, such as the arena's after a battle.
                if (IsIdleLobby())
                    throw std::runtime_error(Format(
                        "after {0} actions the idle lobby would not open the route again: {1}", done, error.what()));
            }
        }
        if (Scenes::ActiveName() == "Tuto") {
            for (const std::string& line : TutorialSteps()) driver.RunLine(line);
            ++tutorials;
        }
        ++actions[Whereabouts()];
        if (route.IsIn()) ++inRoute;
        ++done;
        ActAtRandom(driver, random);
        if (Application::IsQuitting()) {
            driver.Restart({});
            ++restarts;
        }
    }
    if (!tally) return;
    std::vector<std::pair<std::string, int>> sorted(actions.begin(), actions.end());
    std::ranges::stable_sort(sorted, std::greater{}, &std::pair<std::string, int>::second);
    std::puts(Format("monkey: {0} actions, {1} in the route's popup; route opened again {2} times; {3} restarts; "
                     "the tutorial played through {4} times",
                     done, inRoute, reopened, restarts, tutorials)
                  .c_str());
    for (const auto& [where, count] : sorted) std::puts(Format("  {0} {1}", count, where).c_str());
});

}  // namespace
