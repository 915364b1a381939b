/*
 * Draws laid out text as a textured quad. `Draw` asks `RasterOf` for the image of a layout at the
 * wanted scale; on a miss, `Rasterise` paints the lines on a surface in memory and uploads it.
 * Each use stamps the image with the current frame, which `MakeRoom` and `DropUnused` go by when
 * they discard. Images are found by `layout.key` and scale alone, so the key has to differ
 * whenever anything else that shapes the image does, colours included.
 */
#include "platform/text/TextImage.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <SDL_ttf.h>

#include "platform/base/Time.h"

namespace TextImage {
namespace {

// Counts texts, not images: one text may have several, one for each scale.
constexpr size_t kKeptTexts = 600;
constexpr float kOutlineShare = 0.125f;
// Room around the lines for the outline and for stacked Thai and Hindi marks, as a share of the font size.
constexpr float kMarginShare = 0.4f;
// The limit for each side in pixels. `Paint` clips to the image, so longer text is cut off.
constexpr float kLargestTexture = 8192;

// One text at one scale. `size` is in pixels and includes the margin on both sides. `texture`
// stays empty if the surface could not be made.
struct Raster {
    float scale = 0;
    TexturePtr texture;
    Vec2 size;
    float margin = 0;
    int64_t lastFrame = 0;
};

std::unordered_map<std::string, std::vector<Raster>> cache;
// The frame of the last `DropUnused`.
int64_t sweptAt = 0;

// The coverage of one run, and where its top left corner lies in the image.
struct Glyphs {
    SurfacePtr mask;
    int x;
    int y;
};

// Alpha goes in the top byte, as in the surface's ARGB8888 format: opaque red is 0xFFFF0000.
uint32_t Pack(Color color) {
    const auto byte = [](float channel) { return uint32_t(std::lround(Clamp01(channel) * 255)); };
    return byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

// Blends a run into the image, row by row, because the colour may change with the height. Both
// loops are clipped to the image, since glyphs may reach past its edges. An empty mask paints
// nothing.
template <class ColorOfRow>
void Paint(SDL_Surface& image, const Glyphs& glyphs, ColorOfRow colorOfRow) {
    if (!glyphs.mask) return;
    for (int y = std::max(0, glyphs.y); y < std::min(image.h, glyphs.y + glyphs.mask->h); ++y) {
        const Color color = colorOfRow(y);
        const uint32_t* mask = Painter::PixelRow(*glyphs.mask, y - glyphs.y);
        uint32_t* pixels = Painter::PixelRow(image, y);
        for (int x = std::max(0, glyphs.x); x < std::min(image.w, glyphs.x + glyphs.mask->w); ++x) {
            const float coverage = float(mask[x - glyphs.x] >> 24) / 255 * color.a;
            // Also keeps the division below from being 0 / 0 on a clear pixel.
            if (coverage == 0) continue;
            // Colours are not multiplied by alpha, so the new colour's share is `coverage /
            // alpha`. Half coverage over an opaque pixel gives alpha 1 and share 0.5; over a clear
            // pixel it gives alpha 0.5 and share 1, so the clear pixel's colour does not show
            // through.
            const float alpha = coverage + float(pixels[x] >> 24) / 255 * (1 - coverage);
            pixels[x] = Pack(Lerp(Color::Hex(pixels[x]), color, coverage / alpha).WithAlpha(alpha));
        }
    }
}

void PaintLine(SDL_Surface& image, const TextLayout& layout, const TextLayout::Line& line, const Raster& raster,
               bool outlinePass) {
    const TextStyle& style = layout.style;
    // Rounds down unless the fraction is about 0.8 or more: 23.9 becomes 24, but 23.5 becomes 23.
    // No run is smaller than 4 pixels.
    const auto pixelsOf = [&](const TextLayout::Run& run) { return std::max(4, int(run.size * raster.scale + 0.2f)); };
    const auto widthOf = [&](const TextLayout::Run& run) {
        int width = 0;
        // Measured without the outline in both passes, so that outline and letters advance alike.
        // The font is fetched anew for each use because `Fonts::Open` keeps its pointers valid
        // just until the next call.
        TTF_SizeUTF8(Fonts::Open(run.face, pixelsOf(run), 0), run.text.c_str(), &width, nullptr);
        return width;
    };
    int lineWidth = 0;
    for (const TextLayout::Run& run : line.runs) lineWidth += widthOf(run);
    // Uses the width in real pixels, not the layout's own. With 200 pixels of room, a line of 120
    // and `align` 0.5, the line starts 40 pixels after the margin.
    int x = RoundToInt(raster.margin + (layout.size.x * raster.scale - float(lineWidth)) * style.align);
    const int baseline = RoundToInt(raster.margin + line.baseline * raster.scale);

    for (const TextLayout::Run& run : line.runs) {
        const int pixels = pixelsOf(run);
        const int outline = outlinePass ? std::max(1, RoundToInt(float(pixels) * kOutlineShare)) : 0;
        const int ascent = TTF_FontAscent(Fonts::Open(run.face, pixels, 0));
        SurfacePtr mask(
            TTF_RenderUTF8_Blended(Fonts::Open(run.face, pixels, outline), run.text.c_str(), {255, 255, 255, 255}));
        // An outlined glyph is larger by `outline` on each side, so it is moved left and up by as
        // much to lie centred behind the letter.
        Paint(image, {std::move(mask), x - outline, baseline - ascent - outline}, [&](int y) {
            if (outlinePass) return style.outlineColor;
            // Runs from 0 at the top of the gradient to 1 at the baseline and below. With 100
            // pixels and the baseline at 150, row 78 gives 0, row 114 gives 0.5 and row 150 gives
            // 1.
            const float depth = Clamp01(1 - float(baseline - y) / (0.72f * float(pixels)));
            // A run's own colour replaces the gradient. Without `gradientBottom` both ends are the
            // same and the colour is flat.
            return run.color.value_or(Lerp(style.color, style.gradientBottom.value_or(style.color), depth));
        });
        x += widthOf(run);
    }
}

Raster Rasterise(const TextLayout& layout, float scale) {
    // The layout must have at least one line, and the first line's font size sets the margin for
    // the whole image.
    Raster raster{.scale = scale, .margin = std::ceil(layout.lines.front().fontSize * scale * kMarginShare)};
    const auto extent = [&](float length) {
        return std::min(std::ceil(length * scale) + 2 * raster.margin, kLargestTexture);
    };
    raster.size = {extent(layout.size.x), extent(layout.size.y)};
    const SurfacePtr image(
        SDL_CreateRGBSurfaceWithFormat(0, int(raster.size.x), int(raster.size.y), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!image) return raster;
    // Clear pixels carry the colour of the edge, which filtering blends them into.
    const TextStyle& style = layout.style;
    SDL_FillRect(image.get(), nullptr, Pack((style.outlined ? style.outlineColor : style.color).WithAlpha(0)));
    // All outlines are painted before any letters, so that the outline of one run or line never
    // covers the letters of its neighbour.
    if (style.outlined) {
        for (const TextLayout::Line& line : layout.lines) PaintLine(*image, layout, line, raster, true);
    }
    for (const TextLayout::Line& line : layout.lines) PaintLine(*image, layout, line, raster, false);
    raster.texture = Painter::Upload(image);
    return raster;
}

int64_t LastDrawn(const std::vector<Raster>& rasters) {
    int64_t last = 0;
    for (const Raster& raster : rasters) last = std::max(last, raster.lastFrame);
    return last;
}

// Drops the texts drawn longest ago, down to three quarters of the most that are kept, so that what a popup shows is
// still there when it opens again. What the last frame drew stays.
void MakeRoom() {
    std::vector<std::pair<int64_t, std::string_view>> byAge;
    for (const auto& [key, rasters] : cache) byAge.emplace_back(LastDrawn(rasters), key);
    std::ranges::sort(byAge);
    // Copies, because the views in `byAge` point into the keys that `erase` destroys.
    std::vector<std::string> dropped;
    for (const auto& [last, key] : byAge) {
        // With 601 texts, up to 151 go, which leaves 450. The list is sorted by age, so once one
        // text is too recent, so are those after it.
        if (cache.size() - dropped.size() <= kKeptTexts * 3 / 4 || last >= Time::FrameCount() - 1) break;
        dropped.emplace_back(key);
    }
    for (const std::string& key : dropped) cache.erase(key);
}

const Raster& RasterOf(const TextLayout& layout, float scale) {
    // Runs before the new entry is added, so that entry cannot be chosen for removal. A text
    // already in the cache never sets off a clean-up.
    if (cache.size() > kKeptTexts && !cache.contains(layout.key)) MakeRoom();
    std::vector<Raster>& rasters = cache[layout.key];
    // Scales must match exactly, so a text that grows smoothly gets a new image at each step until
    // `DropUnused` removes the old ones.
    auto found = std::ranges::find(rasters, scale, &Raster::scale);
    if (found == rasters.end()) found = rasters.insert(found, Rasterise(layout, scale));
    found->lastFrame = Time::FrameCount();
    return *found;
}

}  // namespace

void Draw(const TextLayout& layout, Brush brush, float pixelsPerUnit) {
    if (layout.size.x <= 0 || brush.color.a <= 0 || pixelsPerUnit <= 0) return;
    const Raster& raster = RasterOf(layout, pixelsPerUnit);
    brush.texture = raster.texture.get();
    // At rest, texels fall on whole pixels and stay sharp.
    if (std::abs(brush.toScreen.x.x - pixelsPerUnit) < 1e-4f) {
        brush.toScreen.origin = {std::round(brush.toScreen.origin.x), std::round(brush.toScreen.origin.y)};
    }
    // The image starts one margin above and to the left of the layout's origin, and pixels are
    // turned back into units: a margin of 20 at 2 pixels per unit starts at -10.
    if (brush.texture)
        Painter::Quad(brush, {-Vec2{raster.margin, raster.margin} / pixelsPerUnit, raster.size / pixelsPerUnit});
}

// The cache owns the texture, and the result is null if there is none. Asking counts as a use,
// just like drawing.
const Texture* TextureOf(const TextLayout& layout, float pixelsPerUnit) {
    return RasterOf(layout, pixelsPerUnit).texture.get();
}

void DropCache() {
    cache.clear();
}

void DropUnused() {
    for (auto entry = cache.begin(); entry != cache.end();) {
        // After a sweep at frame 100, the next one removes images last used at frame 99 or before
        // and keeps those used at 100 or later.
        std::erase_if(entry->second, [](const Raster& raster) { return raster.lastFrame < sweptAt; });
        entry = entry->second.empty() ? cache.erase(entry) : std::next(entry);
    }
    sweptAt = Time::FrameCount();
}

}  // namespace TextImage
