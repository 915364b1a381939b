/*
 * Draws a bar whose fill shrinks towards its left end.
 */
#include "battle/monsters/HealthBar.h"

namespace {

constexpr Vec2 kBorder{0.08f, 0.08f};

}  // namespace

HealthBar::HealthBar(bool isBoss) : fullSize_(isBoss ? Vec2{1.7f, 0.16f} : Vec2{0.66f, 0.09f}) {
    const Vec2 overHead{0, isBoss ? 1.2f : 0.25f};
    AddSprite(Host(), "Back", "InGamePrefab/Field/HealthBack", overHead, 10, SortingLayer::Effects).size =
        fullSize_ + kBorder;
    fill_ = AddSprite(Host(), "Fill", "InGamePrefab/Field/HealthFill", overHead, 11, SortingLayer::Effects);
}

void HealthBar::Show(int health, int maxHealth) {
    const float share = maxHealth > 0 ? Clamp01(float(health) / float(maxHealth)) : 1;
    // The fill stays at least as wide as it is high, even at zero health.
    const float width = std::max(fullSize_.x * share, fullSize_.y);
    fill_->size = Vec2{width, fullSize_.y};
    // Keeps the left end fixed: at half health a normal bar is 0.33 wide and moves by (0.33 -
    // 0.66) / 2 = -0.165.
    fill_->Host().localPosition.x = (width - fullSize_.x) / 2;
}
