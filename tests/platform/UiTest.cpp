/*
 * Builds small interfaces and drives them with posted input, then checks layout, text, widgets and
 * what reaches the screen. Widget tests show a tree of nodes, send one event per frame and read
 * the widgets through references bound while the tree was built. Drawing tests compare colours of
 * the captured picture with the counters of Painter, uploads and drawn area, since work that was
 * saved cannot be seen in the picture itself. The text tests need neither window nor frame and
 * look at the finished layout.
 */
#include <span>

#include <SDL.h>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Painter.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/system/Application.h"
#include "platform/text/Markup.h"
#include "platform/text/TextImage.h"
#include "platform/ui/Kit.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

// The owner is a member so that handlers subscribed in a test's body have something to belong to
// that lives as long as the test.
class Ui : public EngineTest {
protected:
    // The frame after building lays the tree out. Without it the boxes would have no sizes for
    // CenterOf to aim at.
    void Show(const ui::Nodes& nodes) {
        ui::Canvas(GameObject::Create("Canvas"), 0, nodes);
        engine->RunFrame();
    }
    // Each event gets a frame of its own, so widgets react to one before the next arrives.
    void Send(InputEvent event) {
        Input::Post(std::move(event));
        engine->RunFrame();
    }
    // The move stops halfway and the release lands on the end, so a drag is seen in two steps.
    // With equal ends it is a plain tap.
    void Gesture(Vec2 from, Vec2 to) {
        Send({InputEvent::Kind::PointerDown, from});
        Send({InputEvent::Kind::PointerMove, Lerp(from, to, 0.5f)});
        Send({InputEvent::Kind::PointerUp, to});
    }
    void Tap(const Component& widget) { Gesture(CenterOf(widget), CenterOf(widget)); }
    void Press(Key key) { Send({.kind = InputEvent::Kind::KeyDown, .key = key}); }
    static Vec2 CenterOf(const Component& widget) { return widget.Host().GetBox()->ScreenRect().Center(); }

    // One frame of a lower and an upper canvas: the area it drew, and its colours at the points.
    struct Frame {
        double area;
        std::vector<Color> colors;
    };
    // Draws the pair once before measuring, so the area is that of a settled screen. Capture draws
    // again, and the growth of the counter around it is the area of exactly one drawing. Both
    // canvases are destroyed and a frame is run before returning, because destroyed objects stay
    // until the end of a frame and would otherwise show in the next call.
    Frame DrawCanvases(const ui::Nodes& lowerNodes, const ui::Nodes& upperNodes, std::span<const Vec2> points) {
        GameObject& lower = GameObject::Create("Lower");
        ui::Canvas(lower, 0, lowerNodes);
        GameObject& upper = GameObject::Create("Upper");
        ui::Canvas(upper, 1, upperNodes);
        engine->RunFrame();
        Screen::Draw();
        const double before = Painter::DrawnArea();
        const Picture picture = Screen::Capture();
        Frame frame{Painter::DrawnArea() - before, {}};
        for (Vec2 point : points) frame.colors.push_back(picture.At(point));
        lower.Destroy();
        upper.Destroy();
        engine->RunFrame();
        return frame;
    }

    Object owner;
};

// Joins the runs of each line, since a line is split into runs wherever the face changes.
std::vector<std::string> LinesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.lines) {
        std::string& text = lines.emplace_back();
        for (const TextLayout::Run& run : line.runs) text += run.text;
    }
    return lines;
}

TEST(Markup, BrokenTagsAndPlayersTextsStayPlain) {
    EXPECT_EQ(Markup::Strip("<color=#FF0000>a<size=20>b</size></color>c"), "abc");
    // An unknown colour, a lone bracket, an unfinished tag, a closing tag without its opening and
    // an opening tag without its closing all stay in the text as typed.
    for (const char* plain : {"<color=nope>a</color>", "a < b > c", "<size=", "</size>", "<b>x"})
        EXPECT_EQ(Markup::Strip(plain), plain);
    EXPECT_EQ(Markup::Strip(Markup::Escape("<size=90>Bob")), "<size=90>Bob");
}

