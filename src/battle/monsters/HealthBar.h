#pragma once

#include "platform/graphics/SpriteRenderer.h"

// The bar over a monster. A boss gets a longer one, higher up.
class HealthBar : public Component {
public:
    explicit HealthBar(bool isBoss);

    void Show(int health, int maxHealth);

private:
    Vec2 fullSize_;
    Ref<SpriteRenderer> fill_;
};
