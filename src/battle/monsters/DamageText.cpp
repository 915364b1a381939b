/*
 * Shows damage numbers over a monster and reuses them instead of making a new one per hit. FreeIn
 * finds or makes a number, and Init switches it on, sets its look, starts the timer that hides it
 * and has PlaceClear find it a spot. Being active is the only sign that a number is in use.
 */
#include "battle/monsters/DamageText.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/run/CurrentRun.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Theme.h"

namespace {

// Serves as both the clip's length and the time until the number hides, so that it has just faded
// out when it is switched off.
constexpr float kShownSeconds = 0.55f;
constexpr float kFontSize = 30;
constexpr float kCriticalFontSize = 42;
// How far a number rises, and the largest it grows as it pops up.
constexpr float kRise = 0.5f;
constexpr float kPop = 1.14f;

// Start places around the first one over a monster, nearest first: up before aside, and aside before down.
constexpr Vec2 kFirstPlace{0, 0.3f};
const std::vector<Vec2>& Places() {
    static const std::vector<Vec2> places = [] {
        std::vector<Vec2> all = NearestFirst({0.3f, 0.15f}, 4, 3, 12);
        // The shift comes after the sorting, so the order goes by distance from kFirstPlace and
        // not from the monster.
        for (Vec2& place : all) place = place + kFirstPlace;
        return all;
    }();
    return places;
}

constexpr std::array<DamageTypeColor, 7> kDamageColors{{{PDamageType::Normal, Palette::White},
                                                        {PDamageType::Critical, Palette::Gold},
                                                        {PDamageType::Antipathy, Color::Hex(0xA9A6B8)},
                                                        {PDamageType::Fire, Color::Hex(0xFF8A4A)},
                                                        {PDamageType::Light, Color::Hex(0xFFF59B)},
                                                        {PDamageType::Ice, Color::Hex(0x8FE3FF)},
                                                        {PDamageType::Shield, Color::Hex(0x7DE8C8)}}};

// Only the child called Number is animated. The object above it keeps still, which leaves its
// position to PlaceClear and lets Reach give the same answer throughout the rise.
const AnimatorGraph& Rise() {
    static const AnimatorGraph graph({Clip("Rise", kShownSeconds)
                                          .Track("Number", Property::Y, {{0, 0}, {1, kRise}}, Ease::OutCubic)
                                          .Track("Number", Property::Scale, {{0, 0.8f}, {0.15f, kPop}, {0.35f, 1}})
                                          .Track("Number", Property::Alpha, {{0.65f, 1}, {1, 0}})});
    return graph;
}

}  // namespace

DamageText& DamageText::FreeIn(GameObject& holder) {
    // The holder may contain nothing but damage numbers. Init should follow at once, since a
    // reused number stays inactive until then and another call would return it again.
    for (const GameObject* child : holder.Children()) {
        if (auto& text = child->Require<DamageText>(); !text.isUsing()) return text;
    }
    GameObject& object = holder.AddChild("DamageText");
    auto& text = object.Add<DamageText>();
    text.isLiveDuration = kShownSeconds;
    text.txDamage = object.AddChild("Number").Add<TextMesh>();
    text.txDamage->SortAt(SortingLayer::Effects, 20);
    object.Add<Animator>(Rise());
    return text;
}

void DamageText::Init(std::string str, PDamageType type) {
    Host().SetActive(true);
    // A timer still running from an earlier use would hide the new number too soon.
    hide_.Stop();
    hide_ = After(Hastened(isLiveDuration), [this] { Host().SetActive(false); });
    txDamage->text = std::move(str);
    txDamage->style.size = type == PDamageType::Critical ? kCriticalFontSize : kFontSize;
    if (const auto* look = FindBy(kDamageColors, &DamageTypeColor::type, type)) txDamage->style.color = look->color;
    // Comes last because the number's reach depends on the text and font size set above.
    PlaceClear();
}

Rect DamageText::Reach() const {
    // A mirrored parent makes the scale negative, which would turn the size negative too.
    const Vec2 scale{std::abs(Host().Scale().x), std::abs(Host().Scale().y)};
    // Counts the largest size for the whole rise. At scale 1, a text 1 wide and 0.3 high covers
    // 1.14 by 0.342, and the rise of 0.5 makes that 0.842 high.
    const Vec2 size = txDamage->Size() * scale * kPop;
    const Vec2 at = Host().Position().XY();
    return {at - size / 2, {size.x, size.y + kRise * scale.y}};
}

void DamageText::PlaceClear() {
    // The numbers of every monster on the same layer: monsters walk close together.
    std::vector<DamageText*> showing;
    const GameObject* holder = Host().Parent();
    if (const GameObject* layer = holder ? holder->Parent() : nullptr) {
        for (const GameObject* each : layer->Children()) {
            for (const GameObject* child : each->Children()) {
                // The layer also holds health bars, whose children carry no DamageText. This
                // number is active by now, so it must leave itself out.
                if (auto* other = child->Get<DamageText>(); other && other != this && other->isUsing()) {
                    showing.push_back(other);
                }
            }
        }
    }
    std::vector<Rect> taken;
    for (const DamageText* other : showing) taken.push_back(other->Reach());
    // This one's reach is reckoned once at the holder's origin, and each place moves it.
    Host().localPosition = {};
    const Rect atOrigin = Reach();
    const Vec2 scale = holder ? holder->Scale().XY() : Vec2{1, 1};
    const auto reachAt = [&](Vec2 place) { return Rect{atOrigin.origin + place * scale, atOrigin.size}; };
    const auto clear = [&](const Rect& reach) {
        return std::ranges::none_of(taken, [&](const Rect& other) { return Overlap(other, reach); });
    };
    const auto place = std::ranges::find_if(Places(), [&](Vec2 p) { return clear(reachAt(p)); });
    if (place != Places().end()) {
        Host().localPosition = Vec3::From(*place);
        return;
    }
    const Rect nearest = reachAt(Places().front());
    // Entries of taken and showing belong together by index. Only numbers that overlap the nearest
    // place are hidden, so the newest hit always gets shown.
    for (size_t i = 0; i < showing.size(); ++i) {
        if (Overlap(taken[i], nearest)) showing[i]->Hide();
    }
    Host().localPosition = Vec3::From(Places().front());
}
