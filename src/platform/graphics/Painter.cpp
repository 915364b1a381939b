#include "platform/graphics/Painter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/graphics/Screen.h"

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

namespace Painter {
namespace {

int uploadCount = 0;
double drawnArea = 0;
std::vector<Rect> holes;
float brightness = 1;

// A part of a quad, as shares of its width and height, from one corner to the other. Neighbouring parts share the very
// same numbers at their common edge, so that no pixel there is filled twice or left out.
struct Box {
    Vec2 low;
    Vec2 high;

    bool IsEmpty() const { return high.x <= low.x || high.y <= low.y; }
    Box Intersection(const Box& other) const {
        return {{std::max(low.x, other.low.x), std::max(low.y, other.low.y)},
                {std::min(high.x, other.high.x), std::min(high.y, other.high.y)}};
    }
};
constexpr Box kWholeBox{{0, 0}, {1, 1}};

// The texture is cut into square cells, at most this many across; a cell is kept if it, or a texel beside it, has
// any colour.
constexpr int kMostCells = 16;
constexpr int kLeastCellTexels = 8;
// Cut into more parts than one, a quad leaves out at least this many pixels for each part more. Cutting wherever
// anything is clear made the lobby's frames slower, not faster.
constexpr float kPixelsLeftOutPerPart = 2000;

std::vector<Box> InkedParts(SDL_Surface& surface) {
    const uint32_t alpha = surface.format->Amask;
    if (alpha == 0 || surface.format->BytesPerPixel != 4 || surface.w <= 0 || surface.h <= 0) return {};
    const int cell = std::max(kLeastCellTexels, (std::max(surface.w, surface.h) + kMostCells - 1) / kMostCells);
    const int columns = (surface.w + cell - 1) / cell;
    const int rows = (surface.h + cell - 1) / cell;
    // The cells that a texel reaches: its own, and the one beside it if it lies on the edge.
    const auto reach = [&](int texel, int cells) {
        const int own = texel / cell;
        return std::pair{texel % cell == 0 ? std::max(own - 1, 0) : own,
                         texel % cell == cell - 1 ? std::min(own + 1, cells - 1) : own};
    };
    std::vector<char> inked(size_t(columns) * size_t(rows), 0);
    std::vector<char> rowInked(static_cast<size_t>(columns));
    if (SDL_LockSurface(&surface) != 0) return {};
    for (int y = 0; y < surface.h; ++y) {
        const uint32_t* texels = PixelRow(surface, y);
        std::ranges::fill(rowInked, 0);
        bool any = false;
        for (int x = 0; x < surface.w; ++x) {
            if ((texels[x] & alpha) == 0) continue;
            const auto [first, last] = reach(x, columns);
            for (int column = first; column <= last; ++column) rowInked[size_t(column)] = 1;
            any = true;
        }
        if (!any) continue;
        const auto [first, last] = reach(y, rows);
        for (int row = first; row <= last; ++row) {
            for (int column = 0; column < columns; ++column) {
                inked[size_t(row) * size_t(columns) + size_t(column)] |= rowInked[size_t(column)];
            }
        }
    }
    SDL_UnlockSurface(&surface);
    if (std::ranges::all_of(inked, [](char cell) { return cell != 0; })) return {};
    // Runs of inked cells in each row, each joined to the same run in the row above.
    const auto share = [&](int cells, int texels) { return std::min(1.0f, float(cells * cell) / float(texels)); };
    std::vector<Box> boxes;
    std::vector<Box> open;
    std::vector<Box> next;
    for (int row = 0; row <= rows; ++row) {
        next.clear();
        for (int column = 0; row < rows && column < columns;) {
            const auto isInked = [&](int at) { return inked[size_t(row) * size_t(columns) + size_t(at)] != 0; };
            if (!isInked(column)) {
                ++column;
                continue;
            }
            int end = column;
            while (end < columns && isInked(end)) ++end;
            const float low = share(column, surface.w);
            const float high = share(end, surface.w);
            const auto above =
                std::ranges::find_if(open, [&](const Box& box) { return box.low.x == low && box.high.x == high; });
            if (above != open.end()) {
                next.push_back(*above);
                open.erase(above);
            } else {
                next.push_back({{low, share(row, surface.h)}, {high, 0}});
            }
            next.back().high.y = share(row + 1, surface.h);
            column = end;
        }
        boxes.insert(boxes.end(), open.begin(), open.end());
        open.swap(next);
    }
    return boxes;
}

// A square texture that small pictures share. It is cut into shelves, rows as high as the pictures in them, each with
// the runs of its width that are free. A picture takes a run of the first shelf of its height class that has room, or
// starts a shelf; a shelf left empty takes any class no higher than itself.
struct Page {
    struct Shelf {
        int y = 0;
        int height = 0;
        // Free runs, as first column and width, in order and never touching.
        std::vector<std::pair<int, int>> free;
    };