TEST(TextLayout, BreaksEachScriptWhereItsReadersWould) {
    // The width is measured from a text that just fits, so the cases do not depend on the pixel
    // sizes of a font.
    const auto wrapAfter = [](const std::string& text, const std::string& fits) {
        return LinesOf(LayOutText(text, {}, LayOutText(fits, {}).size.x));
    };
    // The room ends inside slimes, so the whole word moves down and the blank before it is
    // dropped.
    EXPECT_THAT(wrapAfter("merge three slimes", "merge three sl"), ElementsAre("merge three", "slimes"));
    // Thai has no blanks between words, so the break has to come from knowing the words: the room
    // ends within the second one, which moves down whole.
    EXPECT_THAT(wrapAfter("ภาษาไทยง่าย", "ภาษาไทยง่"), ElementsAre("ภาษาไทย", "ง่าย"));
    // A full stop may not begin a line, so it takes the character before it along, although that
    // one would have fitted.
    EXPECT_THAT(wrapAfter("欢迎回来。", "欢迎回来"), ElementsAre("欢迎回", "来。"));
    // With no place to break, the text is cut wherever the room ends.
    EXPECT_THAT(wrapAfter("0000000", "0000"), ElementsAre("0000", "000"));
}

TEST(TextLayout, GivesEachScriptItsFace) {
    const TextLayout layout = LayOutText("Lv5ไทยहिन्दी汉한", {});
    std::vector<Fonts::Face> faces;
    for (const TextLayout::Run& run : layout.lines.at(0).runs) faces.push_back(run.face);
    using enum Fonts::Face;
    // No language is chosen here, so the Han character may take either face. The digit stays in
    // the Latin run.
    EXPECT_THAT(faces, ElementsAre(Latin, Thai, Devanagari, testing::AnyOf(SimplifiedHan, TraditionalHan), Korean));
    EXPECT_FALSE(layout.lacksGlyphs);
    // The last character is a private-use one, which no ordinary font covers.
    EXPECT_TRUE(LayOutText("\U0010FFFD", {}).lacksGlyphs);
}

TEST(TextLayout, HanTextTakesTheFaceOfTheLanguageChosenSinceItWasLaidOut) {
    const auto hanFace = [] { return LayOutText("汉字", {}).lines.at(0).runs.at(0).face; };
    using enum Fonts::Face;
    // The same text is laid out each time, and the third round returns to the first choice, so a
    // layout kept without regard to the language would show the wrong face.
    for (const auto [traditional, face] :
         {std::pair{false, SimplifiedHan}, {true, TraditionalHan}, {false, SimplifiedHan}}) {
        Fonts::SetLanguageFont("", traditional);
        EXPECT_EQ(hanFace(), face) << traditional;
    }
}

TEST_F(Ui, RowsShareTheRoomAndFollowTheWindow) {
    Ref<Box> fixed, one, three;
    Show({ui::Row(
              {ui::Stack({}).Size(100).Bind(fixed), ui::Spacer().Bind(one), ui::Stack({}).Grow(3).FillY().Bind(three)})
              .Gap(10)
              .Padding(20)
              .FillX()
              .At(Anchor::Top)});
    // Of 1920, the padding takes 40, two gaps 20 and the fixed box 100. The remaining 1760 are
    // shared one to three, as 440 and 1320. The height of 100 comes from the fixed box, which the
    // last one fills.
    EXPECT_EQ(one->Size().x, 440);
    EXPECT_EQ(three->Size(), (Vec2{1320, 100}));

    // A hidden box gives up its gap as well, so the spacer begins right at the padding. The window
    // is half the design height, which makes 20 units 10 pixels: the row runs from 10 to 1170 - 10
    // = 1160.
    fixed->Host().SetActive(false);
    Screen::Resize({1170, 540});
    engine->RunFrame();
    EXPECT_EQ(one->ScreenRect().origin.x, 10);
    EXPECT_EQ(three->ScreenRect().Max().x, 1160);
}

