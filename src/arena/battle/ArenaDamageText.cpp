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
constexpr std::array<Vec2, 6> kPlaces{
    {{0, 0}, {0.35f, 0.3f}, {-0.35f, 0.2f}, {0.2f, 0.6f}, {-0.25f, 0.55f}, {0, 0.9f}}};

constexpr std::array<DamageTypeColor, 4> kDamageColors{{
    {PDamageType::Critical, Palette::Gold, Color::Hex(0xFFF4A8), Color::Hex(0xFF9F1C)},
    {PDamageType::Fire, Palette::White, Color::Hex(0xFFFFFF), Color::Hex(0xFFB08A)},
    {PDamageType::Shield, Palette::White, Color::Hex(0xE6FBFF), Color::Hex(0x5CC8FF)},
    {PDamageType::Heal, Palette::White, Color::Hex(0xE9FFD6), Color::Hex(0x4CD07D)},
}};

const AnimatorGraph& Rise() {
    static const AnimatorGraph graph({Clip("Rise", 1)
                                          .Track("Number", Property::Y, {{0, 0}, {1, 0.6f}}, Ease::OutCubic)
                                          .Track("Number", Property::Scale, {{0, 0.7f}, {0.12f, 1.2f}, {0.3f, 1}})
                                          .Track("Number", Property::Alpha, {{0.7f, 1}, {1, 0}})});
    return graph;
}

}  // namespace

ArenaDamageText& ArenaDamageText::FreeIn(GameObject& layer) {
    // Numbers that show at the same time start apart: a new one takes the first place that no showing number holds,
    // which the count of those showing would not give once an earlier one has faded. When all are held, they take
    // turns.
    const auto held = [&](Vec2 place) {
        return std::ranges::any_of(layer.Children(), [&](const GameObject* child) {
            return child->IsActive() && child->localPosition == Vec3::From(place);
        });
    };
    const auto free = std::ranges::find_if_not(kPlaces, held);
    const auto shown = size_t(std::ranges::count_if(layer.Children(), &GameObject::IsActive));
    const Vec3 place = Vec3::From(free != kPlaces.end() ? *free : kPlaces[shown % kPlaces.size()]);
    for (GameObject* child : layer.Children()) {
        if (auto& text = child->Require<ArenaDamageText>(); !text.isUsing()) {
            child->localPosition = place;
            return text;
        }
    }
    GameObject& object = layer.AddChild("DamageText", place);
    auto& text = object.Add<ArenaDamageText>();
    GameObject& number = object.AddChild("Number");
    text.txDamage = number.Add<TextMesh>();
    text.txDamage->style.outlined = true;
    text.txDamage->SortAt(SortingLayer::Overlay, 20);
    GameObject& mark = number.AddChild("objCri", {-0.5f, 0.05f, 0});
    AddSprite(mark, "Mark", "Effect/Sprite/Star", {}, 19, SortingLayer::Overlay).size = Vec2{0.45f, 0.45f};
    text.objCri = mark;
    object.Add<Animator>(Rise());
    return text;
}

void ArenaDamageText::Init(std::string text, PDamageType type) {
    Host().SetActive(false);
    Host().SetActive(true);
    objCri->SetActive(type == PDamageType::Critical);
    hide_.Stop();
    hide_ = After(isLiveDuration / UserManager::timeScale(), [this] { Host().SetActive(false); });
    txDamage->text = std::move(text);
    txDamage->style.size = type == PDamageType::Critical ? kCriticalFontSize : kFontSize;
    for (const DamageTypeColor& look : kDamageColors) {
        if (look.type != type) continue;
        txDamage->style.color = look.gradientTop;
        txDamage->style.gradientBottom = look.gradientBottom;
        break;
    }
}