    SDL_Texture* texture = nullptr;
    bool shared = false;
    int pictures = 0;
    std::vector<Shelf> shelves;
};

constexpr int kPageSide = 2048;
// A picture more than this across, or high, has a page of its own: it would leave little room for others.
constexpr int kLargestShared = 512;
// Around each picture on a shared page, a texel wide, its own edge again, so that filtering at its edge reads what it
// would on a texture of its own.
constexpr int kGutter = 1;
constexpr int kShelfStep = 8;

std::vector<std::unique_ptr<Page>> pages;

bool IsFree(const Page::Shelf& shelf) {
    return shelf.free.size() == 1 && shelf.free[0].second == kPageSide;
}

// Takes `width` columns from a shelf of at least `height` rows, on the pages there are, or else on a new one.
std::optional<std::pair<Page*, SDL_Point>> Place(int width, int height) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    const auto take = [&](Page& page, Page::Shelf& shelf) -> std::optional<std::pair<Page*, SDL_Point>> {
        for (auto run = shelf.free.begin(); run != shelf.free.end(); ++run) {
            if (run->second < width) continue;
            const SDL_Point at{run->first, shelf.y};
            run->first += width;
            run->second -= width;
            if (run->second == 0) shelf.free.erase(run);
            ++page.pictures;
            return std::pair{&page, at};
        }
        return std::nullopt;
    };
    for (const auto& page : pages) {
        if (!page->shared) continue;
        std::vector<Page::Shelf>& shelves = page->shelves;
        for (size_t index = 0; index < shelves.size(); ++index) {
            if (IsFree(shelves[index]) && shelves[index].height > shelfHeight) {
                const Page::Shelf rest{
                    shelves[index].y + shelfHeight, shelves[index].height - shelfHeight, {{0, kPageSide}}};
                shelves[index].height = shelfHeight;
                shelves.insert(shelves.begin() + ptrdiff_t(index) + 1, rest);
            }
            if (shelves[index].height != shelfHeight) continue;
            if (auto placed = take(*page, shelves[index])) return placed;
        }
        const int top = page->shelves.empty() ? 0 : page->shelves.back().y + page->shelves.back().height;
        if (top + shelfHeight <= kPageSide) {
            page->shelves.push_back({top, shelfHeight, {{0, kPageSide}}});
            return take(*page, page->shelves.back());
        }
    }
    SDL_Texture* texture =
        SDL_CreateTexture(Screen::Backend(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide);
    if (!texture) return std::nullopt;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Page& page = *pages.emplace_back(std::make_unique<Page>(Page{texture, true, 0, {}}));
    page.shelves.push_back({0, shelfHeight, {{0, kPageSide}}});
    return take(page, page.shelves.back());
}

// The surface in the texture format of the pages, with its edge repeated around it.
SurfacePtr WithGutter(SDL_Surface& surface) {
    const SurfacePtr converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
    SurfacePtr framed(SDL_CreateRGBSurfaceWithFormat(0, surface.w + 2 * kGutter, surface.h + 2 * kGutter, 32,
                                                     SDL_PIXELFORMAT_ARGB8888));
    if (!converted || !framed || SDL_LockSurface(converted.get()) != 0) return nullptr;
    if (SDL_LockSurface(framed.get()) != 0) {
        SDL_UnlockSurface(converted.get());
        return nullptr;
    }
    for (int y = 0; y < framed->h; ++y) {
        const uint32_t* from = PixelRow(*converted, std::clamp(y - kGutter, 0, surface.h - 1));
        uint32_t* to = PixelRow(*framed, y);
        std::fill(to, to + kGutter, from[0]);
        std::copy(from, from + surface.w, to + kGutter);
        std::fill(to + kGutter + surface.w, to + framed->w, from[surface.w - 1]);
    }
    SDL_UnlockSurface(framed.get());
    SDL_UnlockSurface(converted.get());
    return framed;
}

}  // namespace
}  // namespace Painter

