#include "core/popup/Dialogs.h"
#include "core/popup/PopupBoxBase.h"
#include "core/scenes/LoadManager.h"
#include "driver/Finder.h"
#include "driver/StackCheck.h"
#include "platform/base/Format.h"
#include "platform/base/Time.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Kit.h"
#include "support/CoreTest.h"

using enum PopupBoxType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

namespace {

class Popups : public CoreTest {
protected:
    void Ask(const std::string& name, DialogOptions options = {}) {
        const auto question = Dialogs::Question(name, options);
        question->subjectYes.Subscribe(&popups, [=, this] { outcomes.push_back(name + " yes"); });
        question->subjectNo.Subscribe(&popups, [=, this] { outcomes.push_back(name + " no"); });
    }
    void Enter(const std::string& scene) {
        Scenes::Register(scene, [] {});
        Scenes::Load(scene);
        engine->RunFrame();
    }

    PopupBox& popups = PopupBox::Ins();
    std::vector<std::string> outcomes;
};

TEST_F(Popups, EveryWayOfClosingReportsOneOutcome) {
    Ask("a");
    Tap("btYes");
    Ask("b");
    Tap("btNo");
    Ask("c");
    Tap("btPopupClose");
    Ask("d");
    popups.FocosClose();
    Ask("e");
    Dialogs::Notice("f")->subjectYes.Subscribe(&popups, [&] {
        popups.AllClose();
        outcomes.push_back("f");
    });
    popups.CloseTop();
    EXPECT_THAT(outcomes, ElementsAre("a yes", "b no", "c no", "d no", "e no", "f"));
    EXPECT_EQ(popups.GetPopupCount(), 0);
}

TEST_F(Popups, OneTapOutsideClosesOnePopupAndTheLowerGetsItsAreaBack) {
    Ask("lower");
    Ask("upper");
    Tap("btPopupClose");
    EXPECT_THAT(outcomes, ElementsAre("upper no"));
    Tap("btPopupClose");
    EXPECT_THAT(outcomes, ElementsAre("upper no", "lower no"));
    EXPECT_THAT(Finder::Find("btPopupClose"), IsEmpty());
}

TEST_F(Popups, HigherLayersCoverLowerOnesWhateverTheOrderOfOpening) {
    Ask("top", {.closeOutside = false});
    Ask("bottom", {.layer = PopupCanvasType::Popup_Bottom});
    Tap("btYes");
    EXPECT_THAT(outcomes, ElementsAre("top yes"));
}

// Titles of the dialogs that can be seen, from the bottom up.
std::vector<std::string> ShownTitles() {
    std::vector<std::string> titles;
    for (const GameObject* ribbon : Finder::Find("Ribbon")) titles.push_back(Finder::TextOf(*ribbon).value_or(""));
    return titles;
}

TEST_F(Popups, ADialogHidesTheTitleOfADialogBelowWhileItsOwnLiesOnOrNearIt) {
    const auto settle = [&] {
        for (int frame = 0; frame < 30; ++frame) engine->RunFrame();
    };
    Ask("A tall question\n\n\n\n\n\n\n\n\n\n\n\nof many lines", {.title = Str::NoticeTitle});
    Ask("A short one", {.title = Str::VideoOfferTitle});
    settle();
    // The short dialog's title lies well below the tall one's, and it covers less than half of it.
    EXPECT_THAT(ShownTitles(), UnorderedElementsAre("Notice", "Bonus Reward"));
    Ask("Another short one", {.title = Str::GradeLegendary});
    settle();
    EXPECT_THAT(ShownTitles(), UnorderedElementsAre("Notice", "Legendary"));
    popups.CloseTop();
    settle();
    EXPECT_THAT(ShownTitles(), UnorderedElementsAre("Notice", "Bonus Reward"));
}

// The object goes only at the end of the frame, so a second close in the same frame must not report again.
TEST_F(Popups, ASecondCloseOfOnePopupReportsNothing) {
    Ask("once");
    const Ref<GameObject> question = GameObject::Find("PopupBoxYesNo(Clone)");
    popups.Close(question);
    popups.Close(question);
    engine->RunFrame();
    EXPECT_THAT(outcomes, ElementsAre("once no"));
}

// A name is cut back to the limit by whole characters: a character of two units at the limit goes whole.
TEST_F(Popups, ANicknameIsCutByWholeCharacters) {
    popups.Show(PopupBoxNickname, MakeParam(PopupCanvasType::Popup_Middle));
    engine->RunFrame();
    InputField& field = Finder::Find("inputFieldNickName").at(0)->Require<InputField>();
    field.SetText(std::string(15, 'a') + "\xF0\x9F\x98\x80");
    engine->RunFrame();
    EXPECT_EQ(field.GetText(), std::string(15, 'a'));
    EXPECT_EQ(Finder::TextOf(*Finder::Find("txSize").at(0)), "(15/16)");
}

TEST_F(Popups, ADialogWithoutATitleShowsNoRibbon) {
    Ask("untitled", {.title = std::nullopt});
    for (int frame = 0; frame < 3; ++frame) engine->RunFrame();
    EXPECT_THAT(ShownTitles(), IsEmpty());
    EXPECT_THAT(Finder::Find("PopupBoxYesNo/desc"), testing::SizeIs(1));
}

// Closing everything forgets every entry, also that of a popup which an outcome opens meanwhile; that one stays on
// screen until it goes with its scene.
TEST_F(Popups, AllCloseLeavesNoEntryBehind) {
    Enter("Lobby");
    Ask("first");
    Dialogs::Question("again")->subjectNo.Subscribe(&popups, [] { Dialogs::Notice("follow-up"); });
    popups.AllClose();
    EXPECT_EQ(popups.GetPopupCount(), 0);
    EXPECT_THAT(outcomes, ElementsAre("first no"));
    engine->RunFrame();
    EXPECT_THAT(Finder::Find("PopupBoxYes"), testing::SizeIs(1));
    Enter("Login");
    EXPECT_THAT(Finder::Find("PopupBoxYes"), IsEmpty());
    EXPECT_EQ(popups.GetPopupCount(), 0);
}

Ref<GameObject> Note(const std::string& message, PopupCanvasType layer) {
    auto param = MakeParam<PopupBoxYesParam>(layer, true);
    param->Title = "Notice";
    param->Desc = message;
    return PopupBox::Ins().Show(PopupBoxYes, param);
}

Rect WindowRect(const GameObject& popup) {
    return Finder::ScreenRect(*popup.FindChild("Window"));
}

TEST_F(Popups, ADialogCoversHalfOfOneBelowWhollyOrLeavesItShowingDimmed) {
    constexpr auto kBottom = PopupCanvasType::Popup_Bottom;
    constexpr auto kTop = PopupCanvasType::Popup_Top;
    const std::string tall = "A tall notice\n\n\n\n\n\n\n\n\n\n\n\nof many lines";
    const struct {
        std::string lower;
        PopupCanvasType lowerLayer;
        std::string upper;
        PopupCanvasType upperLayer;
        bool covered;
    } cases[] = {
        // An error and the sign-in's own notice, opened together.
        {"The server turned the request down. (ErrorCode: 1001)", kTop,
         "We couldn't sign you in.\nPlease restart the game and try again.", kTop, true},
        {"A notice of one long line that reaches far out to both of its sides", kBottom, "Short", kTop, true},
        {tall, kTop, "Short", kTop, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.upper + " over " + test.lower);
        const Ref<GameObject> upperAlone = Note(test.upper, test.upperLayer);
        engine->RunFor(0.5);
        const Rect own = WindowRect(*upperAlone);
        popups.AllClose();

        const Ref<GameObject> lower = Note(test.lower, test.lowerLayer);
        const Ref<GameObject> upper = Note(test.upper, test.upperLayer);
        engine->RunFor(0.5);
        EXPECT_THAT(StackFlaws(), IsEmpty());
        EXPECT_EQ(WindowRect(*upper).Inflated({1, 1}).Contains(WindowRect(*lower)), test.covered);
        EXPECT_EQ(Finder::Find("btClose").size(), test.covered ? 1 : 2) << "the lower close button shows beside";

        popups.Close(lower);
        engine->RunFor(0.5);
        EXPECT_EQ(WindowRect(*upper), own) << "it is its own size again";
        Note(test.lower, test.lowerLayer);
        engine->RunFor(0.5);
        popups.Close(upper);
        engine->RunFor(0.5);
        EXPECT_EQ(Finder::Find("btClose").size(), 1) << "the lower one has its parts back";
        EXPECT_THAT(ShownTitles(), ElementsAre("Notice"));
        popups.AllClose();
    }
}

// A dialog that has grown over one below it covers all of any other that it has then come to cover half of: the
// backend's error over the exchange's quantity popup over the exchange itself.
TEST_F(Popups, ADialogThatGrowsOverOneBelowGrowsOverAllThatItThenCoversHalfOf) {
    const Ref<GameObject> lowest =
        Note("A notice of one long line that reaches far out to both of its sides" + std::string(12, '\n') + "end",
             PopupCanvasType::Popup_Bottom);
    const Ref<GameObject> middle = Note("Tall" + std::string(6, '\n') + "end", PopupCanvasType::Popup_Middle);
    const Ref<GameObject> upper =
        Note("A notice of one long line that reaches far out to both of its sides", PopupCanvasType::Popup_Top);
    engine->RunFor(0.5);
    EXPECT_THAT(StackFlaws(), IsEmpty());
    EXPECT_TRUE(WindowRect(*upper).Inflated({1, 1}).Contains(WindowRect(*lowest)));
    EXPECT_EQ(Finder::Find("btClose").size(), 1);
}

// A sheet that a popup opens over its own window, as a slime's details in the party editor.
struct Sheet : Component {};

// A dialog over the sheet grows over it, and leaves the window under the sheet dimmed as its popup laid it out, even
// where it has then come to cover half of that one.
TEST_F(Popups, ADialogOverASheetOfALowerPopupGrowsOverTheSheetAlone) {
    const Ref<GameObject> lower =
        Note("A notice of one long line that reaches far out to both of its sides" + std::string(4, '\n') + "end",
             PopupCanvasType::Popup_Middle);
    Sheet& sheet = lower->AddChild("Sheet").Add<Sheet>();
    ui::Dialog(sheet, Str::GradeLegendary, {ui::Body("Its details\nin two lines")});
    engine->RunFor(0.5);
    EXPECT_THAT(StackFlaws(), IsEmpty()) << "a popup lays out its own sheets";
    EXPECT_THAT(ShownTitles(), testing::Contains("Legendary"));

    const Ref<GameObject> upper = Note("Short", PopupCanvasType::Popup_Top);
    engine->RunFor(0.5);
    EXPECT_THAT(StackFlaws(), IsEmpty());
    const Rect sheetWindow = Finder::ScreenRect(*sheet.Host().FindChild("Window"));
    EXPECT_TRUE(WindowRect(*upper).Inflated({1, 1}).Contains(sheetWindow));
    EXPECT_FALSE(WindowRect(*upper).Contains(WindowRect(*lower)));
    EXPECT_THAT(ShownTitles(), Not(testing::Contains("Legendary"))) << "the sheet's title is tucked away";
    popups.Close(upper);
    engine->RunFor(0.5);
    EXPECT_THAT(ShownTitles(), testing::Contains("Legendary"));
}

// Four quests that one merge pays, a notice from the middle layer, and a dialog whose title lies where a toast goes.
TEST_F(Popups, ToastsShowingAtOnceStackClearOfOneAnotherAndOfTitles) {
    Note("A tall notice\n\n\n\n\n\n\n\n\n\n\n\nof many lines", PopupCanvasType::Popup_Bottom);
    engine->RunFor(0.5);
    for (int quest = 1; quest <= 4; ++quest) Dialogs::Toast(Format("Quest {0} complete!", quest));
    Dialogs::Toast("There's no free tile left!", 1, PopupCanvasType::Popup_Middle);
    engine->RunFor(0.4);
    EXPECT_THAT(StackFlaws(), IsEmpty());
    const std::vector<GameObject*> toasts = Finder::Find("PopupBoxNotifiObjects/DarkPanel");
    ASSERT_EQ(toasts.size(), 5);
    for (const GameObject* toast : toasts) {
        EXPECT_TRUE(Rect({}, Screen::Size()).Contains(Finder::ScreenRect(*toast))) << Finder::TextOf(*toast).value();
    }
}

TEST_F(Popups, TheBackKeyPassesOverFixedPopupsAndStopsAtLoading) {
    Ask("closable");
    Ask("fixed", {.closeOutside = false});
    Ref<GameObject> loading = Dialogs::Loading();
    popups.FocosClose();
    EXPECT_THAT(outcomes, IsEmpty());
    Dialogs::Dismiss(loading);
    popups.FocosClose();
    popups.FocosClose();
    EXPECT_THAT(outcomes, ElementsAre("closable no"));
}

// A popup that keeps the back key whenever it is asked, as one that lets an effect finish.
struct Holding : PopupBoxBase {
    void Build() override { ui::Dialog(*this, Str::NoticeTitle, {ui::Body("Busy")}); }
    bool TakeBackKey() override { return true; }
};

// A popup that keeps the key stops it there, whether the key may close it or not; the key passes over a fixed popup
// that does not.
TEST_F(Popups, TheBackKeyStopsAtAPopupThatKeepsIt) {
    RegisterPopup<Holding>(PopupBoxMineOpen);
    Ask("below");
    popups.Show(PopupBoxMineOpen, MakeParam(PopupCanvasType::Popup_Top));
    popups.FocosClose();
    popups.Show(PopupBoxMineOpen, MakeParam(PopupCanvasType::Popup_Top, true));
    popups.FocosClose();
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_THAT(popups.OpenTypes(), ElementsAre(PopupBoxYesNo, PopupBoxMineOpen, PopupBoxMineOpen));
}

// The loading popup darkens what lies behind it at once. A toast over it wants no shade of its own and leaves that
// dimmer where it is, so that the screen behind a request under way takes no taps.
TEST_F(Popups, TheLoadingDimmerShowsAtOnceAndStaysUnderAToast) {
    Dialogs::Loading();
    engine->RunFrame();
    const auto dimmers = [] { return Finder::Find("NoTouchImage"); };
    ASSERT_THAT(dimmers(), testing::SizeIs(1));
    EXPECT_FLOAT_EQ(dimmers().front()->Require<Image>().color.a, 0.4f);
    Dialogs::Toast("Quest complete!");
    engine->RunFor(0.5);
    EXPECT_THAT(dimmers(), testing::SizeIs(1));
}

TEST_F(Popups, ShowRefusesADuplicateOfTheNewestAndAMissingTemplate) {
    const auto once = MakeParam();
    once->isAvoidDuplication = true;
    EXPECT_TRUE(popups.Show(PopupBoxYes, once));
    EXPECT_FALSE(popups.Show(PopupBoxYes, once));
    Ask("between");
    EXPECT_TRUE(popups.Show(PopupBoxYes, once));
    EXPECT_FALSE(popups.Show(PopupBoxSetting_Test));
    EXPECT_TRUE(WasLogged("fail LoadAsset : PopupBoxSetting_Test"));
}

TEST_F(Popups, OverlappingLoadingPopupsGiveTheRunItsSpeedBack) {
    for (const auto& [scene, speedAfter] : {std::pair("Game", 1.5f), std::pair("Lobby", 1.f)}) {
        Enter(scene);
        Time::SetScale(1.5f);
        Ref<GameObject> first = Dialogs::Loading();
        engine->RunFrame();
        Ref<GameObject> second = Dialogs::Loading();
        engine->RunFrame();
        Dialogs::Dismiss(first);
        EXPECT_EQ(Time::Scale(), 0);
        Dialogs::Dismiss(second);
        EXPECT_EQ(Time::Scale(), speedAfter);
    }
}

// Seconds of game time: at double speed a toast goes in half the time, and under a loading popup it stays.
TEST_F(Popups, AToastCountsGameTimeAndLeavesWithItsScene) {
    Time::SetScale(2);
    Dialogs::Toast("Quick", 3);
    engine->RunFor(1.4);
    EXPECT_TRUE(popups.IsOpen(PopupBoxNotifiObjects));
    engine->RunFor(0.3);
    EXPECT_FALSE(popups.IsOpen(PopupBoxNotifiObjects));

    Time::SetScale(1);
    Dialogs::Toast("Hello", 3);
    engine->RunFor(1.5);
    Ref<GameObject> loading = Dialogs::Loading();
    engine->RunFor(5);
    EXPECT_THAT(popups.OpenTypes(), ElementsAre(PopupBoxNotifiObjects, PopupBoxLoading));
    Dialogs::Dismiss(loading);
    engine->RunFor(1.3);
    EXPECT_TRUE(popups.IsOpen(PopupBoxNotifiObjects));
    engine->RunFor(0.4);
    EXPECT_FALSE(popups.IsOpen(PopupBoxNotifiObjects));

    Dialogs::Toast("Again", 3);
    Enter("Lobby");
    EXPECT_EQ(popups.GetPopupCount(), 0);
}

// More toasts than the screen holds beside a titled dialog: the oldest give way, and the newest all show, clear of
// one another and of the title.
TEST_F(Popups, TheOldestToastsGiveWayWhenTheRestWouldNotFit) {
    Note("A tall notice\n\n\n\n\n\n\n\n\n\n\n\nof many lines", PopupCanvasType::Popup_Bottom);
    engine->RunFor(0.5);
    constexpr int kToasts = 24;
    for (int toast = 1; toast <= kToasts; ++toast) Dialogs::Toast(Format("Quest {0} complete!", toast), 5);
    engine->RunFor(0.4);
    EXPECT_THAT(StackFlaws(), IsEmpty());
    std::vector<std::string> shown;
    for (const GameObject* toast : Finder::Find("PopupBoxNotifiObjects/DarkPanel")) {
        shown.push_back(Finder::TextOf(*toast).value());
    }
    ASSERT_THAT(shown, Not(IsEmpty()));
    EXPECT_LT(shown.size(), kToasts);
    EXPECT_THAT(shown, testing::Contains(Format("Quest {0} complete!", kToasts)));
    EXPECT_THAT(shown, Not(testing::Contains("Quest 1 complete!")));
    EXPECT_EQ(popups.GetPopupCount(), int(shown.size()) + 1) << "the toasts that gave way have closed";
}

TEST_F(Popups, TheLoadingSceneClosesThemAndFillsItsBar) {
    Scenes::Register("Arena", [] {});
    Ask("left open");
    LoadManager::LoadScene(SceneType::Arena, SceneType::Lobby);
    engine->RunFor(0.5);
    EXPECT_EQ(popups.GetPopupCount(), 0);
    EXPECT_EQ(Finder::TextOf(*Finder::Find("Loading_Text").at(0)), "100%");
    engine->RunFor(0.3);
    EXPECT_EQ(Scenes::ActiveName(), "Arena");

    LoadManager::LoadScene(SceneType::Overload, SceneType::Arena);
    engine->RunFor(2);
    EXPECT_EQ(Scenes::ActiveName(), "Loading");
    EXPECT_TRUE(WasLogged("Failed to load scene (sceneName:Overload)"));
}

}  // namespace
