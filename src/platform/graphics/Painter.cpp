#include "platform/graphics/Painter.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <unordered_map>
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

// For each texture with clear parts, the boxes of it, in shares of its size, outside which it is wholly clear. Quads
// leave the rest out, which would blend to nothing, however the texture is filtered.
std::unordered_map<SDL_Texture*, std::vector<Box>> inkedParts;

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
        const auto* texels = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) +
                                                               ptrdiff_t{y} * surface.pitch);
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
    return {{point.x, point.y}, color, {Clamp01(texel.x), Clamp01(texel.y)}};
}

void Triangles(const Brush& brush, std::span<const SDL_Vertex> vertices) {
    const SDL_BlendMode mode = brush.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (brush.texture != batch.texture || mode != batch.mode) {
        Flush();
        batch.texture = brush.texture;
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
    TexturePtr texture(surface ? SDL_CreateTextureFromSurface(Screen::Backend(), surface.get()) : nullptr);
    if (texture) {
        std::vector<Box> inked = InkedParts(*surface);
        if (!inked.empty()) inkedParts[texture.get()] = std::move(inked);
    }
    return texture;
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
    const auto inked = brush.texture && upright ? inkedParts.find(brush.texture) : inkedParts.end();
    if (inked != inkedParts.end() && source.size.x > 0 && source.size.y > 0) {
        parts.clear();
        const auto share = [&](Vec2 texel) { return (texel - source.origin) / source.size; };
        float shown = 0;
        for (const Box& box : inked->second) {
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

void SdlDeleter::operator()(SDL_Texture* texture) const {
    Painter::Flush();
    Painter::inkedParts.erase(texture);
    SDL_DestroyTexture(texture);
}
