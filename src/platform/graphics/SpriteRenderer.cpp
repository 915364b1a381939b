/*
 * Draws one sprite for an object, with the material, flips, tint and flash applied on the way to
 * Sprite::Draw.
 */
#include "platform/graphics/SpriteRenderer.h"

SpriteRenderer::SpriteRenderer(Sprite picture, int order, SortingLayer layer) : sprite(picture) {
    SortAt(layer, order);
}

void SpriteRenderer::Draw(const Affine& toScreen, Color tint) const {
    const Sprite& shown = material && material->texture ? material->texture : sprite;
    const Vec2 pixels = size ? *size * kPixelsPerUnit : shown.Size();
    // Puts the pivot at the origin: 200 by 100 pixels with a pivot of (0.5, 0.5) start at (-100,
    // -50). The flip below therefore mirrors the picture about its pivot, without moving it.
    const Rect rect{-pixels * shown.Pivot(), pixels};
    Brush brush{nullptr,
                flipX || flipY ? toScreen * Affine::Scaling({flipX ? -1.f : 1.f, flipY ? -1.f : 1.f}) : toScreen,
                color * tint, additive};
    if (material) brush.color = brush.color * material->color;
    shown.Draw(brush, rect, RasterScale(toScreen), fill);
    // A second, additive pass over the same rectangle brightens the sprite. Its alpha follows the
    // sprite's, so flash 0.5 at alpha 0.8 adds 0.4, and a faded sprite flashes faintly.
    if (flash > 0)
        shown.Draw({nullptr, brush.toScreen, Color().WithAlpha(flash * brush.color.a), true}, rect,
                   RasterScale(toScreen), fill);
}

SpriteRenderer& AddSprite(GameObject& parent, std::string name, Sprite sprite, Vec2 position, int order,
                          SortingLayer layer) {
    return parent.AddChild(std::move(name), Vec3::From(position)).Add<SpriteRenderer>(sprite, order, layer);
}
