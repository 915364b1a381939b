#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/ui/Box.h"

// A sprite in the UI. A sliced sprite stretches over the box and asks for no room of its own.
class Image : public Graphic {
public:
    enum class Fit {
        // As large as fits, keeping its shape.
        Contain,
        Stretch,
        // A backdrop: centred at its own size, and larger where the box needs it.
        Cover,
        // No sprite, just `color`.
        Solid,
    };

    explicit Image(Sprite sprite = {}, Fit how = Fit::Contain) : fit(how), sprite_(sprite) {}

    Sprite GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite);

    Vec2 NaturalSize(float maxWidth) override;
    void Draw(const Target& target) override;
    std::optional<Rect> HiddenPart(const Target& target) const override;
    float Darkening(const Target& target) const override;

    Color color;
    Fit fit;
    SpriteFill fill;
    bool flipX = false;
    bool additive = false;

private:
    Sprite sprite_;
};
