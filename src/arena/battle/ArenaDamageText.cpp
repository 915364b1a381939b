#include "arena/battle/ArenaDamageText.h"

#include <algorithm>
#include <array>

#include "core/player/UserManager.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/ui/Theme.h"

namespace {

constexpr float kFontSize = 42;
constexpr float kCriticalFontSize = 60;
// The largest the number grows as it pops up, and the room kept around it.
constexpr float kPop = 1.2f;
constexpr float kMargin = 0.03f;
// The critical mark, left of the number.
constexpr Vec2 kMarkPlace{-0.5f, 0.05f};
constexpr float kMarkSize = 0.45f;

constexpr std::array<DamageTypeColor, 4> kDamageColors{{
    {PDamageType::Critical, Palette::Gold, Color::Hex(0xFFF4A8), Color::Hex(0xFF9F1C)},
    {PDamageType::Fire, Palette::White, Color::Hex(0xFFFFFF), Color::Hex(0xFFB08A)},
    {PDamageType::Shield, Palette::White, Color::Hex(0xE6FBFF), Color::Hex(0x5CC8FF)},
    {PDamageType::Heal, Palette::White, Color::Hex(0xE9FFD6), Color::Hex(0x4CD07D)},
}};

const AnimatorGraph& Rise() {
    static const AnimatorGraph graph(
        {Clip("Rise", 1)
             .Track("Number", Property::Y, {{0, 0}, {1, ArenaDamageText::kRise}}, Ease::OutCubic)
             .Track("Number", Property::Scale, {{0, 0.7f}, {0.12f, kPop}, {0.3f, 1}})
             .Track("Number", Property::Alpha, {{0.7f, 1}, {1, 0}})});
    return graph;
}

// Start places around a layer's origin, nearest first: up before down, and down before aside.
const std::vector<Vec2>& Places() {
    static const std::vector<Vec2> places = [] {
        std::vector<Vec2> all;
        for (int row = -8; row <= 16; ++row) {
            for (int column = -5; column <= 5; ++column) all.push_back({float(column) * 0.35f, float(row) * 0.2f});
        }
        const auto cost = [](Vec2 p) { return std::abs(p.x) * 1.4f + (p.y >= 0 ? p.y : -p.y * 1.6f); };
        std::ranges::stable_sort(all, {}, cost);
        return all;
    }();
    return places;
}

uint64_t nextSerial = 1;

}  // namespace

bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 shared = a.Intersection(b).size;
    return shared.x > 0 && shared.y > 0;
}

ArenaDamageText& ArenaDamageText::FreeIn(GameObject& layer) {
    for (GameObject* child : layer.Children()) {
        if (auto& text = child->Require<ArenaDamageText>(); !text.isUsing()) return text;
    }
    GameObject& object = layer.AddChild("DamageText");
    auto& text = object.Add<ArenaDamageText>();
    GameObject& number = object.AddChild("Number");
    text.txDamage = number.Add<TextMesh>();
    text.txDamage->style.outlined = true;
    text.txDamage->SortAt(SortingLayer::Overlay, 20);
    GameObject& mark = number.AddChild("objCri", Vec3::From(kMarkPlace));
    AddSprite(mark, "Mark", "Effect/Sprite/Star", {}, 19, SortingLayer::Overlay).size = Vec2{kMarkSize, kMarkSize};
    text.objCri = mark;
    object.Add<Animator>(Rise());
    object.SetActive(false);
    return text;
}

void ArenaDamageText::Init(std::string text, PDamageType type) {
    Host().SetActive(false);
    Host().SetActive(true);
    serial_ = nextSerial++;
    objCri->SetActive(type == PDamageType::Critical);
    hide_.Stop();
    hide_ = After(isLiveDuration / UserManager::timeScale(), [this] { Host().SetActive(false); });
    txDamage->text = std::move(text);
    txDamage->style.size = type == PDamageType::Critical ? kCriticalFontSize : kFontSize;
    // The entry's colour tints the number, over its gradient from top to bottom.
    for (const DamageTypeColor& look : kDamageColors) {
        if (look.type != type) continue;
        txDamage->color = look.color;
        txDamage->style.color = look.gradientTop;
        txDamage->style.gradientBottom = look.gradientBottom;
        break;
    }
}

Rect ArenaDamageText::Reach() const {
    const Vec2 size = txDamage->Size();
    float left = size.x / 2;
    const float right = size.x / 2;
    if (objCri->IsActive()) left = std::max(left, -kMarkPlace.x + kMarkSize / 2);
    const float half = std::max(size.y / 2, objCri->IsActive() ? kMarkPlace.y + kMarkSize / 2 : 0.f);
    const Vec2 at = Host().Position().XY();
    const Vec2 low{at.x - left * kPop - kMargin, at.y - half * kPop - kMargin};
    const Vec2 high{at.x + right * kPop + kMargin, at.y + kRise + half * kPop + kMargin};
    return {low, high - low};
}

void PlaceClear(ArenaDamageText& text, const Rect& field, std::span<const Rect> keepClear,
                std::vector<ArenaDamageText*> showing) {
    std::erase_if(showing, [&](const ArenaDamageText* other) { return other == &text || !other->isUsing(); });
    std::ranges::sort(showing, {}, &ArenaDamageText::Serial);
    GameObject& object = text.Host();
    const auto inField = [&](const Rect& reach) {
        return reach.origin.x >= field.origin.x && reach.origin.y >= field.origin.y && reach.Max().x <= field.Max().x &&
               reach.Max().y <= field.Max().y;
    };
    const auto clear = [&](const Rect& reach) {
        return inField(reach) && std::ranges::none_of(keepClear, [&](const Rect& r) { return Overlap(r, reach); }) &&
               std::ranges::none_of(showing, [&](const ArenaDamageText* other) {
                   return other->isUsing() && Overlap(other->Reach(), reach);
               });
    };
    const auto free = [&](const Rect& reach) {
        return inField(reach) && std::ranges::none_of(keepClear, [&](const Rect& r) { return Overlap(r, reach); });
    };
    for (;;) {
        for (const Vec2 place : Places()) {
            object.localPosition = Vec3::From(place);
            if (clear(text.Reach())) return;
        }
        // The number that has shown longest of those in the nearest place that only numbers hold makes way.
        const auto place = std::ranges::find_if(Places(), [&](Vec2 p) {
            object.localPosition = Vec3::From(p);
            return free(text.Reach());
        });
        if (place == Places().end()) break;
        object.localPosition = Vec3::From(*place);
        const Rect reach = text.Reach();
        const auto oldest = std::ranges::find_if(
            showing, [&](const ArenaDamageText* other) { return other->isUsing() && Overlap(other->Reach(), reach); });
        if (oldest == showing.end()) return;
        (*oldest)->Hide();
    }
    // Nothing keeps clear of the bars: the first place it is.
    object.localPosition = Vec3::From(Places().front());
}
