#include <cctype>
#include <cstdio>
#include <filesystem>

#include "core/popup/PopupBox.h"
#include "core/strings/JsonManager.h"
#include "driver/Driver.h"
#include "driver/Finder.h"
#include "driver/StackCheck.h"
#include "platform/base/Lists.h"
#include "platform/base/Time.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/TextMesh.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/system/Application.h"
#include "platform/system/Resources.h"
#include "platform/ui/Control.h"
#include "platform/ui/Label.h"

namespace {

constexpr double kTextPatience = 3;
// Long enough for a popup to finish popping in.
constexpr double kSettleSeconds = 0.35;

void ExpectText(Driver& driver, const Arguments& arguments, bool (*matches)(std::string_view, std::string_view)) {
    const std::string wanted = arguments.TextFrom(1);
    std::vector<std::string> shown;
    const auto isShown = [&] {
        shown.clear();
        for (const GameObject* object : Finder::Find(arguments.Word(0)))
            shown.push_back(Finder::TextOf(*object).value_or(""));
        return FindIf(shown, [&](const std::string& text) { return matches(text, wanted); }) != nullptr;
    };
    try {
        driver.Await("the text", isShown, kTextPatience);
    } catch (const std::runtime_error&) {
        throw std::runtime_error(shown.empty() ? "no such object is visible"
                                               : Format("it shows \"{0}\"", Join(shown, "\", \"")));
    }
}

// "null" as a word of its own is what a field that the data lacked turns into on its way to the screen.
bool ShowsNull(std::string_view text) {
    const auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
    for (size_t at = text.find("null"); at != std::string_view::npos; at = text.find("null", at + 1)) {
        const size_t end = at + 4;
        if ((at == 0 || !isWordChar(text[at - 1])) && (end == text.size() || !isWordChar(text[end]))) return true;
    }
    return false;
}

std::string_view FlawOf(Label& label) {
    if (Contains(label.GetText(), JsonManager::kMissingText)) return "shows a missing string";
    if (ShowsNull(label.GetText())) return "shows a missing value";
    if (label.LacksGlyphs()) return "lacks a glyph";
    return label.Overflows() ? "overflows its box" : "";
}

// A text in the world has no box to overflow.
std::string_view FlawOf(const TextMesh& mesh) {
    if (Contains(mesh.text, JsonManager::kMissingText)) return "shows a missing string";
    if (ShowsNull(mesh.text)) return "shows a missing value";
    return mesh.LacksGlyphs() ? "lacks a glyph" : "";
}

const Command kExpect("expect", [](Driver& driver, const Arguments& arguments) {
    ExpectText(driver, arguments, [](std::string_view text, std::string_view wanted) { return text == wanted; });
});

const Command kContains("contains",
                        [](Driver& driver, const Arguments& arguments) { ExpectText(driver, arguments, Contains); });

// `opened PART`: the last address handed to the desktop contains this.
const Command kOpened("opened", [](Driver&, const Arguments& arguments) {
    const std::vector<std::string>& urls = Application::OpenedUrls();
    if (urls.empty() || !Contains(urls.back(), arguments.Word(0)))
        throw std::runtime_error("no such address was opened last");
});

const Command kDump("dump", [](Driver&, const Arguments&) {
    World::Get().Root().Visit([](const GameObject& object) {
        const bool isLabel = object.Get<Label>() != nullptr;
        if (!object.IsActiveInTree() || (!isLabel && !object.Get<Control>() && object.tag.empty())) return;
        const Rect rect = Finder::ScreenRect(object);
        std::puts(Format("{0} [{1:0},{2:0} {3:0}x{4:0}] {5}", object.Path(), rect.origin.x, rect.origin.y, rect.size.x,
                         rect.size.y, isLabel ? Finder::TextOf(object).value_or("") : "")
                      .c_str());
    });
});

// `shot FILE [SECONDS]` lets the screen settle, writes the picture, and then fails on any label that a player could not
// read, and on popups and toasts that lie badly on one another.
const Command kShot("shot", [](Driver& driver, const Arguments& arguments) {
    driver.GetEngine().RunFor(arguments.NumberOr(1, kSettleSeconds));
    const std::filesystem::path file = std::filesystem::path(driver.GetOptions().shotFolder) / arguments.Word(0);
    std::filesystem::create_directories(file.parent_path());
    Screen::Capture().SavePng(file);
    std::vector<std::string> flaws;
    for (Label* label : World::Get().Root().GetAllInChildren<Label>()) {
        const std::string_view flaw = label->IsLive() ? FlawOf(*label) : "";
        if (!flaw.empty()) flaws.push_back(Format("{0} {1}: {2}", label->Host().Path(), flaw, label->GetText()));
    }
    for (const TextMesh* mesh : World::Get().Root().GetAllInChildren<TextMesh>()) {
        const std::string_view flaw = mesh->IsLive() ? FlawOf(*mesh) : "";
        if (!flaw.empty()) flaws.push_back(Format("{0} {1}: {2}", mesh->Host().Path(), flaw, mesh->text));
    }
    std::ranges::copy(StackFlaws(), std::back_inserter(flaws));
    if (!flaws.empty()) throw std::runtime_error(Join(flaws, "\n  "));
});

// `settled` fails on whatever holds the player without showing why: a loading popup, a touch block, or game time that
// stands still while nothing that the player opened, such as the pause screen or a stand-in's window, holds it.
const Command kSettled("settled", [](Driver&, const Arguments&) {
    using enum PopupBoxType;
    // A stand-in's own window shows why the game waits, as another app's would: the store's sheet awaiting Pay or
    // Cancel, an account chooser, an ad that plays its seconds.
    if (Finder::StandInShows()) return;
    std::vector<std::string> holds;
    if (PopupBox::Ins().IsOpen(PopupBoxLoading)) holds.emplace_back("the loading popup");
    for (const char* block : {"dontTouchPanel", "objDontTouchPanel"}) {
        if (!Finder::Find(block).empty()) holds.emplace_back(block);
    }
    const bool heldOnPurpose =
        std::ranges::any_of(std::array{PopupBoxPause, PopupBoxIngameQuest, PopupBoxSlimeProbability},
                            [](PopupBoxType type) { return PopupBox::Ins().IsOpen(type); }) ||
        !Finder::Find("objPaused").empty();
    if (Time::Scale() == 0 && !heldOnPurpose) holds.emplace_back("game time, which stands still");
    if (!holds.empty()) throw std::runtime_error("still held by " + Join(holds, ", "));
});

// Prints the name of every scene and of every popup that has a template.
const Command kScreens("screens", [](Driver&, const Arguments&) {
    for (const std::string& name : Scenes::Names()) std::puts(name.c_str());
    for (const EnumMember& type : EnumMembers<PopupBoxType>()) {
        if (Resources::HasTemplate(PopupBox::TemplatePath(PopupBoxType(type.value)))) std::puts(type.name.c_str());
    }
});

}  // namespace