TEST_F(Ui, LabelsWrapOrShrinkAndReportWhatCannotBeRead) {
    const std::string text = "A rather long sentence about slimes";
    Ref<Label> wrapped, shrunk, crushed;
    // The same text in three rooms: the body text wraps at 300, the label shrinks to fit 500, and
    // at 150 it cannot shrink far enough and reports it.
    Show({ui::Column({ui::Body(wrapped, text)}).Width(300), ui::Label(shrunk, text).Width(500),
          ui::Label(crushed, text).Width(150)});
    EXPECT_GT(wrapped->Host().GetBox()->Size().y, 2 * shrunk->Host().GetBox()->Size().y);
    EXPECT_FALSE(wrapped->Overflows() || shrunk->Overflows());
    EXPECT_TRUE(crushed->Overflows());
}

TEST_F(Ui, ALaterPageIsMadeOnceWhenItFirstShowsAndThenLaidOut) {
    int made = 0;
    Ref<GameObject> page;
    Ref<Label> title;
    {
        // As a screen is made, so that the page meets its finished tree.
        const CreationScope scope;
        ui::Canvas(GameObject::Create("Canvas"), 0,
                   {ui::Later([&] {
                        ++made;
                        return ui::Column({ui::Label(title, "Codex").Height(40)}).Gap(8);
                    })
                        .Bind(page)
                        .Size(400, 300)
                        .Hidden()});
    }
    // The builder has not run while the page is hidden, so the label inside it does not exist yet.
    engine->RunFrame();
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(title);

    page->SetActive(true);
    engine->RunFrame();
    ASSERT_TRUE(title);
    // The page made late is laid out by the same frame that shows it.
    EXPECT_EQ(title->Host().GetBox()->Size().y, 40);
    EXPECT_EQ(page->Children().size(), 1u);

    // Hiding and showing again keeps the page that was made instead of building a second one.
    page->SetActive(false);
    page->SetActive(true);
    EXPECT_EQ(made, 1);
}

