#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/base/Math.h"

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Texture;
// A picture on the graphics card. Small ones share pages, so that shapes of different pictures draw in one batch.
struct Texture;

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const;
    void operator()(Texture* texture) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TexturePtr = std::unique_ptr<Texture, SdlDeleter>;

// How shapes are put on the screen. Without a texture they are plain colour.
struct Brush {
    const Texture* texture = nullptr;
    Affine toScreen;
    Color color;
    bool additive = false;
};

namespace Painter {

inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

TexturePtr Upload(const SurfacePtr& surface);
// The pixels of a row of a locked surface of 32 bits a pixel.
uint32_t* PixelRow(const SDL_Surface& surface, int y);
// The page that holds the texture, and where on it, in pixels: for drawing it past the painter.
SDL_Texture* PageOf(const Texture& texture, SDL_Rect& part);
// How many pictures and texts have been rasterised; an idle screen adds none.
int UploadCount();
// The screen area, in pixels, of all the shapes drawn so far, clipping aside.
double DrawnArea();

void Clear(Color color);
// Shapes are drawn in batches; this draws what waits, before the screen is read or shown.
void Flush();
void SetClip(const std::optional<Rect>& screenRect);
// Leaves these screen rectangles out of every upright quad, where something opaque will be drawn over them.
void SetHoles(std::span<const Rect> screenRects);
// Darkens all that is drawn, and the clearing colour, as a black veil over the whole screen would.
void SetBrightness(float share);
void Quad(const Brush& brush, const Rect& rect, const Rect& source = kWholeTexture);
// The part of the rectangle that a clock hand sweeps in this share of a turn.
void Sector(const Brush& brush, const Rect& rect, float share);

}  // namespace Painter
