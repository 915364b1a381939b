/*
 * Checks that the driver's `shot` line refuses a picture with a visible flaw and accepts sound
 * text in several scripts. Each case puts a probe on the screen, takes a picture through Failure,
 * which turns an exception into its message, and compares that message. Probes are destroyed and
 * the log is cleared between flawed widgets, so that one case cannot colour the next.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "core/strings/JsonManager.h"
#include "driver/Driver.h"
#include "platform/base/Log.h"
#include "platform/graphics/TextMesh.h"
#include "platform/system/TemporaryFolder.h"
#include "platform/ui/Kit.h"

namespace {

using testing::HasSubstr;

// `shot` is what the gallery relies on to refuse a screen that a player could not read, so each flaw must fail it.
class ShotTest : public testing::Test {
protected:
    // The strings are read on the way to the login.
    ShotTest() : driver(WithShotFolder(folder.Path())) { driver.RunLine("until scene Login"); }
    // The flaws are made on purpose, so what they logged must not count against a later test.
    ~ShotTest() override { Log::Reset(); }

    static Options WithShotFolder(const std::string& path) {
        Options options = Driver::DefaultOptions();
        options.shotFolder = path;
        return options;
    }

    // The message of the line's failure, or empty.
    std::string Failure(std::string_view line) {
        try {
            driver.RunLine(line);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    // Lays one widget over the screen and takes a picture. The message of the failure, or empty.
    std::string ShootOver(const ui::Node& widget) {
        GameObject& probe = GameObject::Create("Probe");
        probe.KeepAcrossScenes();
        ui::Canvas(probe, 990, {widget.Name("Probe")});
        const std::string failure = Failure("shot probe.png");
        // Removed before either return, so a failed picture leaves no widget behind for the next
        // one.
        probe.Destroy();
        if (!failure.empty()) return failure;
        // An empty message is not enough for a pass: the picture must also be in the folder.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder.Path()) / "probe.png"));
        return "";
    }

    // Must stay above `driver`, whose construction reads the folder's path. Members are built in
    // this order and destroyed in reverse.
    TemporaryFolder folder;
    Driver driver;
};

TEST_F(ShotTest, FailsOnEachFlawThatAPlayerWouldSee) {
    const struct {
        const char* flaw;
        // A function rather than a finished node, so each widget is built only when its turn
        // comes.
        std::function<ui::Node()> widget;
        const char* message;
    } cases[] = {
        {"a caption squeezed into a tiny box",
         [] { return ui::Label("Collect every slime of the village").FontSize(40).Size(90, 24); }, "overflows its box"},
        {"a letter that no face has", [] { return ui::Label("Bloop \uE000").Size(400, 60); }, "lacks a glyph"},
        {"an unknown string id", [] { return ui::Label(StringId(987654)).Size(600, 60); }, "shows a missing string"},
        {"a missing picture", [] { return ui::Image("UI/Kit/NoSuchPicture").Size(100); }, "Missing sprite"},
        {"a field that the data lacked", [] { return ui::Label("null").Size(400, 60); }, "shows a missing value"},
        {"the same inside a sentence", [] { return ui::Label("Rank null of 50").Size(600, 60); },
         "shows a missing value"},
    };
    for (const auto& [flaw, widget, message] : cases) {
        EXPECT_THAT(ShootOver(widget()), HasSubstr(message)) << flaw;
        Log::Reset();
    }
}

TEST_F(ShotTest, AlsoReadsTheTextsInTheWorld) {
    for (const auto& [text, message] :
         {std::pair{"Bloop \uE000", "lacks a glyph"}, std::pair{JsonManager::kMissingText, "shows a missing string"},
          std::pair{"null", "shows a missing value"}}) {
        // This text belongs to an object in the scene and has no canvas, so it shows that the
        // check is not limited to widgets.
        GameObject& probe = GameObject::Create("Probe");
        probe.Add<TextMesh>(text, 40);
        EXPECT_THAT(Failure("shot probe.png"), HasSubstr(message)) << text;
        probe.Destroy();
    }
}

TEST_F(ShotTest, PassesLabelsThatFitInEveryScript) {
    // The last two hold "null" only as part of a longer word. Together with "Rank null of 50"
    // above, they pin that the check looks for the whole word.
    for (const char* text :
         {"Bloop 1,280", "ภารกิจประจำวัน 1/3", "दैनिक मिशन", "每日任务", "每日任務", "Nullify the curse", "annulled"}) {
        EXPECT_EQ(ShootOver(ui::Label(text).Size(700, 80)), "") << text;
    }
}

}  // namespace
