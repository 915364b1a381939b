#include "battle/monsters/DamageText.h"

#include "battle/run/CurrentRun.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Theme.h"

namespace {

constexpr float kShownSeconds = 0.55f;
constexpr float kFontSize = 30;
constexpr float kCriticalFontSize = 42;
// Numbers that show at the same time start apart.
constexpr std::array<Vec2, 7> kPlaces{
    {{0, 0.3f}, {0.4f, 0.05f}, {-0.4f, 0.1f}, {0.3f, 0.6f}, {-0.35f, 0.65f}, {0.1f, -0.2f}, {-0.05f, 0.9f}}};

constexpr std::array<DamageTypeColor, 7> kDamageColors{{{PDamageType::Normal, Palette::White},
                                                        {PDamageType::Critical, Palette::Gold},
                                                        {PDamageType::Antipathy, Color::Hex(0xA9A6B8)},
                                                        {PDamageType::Fire, Color::Hex(0xFF8A4A)},
                                                        {PDamageType::Light, Color::Hex(0xFFF59B)},
                                                        {PDamageType::Ice, Color::Hex(0x8FE3FF)},
                                                        {PDamageType::Shield, Color::Hex(0x7DE8C8)}}};

const AnimatorGraph& Rise() {
    static const AnimatorGraph graph({Clip("Rise", kShownSeconds)
                                          .Track("Number", Property::Y, {{0, 0}, {1, 0.5f}}, Ease::OutCubic)
                                          .Track("Number", Property::Scale, {{0, 0.8f}, {0.15f, 1.14f}, {0.35f, 1}})
                                          .Track("Number", Property::Alpha, {{0.65f, 1}, {1, 0}})});
    return graph;
}

}  // namespace

DamageText& DamageText::FreeIn(GameObject& holder) {
    for (const GameObject* child : holder.Children()) {
        if (auto& text = child->Require<DamageText>(); !text.isUsing()) return text;
    }
    const Vec2 place = kPlaces[holder.Children().size() % kPlaces.size()];
    GameObject& object = holder.AddChild("DamageText", Vec3::From(place));
    auto& text = object.Add<DamageText>();
    text.isLiveDuration = kShownSeconds;
    text.txDamage = object.AddChild("Number").Add<TextMesh>();
    text.txDamage->SortAt(SortingLayer::Effects, 20);
    object.Add<Animator>(Rise());
    return text;
}

void DamageText::Init(std::string str, PDamageType type) {
    Host().SetActive(true);
    After(Hastened(isLiveDuration), [this] { Host().SetActive(false); });
    txDamage->text = std::move(str);
    txDamage->style.size = type == PDamageType::Critical ? kCriticalFontSize : kFontSize;
    if (const auto* look = FindBy(kDamageColors, &DamageTypeColor::type, type)) txDamage->style.color = look->color;
}