struct Texture {
    Painter::Page* page = nullptr;
    // Where the picture lies on its page, in pixels, and in shares of the page's size.
    SDL_Rect part{};
    Vec2 origin;
    Vec2 size{1, 1};
    // The boxes of the picture, in shares of its size, outside which it is wholly clear. Quads leave the rest out,
    // which would blend to nothing, however the texture is filtered. Empty where that saves nothing.
    std::vector<Painter::Box> inked;
};

namespace Painter {
namespace {

// Shapes of one texture and blend mode in a row, drawn as one.
struct Batch {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
} batch;

SDL_Color ToBytes(Color color) {
    const auto byte = [](float channel) { return Uint8(std::lround(Clamp01(channel) * 255)); };
    return {byte(color.r * brightness), byte(color.g * brightness), byte(color.b * brightness), byte(color.a)};
}

// `unit` runs from 0 to 1 over both rectangles; `color` is the brush's, in bytes, reckoned once per shape.
SDL_Vertex VertexAt(const Brush& brush, SDL_Color color, const Rect& rect, const Rect& source, Vec2 unit) {
    const Vec2 point = brush.toScreen * (rect.origin + rect.size * unit);
    const Vec2 texel = source.origin + source.size * unit;
    const Vec2 clamped{Clamp01(texel.x), Clamp01(texel.y)};
    const Vec2 onPage = brush.texture ? brush.texture->origin + brush.texture->size * clamped : clamped;
    return {{point.x, point.y}, color, {onPage.x, onPage.y}};
}

void Triangles(const Brush& brush, std::span<const SDL_Vertex> vertices) {
    const SDL_BlendMode mode = brush.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_Texture* texture = brush.texture ? brush.texture->page->texture : nullptr;
    if (texture != batch.texture || mode != batch.mode) {
        Flush();
        batch.texture = texture;
        batch.mode = mode;
    }
    for (size_t corner = 0; corner + 2 < vertices.size(); corner += 3) {
        const SDL_FPoint a = vertices[corner].position, b = vertices[corner + 1].position,
                         c = vertices[corner + 2].position;
        drawnArea += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
}

}  // namespace

void Flush() {
    if (batch.vertices.empty()) return;
    if (batch.texture) {
        SDL_SetTextureBlendMode(batch.texture, batch.mode);
    } else {
        SDL_SetRenderDrawBlendMode(Screen::Backend(), batch.mode);
    }
    SDL_RenderGeometry(Screen::Backend(), batch.texture, batch.vertices.data(), int(batch.vertices.size()), nullptr, 0);
    batch.vertices.clear();
}

TexturePtr Upload(const SurfacePtr& surface) {
    ++uploadCount;
    if (!surface || surface->w <= 0 || surface->h <= 0) return nullptr;
    TexturePtr texture(new Texture);
    const int width = surface->w + 2 * kGutter;
    const int height = surface->h + 2 * kGutter;
    const SurfacePtr framed = width <= kLargestShared && height <= kLargestShared ? WithGutter(*surface) : nullptr;
    const auto placed = framed ? Place(width, height) : std::nullopt;
    if (placed) {
        const auto [page, at] = *placed;
        texture->page = page;
        texture->part = {at.x + kGutter, at.y + kGutter, surface->w, surface->h};
        const SDL_Rect area{at.x, at.y, width, height};
        SDL_UpdateTexture(page->texture, &area, framed->pixels, framed->pitch);
        texture->origin = Vec2{float(texture->part.x), float(texture->part.y)} / float(kPageSide);
        texture->size = Vec2{float(surface->w), float(surface->h)} / float(kPageSide);
    } else {
        SDL_Texture* own = SDL_CreateTextureFromSurface(Screen::Backend(), surface.get());
        if (!own) return nullptr;
        texture->page = pages.emplace_back(std::make_unique<Page>(Page{own, false, 1, {}})).get();
        texture->part = {0, 0, surface->w, surface->h};
    }
    texture->inked = InkedParts(*surface);
    return texture;
}

uint32_t* PixelRow(const SDL_Surface& surface, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) + ptrdiff_t{y} * surface.pitch);
}

