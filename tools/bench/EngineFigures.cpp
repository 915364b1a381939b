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

Vec2 Orbit(int index, int frame) {
    const auto phase = float(index) + float(frame) / 60;
    return {8.5f * std::sin(phase * 1.3f), 4.5f * std::cos(phase * 0.7f)};
}

void BareCopy(const Texture* texture, Vec2 center, double degrees) {
    SDL_Rect part;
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

    std::vector<std::pair<const Texture*, Vec2>> texts;
    for (const ui::Node& node : labels) {
        const Label& label = node.object->Require<Label>();
        texts.emplace_back(TextImage::TextureOf(LayOutText(label.GetText(), label.Style()), Screen::Scale()),
                           node.object->GetBox()->ScreenRect().Center());
    }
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
        for (int i = 0; i < 50'000; ++i) Tr(StringId{i * 7919 % rowCount});
    });
}

struct BenchCell : Component {
    void Build() {
        ui::Content(
            *this,
            ui::Tile({ui::Row({ui::Icon("UI/Gold"), ui::Label(label).Grow(), ui::Button("Take").Small()}).Fill()}));
    }
    void InitData(int item) { label->SetText(Format("Item {0}", item % 100)); }
    Ref<Label> label;
};

double ScrollSeconds(int itemCount) {
    EmptyStage stage;
    Ref<ListView<int, BenchCell>> list;
    ui::Canvas(GameObject::Create("Canvas"), 0,
               {ui::View<ListView<int, BenchCell>>(ListLayout()).Size(900).Bind(list)});
    std::vector<int> items(itemCount);
    std::iota(items.begin(), items.end(), 0);
    list->SetItems(items);
    stage.GetEngine().RunFrame();
    const float start = list->m_scrollRect->MaxOffset() / 2;
    return FastestOf(25, [&] {
        for (int frame = 0; frame < 200; ++frame) {
            list->m_scrollRect->SetOffset(start + float(frame) * 25);
            stage.GetEngine().RunFrame();
        }
    });
}

const Figure kDrawRatio("draw_ratio", DrawRatio);
const Figure kStringScale("string_scale", [] { return StringLookupSeconds(10'000) / StringLookupSeconds(100); });
const Figure kListScale("list_scale", [] { return ScrollSeconds(100'000) / ScrollSeconds(100); });

}  // namespace
