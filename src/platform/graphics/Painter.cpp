#include "platform/graphics/Painter.h"

#include <array>
#include <cmath>
#include <span>
#include <vector>

#include <SDL.h>

#include "platform/graphics/Screen.h"

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    Painter::Flush();
    SDL_DestroyTexture(texture);
}

namespace Painter {
namespace {

int uploadCount = 0;
double drawnArea = 0;
std::vector<Rect> holes;
float brightness = 1;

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

// `unit` runs from 0 to 1 over both rectangles.
SDL_Vertex VertexAt(const Brush& brush, const Rect& rect, const Rect& source, Vec2 unit) {
    const Vec2 point = brush.toScreen * (rect.origin + rect.size * unit);
    const Vec2 texel = source.origin + source.size * unit;
    return {{point.x, point.y}, ToBytes(brush.color), {Clamp01(texel.x), Clamp01(texel.y)}};
}

std::array<SDL_Vertex, 6> QuadVertices(const Brush& brush, const Rect& rect, const Rect& source) {
    const auto at = [&](float x, float y) { return VertexAt(brush, rect, source, {x, y}); };
    const SDL_Vertex topLeft = at(0, 0);
    const SDL_Vertex bottomRight = at(1, 1);
    return {topLeft, at(1, 0), bottomRight, topLeft, bottomRight, at(0, 1)};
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
    return TexturePtr(surface ? SDL_CreateTextureFromSurface(Screen::Backend(), surface.get()) : nullptr);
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
    if (holes.empty() || !brush.toScreen.IsUpright()) return Triangles(brush, QuadVertices(brush, rect, source));
    // What is left of the quad once each hole is cut out of it, in its own units. A cut leaves the strips above, below,
    // left and right of the hole; their shared edges are filled once.
    const Rect bounds = brush.toScreen.Bounds(rect);
    const Affine toLocal = brush.toScreen.Inverse();
    static std::vector<Rect> parts;
    static std::vector<Rect> cut;
    parts.assign(1, rect);
    for (const Rect& hole : holes) {
        const Rect covered = hole.Intersection(bounds);
        if (covered.size.x <= 0 || covered.size.y <= 0) continue;
        const Rect gap = toLocal.Bounds(covered);
        cut.clear();
        for (const Rect& part : parts) {
            const Rect shared = part.Intersection(gap);
            if (shared.size.x <= 0 || shared.size.y <= 0) {
                cut.push_back(part);
                continue;
            }
            const Rect strips[] = {
                {part.origin, {part.size.x, shared.origin.y - part.origin.y}},
                {{part.origin.x, shared.Max().y}, {part.size.x, part.Max().y - shared.Max().y}},
                {{part.origin.x, shared.origin.y}, {shared.origin.x - part.origin.x, shared.size.y}},
                {{shared.Max().x, shared.origin.y}, {part.Max().x - shared.Max().x, shared.size.y}},
            };
            for (const Rect& strip : strips) {
                if (strip.size.x > 0 && strip.size.y > 0) cut.push_back(strip);
            }
        }
        parts.swap(cut);
    }
    if (parts.size() == 1 && parts.front() == rect) return Triangles(brush, QuadVertices(brush, rect, source));
    std::vector<SDL_Vertex> vertices;
    const auto share = [&](Vec2 point) {
        return Vec2{(point.x - rect.origin.x) / rect.size.x, (point.y - rect.origin.y) / rect.size.y};
    };
    for (const Rect& part : parts) {
        const Vec2 low = share(part.origin);
        const Vec2 high = share(part.Max());
        const auto quad = QuadVertices(brush, part, {source.origin + source.size * low, source.size * (high - low)});
        vertices.insert(vertices.end(), quad.begin(), quad.end());
    }
    if (!vertices.empty()) Triangles(brush, vertices);
}

void Sector(const Brush& brush, const Rect& rect, float share) {
    const auto onEdge = [&](float turn) {
        const Vec2 direction{std::sin(turn * 2 * kPi), -std::cos(turn * 2 * kPi)};
        const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
        return VertexAt(brush, rect, kWholeTexture, Vec2{0.5f, 0.5f} + direction * reach);
    };
    // Eighths of a turn end on the corners and the middles of the edges.
    std::vector<SDL_Vertex> vertices;
    for (int eighth = 0; eighth < 8 && float(eighth) / 8 < share; ++eighth) {
        vertices.insert(vertices.end(), {VertexAt(brush, rect, kWholeTexture, {0.5f, 0.5f}), onEdge(float(eighth) / 8),
                                         onEdge(std::min(float(eighth + 1) / 8, share))});
    }
    if (!vertices.empty()) Triangles(brush, vertices);
}

}  // namespace Painter
