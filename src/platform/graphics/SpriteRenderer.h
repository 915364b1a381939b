#pragma once

#include <memory>
#include <optional>

#include "platform/graphics/Renderer.h"
#include "platform/graphics/Sprite.h"

// A look that several renderers can share.
struct Material {
    Color color;
    // Replaces the renderer's own sprite when set.
    Sprite texture;
};

// Draws a sprite with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(Sprite picture = {}, int order = 0, SortingLayer layer = SortingLayer::Default);

    void Draw(const Affine& toScreen, Color tint) const override;

    Sprite sprite;
    std::shared_ptr<Material> material;
    // In world units, in place of the sprite's own size; a sliced sprite keeps its borders.
    std::optional<Vec2> size;
    SpriteFill fill;
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
    // From 0 to 1: brightens the sprite, for hits.
    float flash = 0;
};

// Adds a child that shows the sprite.
SpriteRenderer& AddSprite(GameObject& parent, std::string name, Sprite sprite, Vec2 position = {}, int order = 0,
                          SortingLayer layer = SortingLayer::Default);
