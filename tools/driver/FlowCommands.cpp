/*
 * Registers the script commands that chain scripts, restart the game, pass time and wait for a
 * state. The `until` forms that take a name go through Until, which hands the driver a check and a
 * time limit; they differ only in the check, which reads the current state anew through Scenes,
 * PopupBox or Finder.
 */
#include "core/popup/PopupBox.h"
#include "driver/Driver.h"
#include "driver/Finder.h"
#include "platform/base/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Application.h"

namespace {

// Throws on an unknown name, since returning false would let `until gone` pass at once on a
// misspelt popup.
bool IsOpen(const std::string& typeName) {
    const std::optional<PopupBoxType> type = ParseEnum<PopupBoxType>(typeName);
    if (!type) throw std::runtime_error("no popup type is named " + typeName);
    return PopupBox::Ins().IsOpen(*type);
}

// `until ... NAME [SECONDS]`
void Until(Driver& driver, const Arguments& arguments, bool (*holds)(const std::string&)) {
    // The check is a plain function pointer, so the lambdas passed in capture nothing and get the
    // name as their argument.
    driver.Await(arguments.Word(0), [&] { return holds(arguments.Word(0)); }, arguments.NumberOr(1, Driver::kPatience));
    driver.GetEngine().RunFrame();
}

const Command kInclude("include", [](Driver& driver, const Arguments& arguments) {
    driver.RunScript(driver.Resolve(arguments.Word(0)));
});

const Command kRestart("restart", [](Driver& driver, const Arguments& arguments) { driver.Restart(arguments.words); });

const Command kWait("wait",
                    [](Driver& driver, const Arguments& arguments) { driver.GetEngine().RunFor(arguments.Number(0)); });

// The number is in hours, so `skip 24` moves the date on by a day; the command runs no frame
// itself.
const Command kSkip("skip", [](Driver&, const Arguments& arguments) {
    Time::SkipDate(TimeSpan::FromHours(arguments.Number(0)));
});

const Command kUntilScene("until scene", [](Driver& driver, const Arguments& arguments) {
    Until(driver, arguments, [](const std::string& name) { return Scenes::ActiveName() == name; });
});

const Command kUntilPopup("until popup",
                          [](Driver& driver, const Arguments& arguments) { Until(driver, arguments, IsOpen); });

const Command kUntilGone("until gone", [](Driver& driver, const Arguments& arguments) {
    Until(driver, arguments, [](const std::string& name) { return !IsOpen(name); });
});

const Command kUntilVisible("until visible", [](Driver& driver, const Arguments& arguments) {
    Until(driver, arguments, [](const std::string& path) { return !Finder::Find(path).empty(); });
});

// Finding nothing is success, so a path that has not appeared yet passes as well.
const Command kUntilHidden("until hidden", [](Driver& driver, const Arguments& arguments) {
    Until(driver, arguments, [](const std::string& path) { return Finder::Find(path).empty(); });
});

const Command kUntilQuit("until quit", [](Driver& driver, const Arguments&) {
    driver.Await("the game to quit", Application::IsQuitting);
});

}  // namespace