TEST_F(Ui, AButtonNeedsPressAndReleaseOnItself) {
    Ref<Button> button;
    Ref<GameObject> cover;
    int clicks = 0;
    // The cover comes later in the list and so lies over the button. The first tap ends on it, the
    // gesture is released away from the button and the next tap finds it disabled, so none of the
    // three counts.
    Show({ui::Button(button, "Go").OnClick(&owner, [&] { ++clicks; }), ui::Stack({}).Fill().BlockInput().Bind(cover)});
    Tap(*button);
    cover->SetActive(false);
    Gesture(CenterOf(*button), {0, 0});
    button->SetInteractable(false);
    Tap(*button);
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    Tap(*button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, DraggingAListScrollsItAndDoesNotClick) {
    Ref<ScrollArea> scroll;
    int clicks = 0;
    ui::Nodes rows;
    for (int i = 0; i < 30; ++i) rows.push_back(ui::Button("Row").OnClick(&owner, [&] { ++clicks; }));
    Show({ui::Scroll(ui::Column(rows).Gap(0)).Size(400).Bind(scroll)});
    // The pointer moves up by 40, and the list must have followed at least that far by the
    // release.
    Gesture({960, 600}, {960, 560});
    const float released = scroll->Offset();
    engine->RunFor(2);
    EXPECT_GE(released, 40);
    // The list glides on after the release, so the offset still grows.
    EXPECT_GT(scroll->Offset(), released);

    // The wheel asks for far more than the list has, and the offset stops exactly at its end.
    Send({.kind = InputEvent::Kind::Wheel, .wheel = -100});
    engine->RunFor(2);
    EXPECT_EQ(scroll->Offset(), scroll->MaxOffset());
    Gesture({960, 200}, {960, 200});
    EXPECT_EQ(clicks, 0);
}

TEST_F(Ui, TabsSlidersAndDropdownsTakeThePointer) {
    Ref<Toggle> first, second;
    Ref<Slider> slider;
    Ref<Dropdown> dropdown;
    Show({ui::Column({ui::Tabs({ui::Tab(first, "A"), ui::Tab(second, "B")}), ui::Slider(slider),
                      ui::Dropdown(dropdown, {"One", "Two"})})
              .Width(600)});
    Tap(*second);
    // A second tap on the chosen tab must not switch it off, as one of the tabs has to stay on.
    Tap(*second);
    EXPECT_TRUE(second->IsOn() && !first->IsOn());
    Tap(*slider);
    EXPECT_NEAR(slider->Value(), 0.5, 0.01);
    // The pointer leaves the slider while pressed. The slider keeps following it, and the value
    // stops at 1.
    Gesture(CenterOf(*slider), {1900, 0});
    EXPECT_EQ(slider->Value(), 1);
    Tap(*dropdown);
    // The options exist as objects only while the list is open and are numbered from zero, so this
    // one is Two.
    Tap(GameObject::Find("Option1")->Require<Button>());
    EXPECT_EQ(dropdown->caption->GetText(), "Two");
    EXPECT_FALSE(GameObject::Find("Option1"));
}

TEST_F(Ui, AFieldEditsWholeCharactersPastesAndMasks) {
    Ref<InputField> field;
    std::string ended;
    Show({ui::InputField(field)});
    field->onEndEdit.Subscribe(&owner, [&](const std::string& text) { ended = text; });
    Tap(*field);
    // The middle character is a Thai consonant with a tone mark, two code points that the reader
    // sees as one. Left steps over the z, and a single Backspace removes both.
    Send({.kind = InputEvent::Kind::Text, .text = "aน้z"});
    Press(Key::Left);
    Press(Key::Backspace);
    // The blank and the line break around the pasted character do not get into the field.
    Application::SetClipboard(" 汉\n");
    Press(Key::Paste);
    field->SetMasked(true);
    Press(Key::Enter);
    // Masking changes only what the label shows: the handler gets the real text, and the label one
    // dot for each of its three characters.
    EXPECT_EQ(ended, "a汉z");
    EXPECT_EQ(field->label->GetText(), "•••");
}

TEST_F(Ui, SpritesAreDrawnInOrderAndAnIdleScreenDoesNoWork) {
    GameObject& stage = Camera::CreateMain().Host().AddChild("Stage", {0, 0, 10});
    // The front sprite is added first, so it would lie below if the order of creation decided. Its
    // order of 1 puts it on top, and five units left of the centre is pixel 460.
    AddSprite(stage, "Front", "UI/Kit/Round", {-5, 0}, 1).color = {1, 0, 0};
    AddSprite(stage, "Behind", "UI/Kit/Round", {-5, 0}, 0).color = {0, 1, 0};
    Show({ui::Panel({ui::Body("Hello สไลม์"), ui::Button("Go").Add(ui::Dot()), ui::Spinner()})});
    EXPECT_EQ(Screen::Capture().At({460, 540}), (Color{1, 0, 0}));

    // Taken after the first drawing, which had to upload and lay out everything. The spinner keeps
    // turning in the rounds that follow, and even that may cost no upload and no layout.
    const int uploads = Painter::UploadCount();
    const int layouts = Box::LayoutCount();
    for (int i = 0; i < 5; ++i) {
        engine->RunFor(0.2);
        Screen::Draw();
    }
    EXPECT_EQ(Painter::UploadCount(), uploads);
    EXPECT_EQ(Box::LayoutCount(), layouts);
}

// Nothing under a backdrop that hides the whole screen is drawn; a lower canvas draws a label that it has never drawn
// before, whose upload shows whether it was drawn.
TEST_F(Ui, WhatAScreenFillingBackdropHidesIsNotDrawn) {
    struct Case {
        const char* name;
        ui::Node cover;
        bool hides;
        Vec2 screen = Screen::kDesignSize;
    };
    // A window that is still opening is drawn smaller than its place, so the screen shows around
    // its edges.
    const auto popping = [](ui::Node node) {
        node.object->localScale = {0.9f, 0.9f, 1};
        return node;
    };
    // Only a cover that is opaque and reaches every edge hides the rest. The last case has the
    // size of the design, but a window 2340 wide leaves 210 open on either side.
    const Case cases[] = {
        {"solid", ui::Solid(Palette::Ink).Fill(), true},
        {"picture", ui::Backdrop("UI/Roulette/Backdrop"), true},
        {"translucent", ui::Solid(Palette::Ink.WithAlpha(0.9f)).Fill(), false},
        {"popping", popping(ui::Solid(Palette::Ink).Fill()), false},
        {"narrow", ui::Solid(Palette::Ink).Width(1500).FillY(), false},
        {"round", ui::Backdrop("UI/Kit/Round"), false},
        {"design-sized", ui::Solid(Palette::Ink).Size(1920, 1080), true},
        {"design-sized on a wide window", ui::Solid(Palette::Ink).Size(1920, 1080), false, {2340, 1080}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Screen::Resize(test.screen);
        GameObject& lower = GameObject::Create("Lower");
        GameObject& upper = GameObject::Create("Upper");
        ui::Canvas(lower, 0, {ui::Body(std::string("Under the ") + test.name).Name("Under")});
        ui::Canvas(upper, 1, {test.cover});
        engine->RunFrame();
        Screen::Draw();
        const int uploads = Painter::UploadCount();
        // The new text has no image yet, so drawing the label must upload one. If the count stands
        // still, the label was skipped.
        lower.FindChild("Under")->Require<Label>().SetPlainText(std::string("Still under the ") + test.name);
        engine->RunFrame();
        Screen::Draw();
        EXPECT_EQ(Painter::UploadCount() > uploads, !test.hides);
        // The canvases go before the next case, whose cover would otherwise share the screen with
        // them.
        lower.Destroy();
        upper.Destroy();
        engine->RunFrame();
    }
}

// A quad under opaque windows, of a higher canvas or later in its own, is drawn around each of them: the screen looks
// the same, with less drawn.
TEST_F(Ui, WhatWindowsHideIsLeftOutOfTheQuadsUnderThem) {
    // The windows span 410 to 910 and 1010 to 1510 across, and 340 to 740 down. One point lies two
    // pixels off the first window's corner and one in the gap between the two, where a cut made
    // too large would show.
    const Vec2 outside[] = {{960, 200}, {960, 900}, {300, 540}, {1620, 540}, {408, 338}, {960, 540}};
    const auto frame = [&](int windows, float windowAlpha, bool sameCanvas) {
        ui::Nodes lowerNodes{ui::Backdrop("UI/Roulette/Backdrop")};
        ui::Nodes upperNodes;
        ui::Nodes& windowNodes = sameCanvas ? lowerNodes : upperNodes;
        for (int window = 0; window < windows; ++window) {
            windowNodes.push_back(ui::Panel({})
                                      .Size(500, 400)
                                      .At(Anchor::Center, {window == 0 ? -300.f : 300.f, 0})
                                      .Tint(Color{1, 1, 1, windowAlpha}));
        }
        return DrawCanvases(lowerNodes, upperNodes, outside);
    };
    // Without any window this gives the area and the colours that the other frames are measured
    // against.
    const auto [alone, seen] = frame(0, 1, false);
    for (const bool sameCanvas : {false, true}) {
        for (const int windows : {1, 2}) {
            SCOPED_TRACE(Format("{0} windows in {1}", windows, sameCanvas ? "the same canvas" : "a higher canvas"));
            const auto [opaque, seenAroundOpaque] = frame(windows, 1, sameCanvas);
            const auto [translucent, seenAroundTranslucent] = frame(windows, 0.9f, sameCanvas);
            EXPECT_EQ(seenAroundOpaque, seen);
            EXPECT_EQ(seenAroundTranslucent, seen);
            const double covered = windows * 500.0 * 400.0;
            // Under translucent windows nothing may be left out, so the full area of the windows
            // comes on top.
            EXPECT_GE(translucent, alone + covered);
            // Opaque windows must save at least two fifths of their own area, which is 80,000
            // pixels for one window.
            EXPECT_LT(opaque, translucent - covered * 0.4);
        }
    }
}

// A black veil over the whole screen is not drawn: what lies under it is drawn darker, which looks the same.
TEST_F(Ui, AVeilOverTheScreenDarkensWhatLiesUnderIt) {
    const Vec2 points[] = {{960, 200}, {300, 540}, {1620, 900}};
    const auto frame = [&](std::optional<Color> veil) {
        return DrawCanvases({ui::Backdrop("UI/Roulette/Backdrop")},
                            veil ? ui::Nodes{ui::Solid(*veil).Fill()} : ui::Nodes{}, points);
    };
    const auto [bare, seen] = frame(std::nullopt);
    const auto [veiled, darker] = frame(Color{0, 0, 0, 0.4f});
    const auto [tinted, bluer] = frame(Color{0, 0, 1, 0.4f});
    // The black veil adds no area at all, while the blue one has to be drawn, as darkening alone
    // cannot give its colour.
    EXPECT_EQ(veiled, bare);
    EXPECT_GT(tinted, bare);
    for (size_t i = 0; i < seen.size(); ++i) {
        for (const auto& [shown, expected] :
             {std::pair(darker[i], seen[i] * 0.6f), std::pair(bluer[i], seen[i] * 0.6f + Color{0, 0, 0.4f})}) {
            // Leaves room for two steps of an 8-bit channel, as the two ways of drawing round
            // differently.
            EXPECT_NEAR(shown.r, expected.r, 2.5f / 255);
            EXPECT_NEAR(shown.g, expected.g, 2.5f / 255);
            EXPECT_NEAR(shown.b, expected.b, 2.5f / 255);
        }
    }
}

// A quad leaves out the parts of its texture that are wholly clear, and only those: a texel blends into the pixels
// around it, across the edges of the parts, and on every side.
TEST_F(Ui, QuadsLeaveOutOnlyWhatIsClearInTheirTexture) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(surface);
    // White with no alpha: clear, though its colour channels are full.
    SDL_FillRect(surface.get(), nullptr, 0x00ffffff);
    // The first texel of a part and the last of another, eight texels on.
    for (const SDL_Rect texel : {SDL_Rect{8, 8, 1, 1}, SDL_Rect{23, 8, 1, 1}}) {
        SDL_FillRect(surface.get(), &texel, 0xffffffff);
    }
    const TexturePtr texture = Painter::Upload(surface);
    const Color black = Color::Hex(0x000000);
    const Brush brush{texture.get(), {}, {1, 1, 1}};
    // Four pixels to a texel: the inked ones cover 132 to 136 and 192 to 196, and blend halfway into their neighbours.
    struct Case {
        const char* what;
        Rect rect;
        Rect source;
        double inkedShare;
    };
    // Parts are eight texels wide and high. Each inked texel sits in a corner of its part and
    // blends into the three parts around that corner, so the two need 4 + 4 = 8 parts. That is an
    // eighth of the 64 in the whole texture and half of the 16 in its quarter.
    for (const Case& drawn : {Case{"whole", {{100, 100}, {256, 256}}, Painter::kWholeTexture, 1.0 / 8},
                              Case{"a quarter", {{100, 100}, {128, 128}}, {{0, 0}, {0.5f, 0.5f}}, 1.0 / 2}}) {
        SCOPED_TRACE(drawn.what);
        Painter::Clear(black);
        const double before = Painter::DrawnArea();
        Painter::Quad(brush, drawn.rect, drawn.source);
        EXPECT_LE(Painter::DrawnArea() - before, drawn.rect.size.x * drawn.rect.size.y * drawn.inkedShare);
        const Picture picture = Screen::Read();
        EXPECT_GT(picture.At({134, 134}).r, 0.5f);
        // These pixels lie just outside the inked texels, to the left, above, diagonally and to
        // the right. Some fall into parts that hold no ink of their own, and leaving those out
        // would cut the soft edge.
        for (const Vec2 beside : {Vec2{131, 134}, Vec2{134, 131}, Vec2{131, 131}, Vec2{137, 134}, Vec2{196, 134}}) {
            EXPECT_GT(picture.At(beside).r, 0.05f) << beside.x << ", " << beside.y;
        }
        // Both points are more than a texel away from the ink, so nothing may reach them.
        EXPECT_EQ(picture.At({120, 120}), black);
        EXPECT_EQ(picture.At({200, 200}), black);
    }
}

// Shapes wait to be drawn in batches; a texture that is freed meanwhile has its shapes drawn first.
TEST_F(Ui, ShapesOfATextureFreedBeforeTheyAreDrawnStillShow) {
    TexturePtr texture = Painter::Upload(Sprite("UI/Roulette/Backdrop").Rasterise(0.1f));
    Painter::Clear(Color::Hex(0x000000));
    // A shape without a texture waits in front of the textured one, so both kinds are pending when
    // the texture is freed.
    Painter::Quad({nullptr, {}, {0, 0, 1}}, {{300, 100}, {50, 50}});
    Painter::Quad({texture.get(), {}, {}}, {{100, 100}, {50, 50}});
    texture.reset();
    const Picture picture = Screen::Read();
    EXPECT_NE(picture.At({125, 125}), Color::Hex(0x000000));
    EXPECT_EQ(picture.At({325, 125}), (Color{0, 0, 1}));
    EXPECT_EQ(picture.At({200, 125}), Color::Hex(0x000000));
}

// Small pictures share pages. Drawn much larger than they are, each shows its own colour up to its edges, and a place
// given up is taken again by a picture of another size, which shows its own colour there too.
TEST_F(Ui, PicturesThatSharePagesShowOnlyThemselves) {
    const auto plain = [](uint32_t argb, int width, int height) {
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(surface.get(), nullptr, argb);
        return Painter::Upload(surface);
    };
    constexpr uint32_t kColours[] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffff00, 0xff00ffff, 0xffff00ff};
    std::vector<TexturePtr> textures;
    // The colour follows from the index modulo six, and the later replacements and additions keep
    // to that: the first one added at the end has index 60 and again the first colour.
    for (int index = 0; index < 60; ++index) textures.push_back(plain(kColours[index % 6], 4 + index % 3, 4));
    // Every other one is given up, and others of a size that fits its place, or not, come.
    for (size_t index = 1; index < textures.size(); index += 2) textures[index] = plain(kColours[index % 6], 3, 2);
    for (int index = 0; index < 10; ++index) textures.push_back(plain(kColours[index % 6], 9, 4));
    for (size_t index = 0; index < textures.size(); ++index) {
        SCOPED_TRACE(Format("picture {0}", index));
        const Color colour = Color::Hex(kColours[index % 6] & 0xffffff);
        Painter::Clear(Color::Hex(0x000000));
        // A picture a few pixels wide is stretched to 80, so blending at its border would show any
        // neighbour on the page.
        Painter::Quad({textures[index].get(), {}, {1, 1, 1}}, {{100, 100}, {80, 80}});
        const Picture picture = Screen::Read();
        // Three of these are the centres of corner pixels, where a foreign colour would seep in
        // first. The match must be exact.
        for (const Vec2 point : {Vec2{100.5f, 100.5f}, Vec2{179.5f, 100.5f}, Vec2{140, 140}, Vec2{179.5f, 179.5f}}) {
            EXPECT_EQ(picture.At(point), colour) << point.x << ", " << point.y;
        }
        EXPECT_EQ(picture.At({98, 140}), Color::Hex(0x000000));
    }
    // A picture drawn and given up, whose place another takes before the screen is read, still shows.
    Painter::Clear(Color::Hex(0x000000));
    TexturePtr alone = plain(0xffff0000, 21, 21);
    Painter::Quad({alone.get(), {}, {1, 1, 1}}, {{100, 100}, {40, 40}});
    // Freed before the next upload, unlike in the loop above, so a picture of the same size can
    // move into the very same place while the first shape still waits.
    alone.reset();
    alone = plain(0xffffffff, 21, 21);
    Painter::Quad({alone.get(), {}, {1, 1, 1}}, {{300, 100}, {40, 40}});
    const Picture picture = Screen::Read();
    EXPECT_EQ(picture.At({120, 120}), Color::Hex(0xff0000));
    EXPECT_EQ(picture.At({320, 120}), Color::Hex(0xffffff));
}

// A full text cache makes room by dropping what was drawn longest ago, so that a popup's texts are still there when it
// opens again a little later.
TEST_F(Ui, AFullTextCacheKeepsWhatWasDrawnLately) {
    // Every text differs and gets a frame of its own, so each has its own age in the cache.
    const auto draw = [&](int number) {
        TextImage::Draw(LayOutText(Format("Text {0}", number), {}), {}, 1);
        engine->RunFrame();
    };
    for (int number = 0; number < 602; ++number) draw(number);
    const int uploads = Painter::UploadCount();
    // Text 500 was drawn 101 draws before the last and must still be there. Text 0 is the oldest,
    // and drawing it again costs exactly one upload.
    draw(500);
    EXPECT_EQ(Painter::UploadCount(), uploads);
    draw(0);
    EXPECT_EQ(Painter::UploadCount(), uploads + 1);
}

}  // namespace