SDL_Texture* PageOf(const Texture& texture, SDL_Rect& part) {
    part = texture.part;
    return texture.page->texture;
}

int UploadCount() {
    return uploadCount;
}

double DrawnArea() {
    return drawnArea;
}

void Clear(Color color) {
    Flush();
    const SDL_Color bytes = ToBytes(color);
    SDL_SetRenderDrawColor(Screen::Backend(), bytes.r, bytes.g, bytes.b, bytes.a);
    SDL_RenderClear(Screen::Backend());
}

void SetClip(const std::optional<Rect>& screenRect) {
    Flush();
    const Rect rect = screenRect.value_or(Rect());
    const SDL_Rect pixels{RoundToInt(rect.origin.x), RoundToInt(rect.origin.y), std::max(1, RoundToInt(rect.size.x)),
                          std::max(1, RoundToInt(rect.size.y))};
    SDL_RenderSetClipRect(Screen::Backend(), screenRect ? &pixels : nullptr);
}

void SetHoles(std::span<const Rect> screenRects) {
    holes.assign(screenRects.begin(), screenRects.end());
}

void SetBrightness(float share) {
    brightness = share;
}

void Quad(const Brush& brush, const Rect& rect, const Rect& source) {
    if (brush.color.a <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return;
    static std::vector<Box> parts;
    static std::vector<Box> cut;
    parts.assign(1, kWholeBox);
    // Only the inked parts of the texture. An upright quad only, whose cut edges lie on the very same pixel rows and
    // columns wherever they meet; turned, a corner of one part on the edge of another could leave a pixel out.
    const bool upright = brush.toScreen.IsUpright();
    if (brush.texture && upright && !brush.texture->inked.empty() && source.size.x > 0 && source.size.y > 0) {
        parts.clear();
        const auto share = [&](Vec2 texel) { return (texel - source.origin) / source.size; };
        float shown = 0;
        for (const Box& box : brush.texture->inked) {
            const Box part = Box{share(box.low), share(box.high)}.Intersection(kWholeBox);
            if (part.IsEmpty()) continue;
            parts.push_back(part);
            shown += (part.high.x - part.low.x) * (part.high.y - part.low.y);
        }
        // Each part more is two triangles more to set up: worth it only for a quad that leaves out enough pixels.
        const float pixels = std::abs(brush.toScreen.x.x * brush.toScreen.y.y) * rect.size.x * rect.size.y;
        if (parts.size() > 1 && pixels * (1 - shown) < kPixelsLeftOutPerPart * float(parts.size() - 1)) {
            parts.assign(1, kWholeBox);
        }
    }
    // Without each hole. A cut leaves the strips above, below, left and right of the hole.
    if (!holes.empty() && upright) {
        const Rect bounds = brush.toScreen.Bounds(rect);
        const Affine toLocal = brush.toScreen.Inverse();
        for (const Rect& hole : holes) {
            const Rect covered = hole.Intersection(bounds);
            if (covered.size.x <= 0 || covered.size.y <= 0) continue;
            const Rect local = toLocal.Bounds(covered);
            const Box gap{(local.origin - rect.origin) / rect.size, (local.Max() - rect.origin) / rect.size};
            cut.clear();
            for (const Box& part : parts) {
                const Box shared = part.Intersection(gap);
                if (shared.IsEmpty()) {
                    cut.push_back(part);
                    continue;
                }
                const Box strips[] = {
                    {part.low, {part.high.x, shared.low.y}},
                    {{part.low.x, shared.high.y}, part.high},
                    {{part.low.x, shared.low.y}, {shared.low.x, shared.high.y}},
                    {{shared.high.x, shared.low.y}, {part.high.x, shared.high.y}},
                };
                for (const Box& strip : strips) {
                    if (!strip.IsEmpty()) cut.push_back(strip);
                }
            }
            parts.swap(cut);
        }
    }
    static std::vector<SDL_Vertex> vertices;
    vertices.clear();
    const SDL_Color color = ToBytes(brush.color);
    for (const Box& part : parts) {
        const auto at = [&](float x, float y) { return VertexAt(brush, color, rect, source, {x, y}); };
        const SDL_Vertex topLeft = at(part.low.x, part.low.y);
        const SDL_Vertex bottomRight = at(part.high.x, part.high.y);
        vertices.insert(vertices.end(), {topLeft, at(part.high.x, part.low.y), bottomRight, topLeft, bottomRight,
                                         at(part.low.x, part.high.y)});
    }
    if (!vertices.empty()) Triangles(brush, vertices);
}

void Sector(const Brush& brush, const Rect& rect, float share) {
    const SDL_Color color = ToBytes(brush.color);
    const auto at = [&](Vec2 unit) { return VertexAt(brush, color, rect, kWholeTexture, unit); };
    const auto onEdge = [&](float turn) {
        const Vec2 direction{std::sin(turn * 2 * kPi), -std::cos(turn * 2 * kPi)};
        const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
        return at(Vec2{0.5f, 0.5f} + direction * reach);
    };
    // Eighths of a turn end on the corners and the middles of the edges.
    std::vector<SDL_Vertex> vertices;
    for (int eighth = 0; eighth < 8 && float(eighth) / 8 < share; ++eighth) {
        vertices.insert(vertices.end(),
                        {at({0.5f, 0.5f}), onEdge(float(eighth) / 8), onEdge(std::min(float(eighth + 1) / 8, share))});
    }
    if (!vertices.empty()) Triangles(brush, vertices);
}

}  // namespace Painter

