#include "arena/battle/ArenaDamageText.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/player/UserManager.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/text/TextLayout.h"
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
constexpr Vec2 kPlaceStep{0.35f, 0.2f};
constexpr int kColumns = 5;
constexpr int kRowsDown = 8;
constexpr int kRowsUp = 16;
constexpr Vec2 kPlacesLow{-kColumns * kPlaceStep.x, -kRowsDown* kPlaceStep.y};
constexpr Vec2 kPlacesHigh{kColumns * kPlaceStep.x, kRowsUp* kPlaceStep.y};

const std::vector<Vec2>& Places() {
    static const std::vector<Vec2> places = NearestFirst(kPlaceStep, kColumns, kRowsDown, kRowsUp);
    return places;
}

uint64_t nextSerial = 1;

// A number's size, as large as any number of as many digits at that size, reckoned once for each; other texts are
// laid out.
Vec2 SizeOf(const TextMesh& mesh) {
    const std::string& text = mesh.text;
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || c == '-'; })) {
        return mesh.Size();
    }
    static std::map<std::pair<size_t, float>, Vec2> sizes;
    const auto key = std::pair(text.size(), mesh.style.size);
    auto found = sizes.find(key);
    if (found == sizes.end()) {
        Vec2 largest;
        for (const char digit : {'0', '4', '8'}) {
            const Vec2 size = LayOutText(std::string(text.size(), digit), mesh.style).size / kPixelsPerUnit;
            largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
        }
        found = sizes.emplace(key, largest).first;
    }
    return found->second;
}

}  // namespace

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
    // The rise, which lasts a game second, runs on the same clock as the number's life, so that it fades out just as
    // the number goes, at every speed.
    const double life = isLiveDuration / UserManager::timeScale();
    Host().Require<Animator>().speed = float(1 / life);
    hide_ = After(life, [this] { Host().SetActive(false); });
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
    const Vec2 size = SizeOf(*txDamage);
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
    // What the other numbers cover is reckoned once, and so is this one's reach at the layer's origin, which each place
    // moves.
    GameObject& object = text.Host();
    object.localPosition = {};
    const Rect atOrigin = text.Reach();
    const Vec2 scale = object.Parent() ? object.Parent()->Scale().XY() : Vec2{1, 1};
    const auto reachAt = [&](Vec2 place) { return Rect{atOrigin.origin + place * scale, atOrigin.size}; };
    // Only what lies within reach of some place matters.
    const Rect around{reachAt(kPlacesLow).origin, reachAt(kPlacesHigh).Max() - reachAt(kPlacesLow).origin};
    std::vector<Rect> bars;
    for (const Rect& bar : keepClear) {
        if (Overlap(bar, around)) bars.push_back(bar);
    }
    std::erase_if(showing, [&](const ArenaDamageText* other) { return !Overlap(other->held, around); });
    std::vector<Rect> taken;
    for (const ArenaDamageText* other : showing) taken.push_back(other->held);
    const auto free = [&](const Rect& reach) {
        return field.Contains(reach) && std::ranges::none_of(bars, [&](const Rect& r) { return Overlap(r, reach); });
    };
    const auto clear = [&](const Rect& reach) {
        if (!free(reach)) return false;
        for (size_t i = 0; i < showing.size(); ++i) {
            if (showing[i]->isUsing() && Overlap(taken[i], reach)) return false;
        }
        return true;
    };
    for (;;) {
        const auto place = std::ranges::find_if(Places(), [&](Vec2 p) { return clear(reachAt(p)); });
        if (place != Places().end()) {
            object.localPosition = Vec3::From(*place);
            text.held = reachAt(*place);
            return;
        }
        // The number that has shown longest of those in the nearest place that only numbers hold makes way.
        const auto open = std::ranges::find_if(Places(), [&](Vec2 p) { return free(reachAt(p)); });
        if (open == Places().end()) break;
        const Rect reach = reachAt(*open);
        size_t oldest = 0;
        while (oldest < showing.size() && !(showing[oldest]->isUsing() && Overlap(taken[oldest], reach))) ++oldest;
        if (oldest == showing.size()) break;
        showing[oldest]->Hide();
    }
    // Nothing keeps clear of the bars: the first place it is.
    object.localPosition = Vec3::From(Places().front());
    text.held = reachAt(Places().front());
}
