/*
 * Compares engine work with a yardstick measured on the same machine, so that the figures are
 * ratios and not times. Drawing is set against bare SDL copies of the same picture, and text
 * lookup and list scrolling against the same work on a small data set. Each measurement builds its
 * own EmptyStage, which has to outlive the objects made in it.
 */
#include <numeric>

#include <SDL.h>

#include "backend/TitleData.h"
#include "bench/Figure.h"
#include "core/list/ListView.h"
#include "core/strings/JsonManager.h"
#include "driver/Driver.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/text/TextImage.h"
#include "records/Config.h"

namespace {

// The game on a scene with nothing in it.
struct EmptyStage : Driver {
    EmptyStage() {
        Scenes::Register("Empty", [] {});
        Scenes::Load("Empty");
        GetEngine().RunFrame();
        GameObject::Find("DebugConsole")->Destroy();
    }
};

// A fixed path within 8.5 across and 4.5 up or down, worked out from the index and the frame
// alone, so both ways of drawing place a coin alike. Index 0 at frame 0 gives (0, 4.5).
Vec2 Orbit(int index, int frame) {
    const auto phase = float(index) + float(frame) / 60;
    return {8.5f * std::sin(phase * 1.3f), 4.5f * std::cos(phase * 0.7f)};
}

void BareCopy(const Texture* texture, Vec2 center, double degrees) {
    SDL_Rect part;
    // A texture may be one part of a larger page. PageOf fills in that part, which the lines below
    // need for the size.
    SDL_Texture* page = Painter::PageOf(*texture, part);
    const SDL_FRect place{center.x - float(part.w) / 2, center.y - float(part.h) / 2, float(part.w), float(part.h)};
    SDL_RenderCopyExF(Screen::Backend(), page, &part, &place, degrees, nullptr, SDL_FLIP_NONE);
}

double DrawRatio() {
    constexpr int kSprites = 500;
    constexpr int kLabels = 60;
    constexpr int kRounds = 60;
    EmptyStage stage;
    const Camera& camera = Camera::CreateMain();
    const Sprite coin("UI/Gold");
    GameObject& field = GameObject::Create("Field");
    for (int i = 0; i < kSprites; ++i) AddSprite(field, "Coin", coin);
    ui::Nodes labels;
    for (int i = 0; i < kLabels; ++i) labels.push_back(ui::Outlined(Format("Label {0}", i)));
    ui::Canvas(GameObject::Create("Canvas"), 0, {ui::Grid(6, {280, 80}, labels)});
    stage.GetEngine().RunFrame();

    // Found once, ahead of the timing, so that the bare way pays only for copying. The frame above
    // has to run first, as the centres come from the laid-out boxes.
    std::vector<std::pair<const Texture*, Vec2>> texts;
    for (const ui::Node& node : labels) {
        const Label& label = node.object->Require<Label>();
        texts.emplace_back(TextImage::TextureOf(LayOutText(label.GetText(), label.Style()), Screen::Scale()),
                           node.object->GetBox()->ScreenRect().Center());
    }
    // Both lambdas read this by reference, and it moves on only after both are timed, so each
    // ratio compares the same picture.
    int frame = 0;
    const auto inEngine = [&] {
        for (int i = 0; i < kSprites; ++i) {
            field.Children()[i]->localPosition = Vec3::From(Orbit(i, frame));
            field.Children()[i]->localRotation = Quat::Roll(float(i + frame));
        }
        stage.GetEngine().RunFrame();
        Screen::Draw();
        FinishDrawing();
    };
    const auto bare = [&] {
        SDL_RenderClear(Screen::Backend());
        const Texture* texture = coin.TextureAt(Screen::Scale());
        // SDL turns clockwise for a positive angle, so the roll given in the engine is negated
        // here.
        for (int i = 0; i < kSprites; ++i)
            BareCopy(texture, camera.WorldToScreen(Vec3::From(Orbit(i, frame))), -i - frame);
        for (const auto& [text, center] : texts) BareCopy(text, center, 0);
        FinishDrawing();
    };
    std::vector<double> ratios;
    for (; frame < kRounds; ++frame) ratios.push_back(FastestOf(2, inEngine) / FastestOf(2, bare));
    return Median(ratios);
}

double StringLookupSeconds(int rowCount) {
    const EmptyStage stage;
    std::vector<String> rows;
    for (int id = 0; id < rowCount; ++id) rows.push_back({.Index = id, .EN = "Merge three equal slimes"});
    TitleData::Current().Store("String", ToJsonText(rows));
    return FastestOf(15, [&] {
        // 7919 shares no factor with 100 or 10,000, so the ids jump about yet each comes up
        // equally often: 5 times among 10,000 rows and 500 times among 100. The largest product,
        // about 396 million, still fits an int.
        for (int i = 0; i < 50'000; ++i) Tr(StringId{i * 7919 % rowCount});
    });
}

struct BenchCell : Component {
    void Build() {
        ui::Content(
            *this,
            ui::Tile({ui::Row({ui::Icon("UI/Gold"), ui::Label(label).Grow(), ui::Button("Take").Small()}).Fill()}));
    }
    // The remainder keeps the labels of both lists equally short: item 99,950 shows "Item 50".
    // Build has to have bound the label before this.
    void InitData(int item) { label->SetText(Format("Item {0}", item % 100)); }
    Ref<Label> label;
};

using BenchList = ListView<int, BenchCell>;

struct ShownList {
    GameObject* canvas;
    Ref<BenchList> list;
};

ShownList MakeList(int itemCount) {
    ShownList shown{&GameObject::Create("Canvas"), nullptr};
    ui::Canvas(*shown.canvas, 0, {ui::View<BenchList>(ListLayout()).Size(900).Bind(shown.list)});
    std::vector<int> items(itemCount);
    std::iota(items.begin(), items.end(), 0);
    shown.list->SetItems(items);
    return shown;
}

// The cost of scrolling a list of 100,000 items against one of 100. A frame of scrolling takes a few microseconds, so
// each turn scrolls back and forth through the middle of its list for many frames; the two lists take turns in one
// stage, so that a change in the machine's speed reaches both alike; a turn counts the processor time of this thread,
// which leaves out what other processes take from it; and the figure is the median of the rounds' ratios.
double ListScale() {
    constexpr int kRounds = 15;
    constexpr int kFrames = 20'000;
    constexpr int kSwing = 100;
    constexpr float kStep = 25;
    EmptyStage stage;
    const ShownList lists[] = {MakeList(100'000), MakeList(100)};
    const auto scroll = [&](const ShownList& shown) {
        // Leaves only the measured list active, so the other adds nothing to its frames.
        for (const ShownList& other : lists) other.canvas->SetActive(other.canvas == shown.canvas);
        stage.GetEngine().RunFrame();
        ScrollArea& area = *shown.list->m_scrollRect;
        const float middle = area.MaxOffset() / 2;
        return FastestThreadSecondsOf(3, [&] {
            for (int frame = 0; frame < kFrames; ++frame) {
                // Runs from 100 down to -100 and back every 400 frames: 100 at frame 0, 0 at 100,
                // -100 at 200 and 99 at 399. The 20,000 frames make 50 whole swings, so the next
                // run starts one step from where this one stopped.
                const int swing = std::abs(frame % (4 * kSwing) - 2 * kSwing) - kSwing;
                area.SetOffset(middle + float(swing) * kStep);
                stage.GetEngine().RunFrame();
            }
        });
    };
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        // A statement of its own, since C++ leaves open which side of a division is worked out
        // first.
        const double large = scroll(lists[0]);
        ratios.push_back(large / scroll(lists[1]));
    }
    return Median(ratios);
}

const Figure kDrawRatio("draw_ratio", DrawRatio);
const Figure kStringScale("string_scale", [] { return StringLookupSeconds(10'000) / StringLookupSeconds(100); });
const Figure kListScale("list_scale", ListScale);

}  // namespace