void SdlDeleter::operator()(Texture* texture) const {
    using namespace Painter;
    // Shapes that wait may show it; once its place is free, another picture may take it.
    Flush();
    Page& page = *texture->page;
    if (page.shared) {
        const SDL_Rect& part = texture->part;
        const auto shelf = std::ranges::find(page.shelves, part.y - kGutter, &Page::Shelf::y);
        const std::pair<int, int> run{part.x - kGutter, part.w + 2 * kGutter};
        auto& free = shelf->free;
        auto next = free.insert(std::ranges::lower_bound(free, run), run);
        if (next + 1 != free.end() && next->first + next->second == (next + 1)->first) {
            next->second += (next + 1)->second;
            free.erase(next + 1);
        }
        if (next != free.begin() && (next - 1)->first + (next - 1)->second == next->first) {
            (next - 1)->second += next->second;
            free.erase(next);
        }
        // An empty shelf joins the empty ones beside it; empty shelves at the top are no shelves at all.
        if (IsFree(*shelf)) {
            auto first = shelf;
            while (first != page.shelves.begin() && IsFree(*(first - 1))) --first;
            auto last = shelf + 1;
            while (last != page.shelves.end() && IsFree(*last)) ++last;
            first->height = (last - 1)->y + (last - 1)->height - first->y;
            page.shelves.erase(first + 1, last);
        }
        if (!page.shelves.empty() && IsFree(page.shelves.back())) page.shelves.pop_back();
    }
    delete texture;
    if (--page.pictures == 0) {
        SDL_DestroyTexture(page.texture);
        std::erase_if(pages, [&](const std::unique_ptr<Page>& held) { return held.get() == &page; });
    }
}
