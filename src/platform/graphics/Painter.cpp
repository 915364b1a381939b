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
std::optional<Rect> hole;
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

void SetHole(const std::optional<Rect>& screenRect) {
    hole = screenRect;
}

void SetBrightness(float share) {
    brightness = share;
}

void Quad(const Brush& brush, const Rect& rect, const Rect& source) {
    if (brush.color.a <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return;
    const Rect covered = hole && brush.toScreen.IsUpright() ? hole->Intersection(brush.toScreen.Bounds(rect)) : Rect();
    if (covered.size.x <= 0 || covered.size.y <= 0) return Triangles(brush, QuadVertices(brush, rect, source));
    // The strips above, below, left and right of the hole; their shared edges are filled once.
    const Rect gap = brush.toScreen.Inverse().Bounds(covered);
    const Rect strips[] = {
        {rect.origin, {rect.size.x, gap.origin.y - rect.origin.y}},
        {{rect.origin.x, gap.Max().y}, {rect.size.x, rect.Max().y - gap.Max().y}},
        {{rect.origin.x, gap.origin.y}, {gap.origin.x - rect.origin.x, gap.size.y}},
        {{gap.Max().x, gap.origin.y}, {rect.Max().x - gap.Max().x, gap.size.y}},
    };
    std::vector<SDL_Vertex> vertices;
    for (const Rect& strip : strips) {
        if (strip.size.x <= 0 || strip.size.y <= 0) continue;
        const auto share = [&](Vec2 point) {
            return Vec2{(point.x - rect.origin.x) / rect.size.x, (point.y - rect.origin.y) / rect.size.y};
        };
        const Vec2 low = share(strip.origin);
        const Vec2 high = share(strip.Max());
        const Rect part{source.origin + source.size * low, source.size * (high - low)};
        const auto quad = QuadVertices(brush, strip, part);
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
