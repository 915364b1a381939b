#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Math.h"
#include "platform/graphics/Painter.h"

enum class FillMode { Horizontal, Vertical, Radial };

// How much of a picture shows: from the left, from the bottom, or clockwise from the top.
struct SpriteFill {
    float amount = 1;
    FillMode mode = FillMode::Horizontal;
};

// A handle to the picture assets/<path>.svg, which is rasterised at the size it is shown at. The root element may
// carry `data-pivot="x y"` (0 to 1 from the top left) and `data-slice="left top right bottom"` (borders that keep
// their size when the picture stretches).
class Sprite {
public:
    Sprite() = default;
    // A missing file is a logged fault and gives the empty sprite, as the empty path does.
    Sprite(std::string_view path);
    Sprite(const char* path) : Sprite(std::string_view(path)) {}
    Sprite(const std::string& path) : Sprite(std::string_view(path)) {}
    // For paths that may name nothing: a missing file quietly gives the empty sprite.
    static Sprite Find(std::string_view path);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;
    std::string Path() const;
    // In pixels of the design size.
    Vec2 Size() const;
    Vec2 Pivot() const;
    bool IsSliced() const;
    // The part of `rect` that drawing the whole picture into it leaves wholly opaque, its outermost pixels aside: all
    // of it, or for a sliced picture the part between its borders; none before it has a texture.
    std::optional<Rect> OpaquePart(const Rect& rect) const;

    // Draws into a rectangle of the brush's space, in which y points down and a unit is `pixelsPerUnit` pixels.
    void Draw(Brush brush, Rect rect, float pixelsPerUnit, SpriteFill fill = {}) const;
    // A texture of about `scale` times the sprite's size, made on first use.
    const Texture* TextureAt(float scale) const;
    SurfacePtr Rasterise(float scale) const;

    static void DropTextures();
    // Drops the textures that have not been drawn since the last call.
    static void UnloadUnused();

    struct Data;

private:
    Data* data_ = nullptr;
};
