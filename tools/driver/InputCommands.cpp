#include <map>

#include "driver/Driver.h"
#include "driver/Finder.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/World.h"
#include "platform/system/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"

namespace {

Key ParseKey(const std::string& name) {
    static const std::map<std::string, Key> kNamed{{"Enter", Key::Enter},         {"Tab", Key::Tab},
                                                   {"Backspace", Key::Backspace}, {"Space", Key::Space},
                                                   {"Paste", Key::Paste},         {"F2", Key::F2}};
    if (name.size() == 1) return Key(ToLower(name)[0]);
    if (!kNamed.contains(name)) throw std::runtime_error("no key is named " + name);
    return kNamed.at(name);
}

// The middles of the controls that a tap would reach.
std::vector<Vec2> ReachableControls() {
    std::vector<Vec2> points;
    for (const Control* control : World::Get().Root().GetAllInChildren<Control>()) {
        if (!control->IsLive()) continue;
        const Vec2 point = control->Host().GetBox()->ScreenRect().Center();
        if (Canvas::HitTest(point) == &control->Host()) points.push_back(point);
    }
    return points;
}

// Mostly aims at controls, since blind taps would hardly get past the first screen.
void ActAtRandom(Driver& driver, RandomSource& random) {
    const auto anywhere = [&] { return Screen::Size() * Vec2{random.Range(0.f, 1.f), random.Range(0.f, 1.f)}; };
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

// `monkey N [SEED]`: the same seed plays the same actions from the same screen.
const Command kMonkey("monkey", [](Driver& driver, const Arguments& arguments) {
    RandomSource random(arguments.words.size() > 1 ? uint64_t(arguments.Number(1)) : Random::Source().Next());
    for (int left = SaturateToInt(arguments.Number(0)); left > 0 && Log::Faults().empty(); --left) {
        ActAtRandom(driver, random);
        if (Application::IsQuitting()) driver.Restart({});
    }
});

}  // namespace
