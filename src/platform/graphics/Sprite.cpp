#include "platform/graphics/Sprite.h"

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include <SDL_image.h>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/system/Files.h"
#include "platform/system/Resources.h"

struct Sprite::Data {
    struct Raster {
        float scale;
        TexturePtr texture;
    };

    std::string path;
    std::string source;
    Vec2 size;
    Vec2 pivot;
    Vec2 borderLow;
    Vec2 borderHigh;
    std::vector<Raster> rasters;
    bool used = false;
    // Whether the first texture covers every pixel, or of a sliced picture every pixel between its borders.
    std::optional<bool> opaque;
};

namespace {

// A texture serves for a little more and a good deal less than its own size before it looks soft or ragged.
constexpr float kMostMagnified = 1.04f;
constexpr float kMostReduced = 1.6f;
constexpr float kLargestTexture = 4096;

// Looked up by a path that needs no copy.
struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view path) const { return std::hash<std::string_view>()(path); }
};

// A sprite keeps a pointer to its entry, which stays put as the library grows.
std::unordered_map<std::string, Sprite::Data, PathHash, std::equal_to<>>& Library() {
    static std::unordered_map<std::string, Sprite::Data, PathHash, std::equal_to<>> library;
    return library;
}

// The numbers of an attribute of the root element; `values` holds the defaults.
std::vector<float> Attribute(std::string_view svg, const std::string& name, std::vector<float> values) {
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    const std::string_view root = svg.substr(0, svg.find('>'));
    const size_t at = root.find(" " + name + "=\"");
    if (at == std::string_view::npos) return values;
    const std::string_view rest = root.substr(at + name.size() + 3);
    const std::vector<std::string> words = Split(rest.substr(0, rest.find('"')), ' ');
    for (size_t i = 0; i < std::min(words.size(), values.size()); ++i)
        values[i] = float(ParseDouble(words[i]).value_or(values[i]));
    return values;
}

void DrawSliced(const Brush& brush, const Rect& rect, const Sprite::Data& data) {
    const Vec2 borders = data.borderLow + data.borderHigh;
    // Borders that do not fit shrink together, so that corners stay round.
    const float shrink =
        std::min({1.f, rect.size.x / std::max(borders.x, 1.f), rect.size.y / std::max(borders.y, 1.f)});
    const std::array<Vec2, 4> to{rect.origin, rect.origin + data.borderLow * shrink,
                                 rect.Max() - data.borderHigh * shrink, rect.Max()};
    const Vec2 texel{1 / data.size.x, 1 / data.size.y};
    const std::array<Vec2, 4> from{Vec2(), data.borderLow * texel, Vec2{1, 1} - data.borderHigh * texel, Vec2{1, 1}};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                const Vec2 origin{lines[column].x, lines[row].y};
                return Rect{origin, Vec2{lines[column + 1].x, lines[row + 1].y} - origin};
            };
            Painter::Quad(brush, cell(to), cell(from));
        }
    }
}

// Whether every pixel of the surface is opaque, leaving out `low` pixels at the top left and `high` at the bottom
// right. At least the outermost pixels are left out: where the edge of a picture falls between pixels, they are partly
// covered.
bool IsOpaqueInside(SDL_Surface* surface, Vec2 low = {}, Vec2 high = {}) {
    if (!surface || surface->format->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) return false;
    const uint32_t alpha = surface->format->Amask;
    const int left = std::max(1, int(std::ceil(low.x)));
    const int top = std::max(1, int(std::ceil(low.y)));
    const int right = surface->w - std::max(1, int(std::ceil(high.x)));
    const int bottom = surface->h - std::max(1, int(std::ceil(high.y)));
    bool opaque = alpha != 0 && left < right && top < bottom;
    for (int y = top; opaque && y < bottom; ++y) {
        const uint32_t* row = Painter::PixelRow(*surface, y);
        for (int x = left; opaque && x < right; ++x) opaque = (row[x] & alpha) == alpha;
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

Rect FilledPart(Rect rect, SpriteFill fill) {
    if (fill.mode == FillMode::Vertical) rect.origin.y += rect.size.y * (1 - fill.amount);
    rect.size[fill.mode == FillMode::Vertical] *= fill.amount;
    return rect;
}

}  // namespace

Sprite::Sprite(std::string_view path) : Sprite(Find(path)) {
    if (!data_ && !path.empty()) Log::Fault("Missing sprite {0}", path);
}

Sprite Sprite::Find(std::string_view path) {
    Sprite sprite;
    if (const auto known = Library().find(path); known != Library().end()) {
        sprite.data_ = &known->second;
    } else if (const auto file = Resources::FindFile(std::string(path) + ".svg")) {
        const std::string svg = Files::Read(*file).value_or("");
        const Vec2 size{Attribute(svg, "width", {1})[0], Attribute(svg, "height", {1})[0]};
        const std::vector<float> pivot = Attribute(svg, "data-pivot", {0.5f, 0.5f});
        const std::vector<float> slice = Attribute(svg, "data-slice", {0, 0, 0, 0});
        sprite.data_ = &Library()[std::string(path)];
        *sprite.data_ = {std::string(path),   svg, size, {pivot[0], pivot[1]}, {slice[0], slice[1]},
                         {slice[2], slice[3]}};
    }
    return sprite;
}

std::string Sprite::Path() const {
    return data_ ? data_->path : "";
}

Vec2 Sprite::Size() const {
    return data_ ? data_->size : Vec2();
}

Vec2 Sprite::Pivot() const {
    return data_ ? data_->pivot : Vec2{0.5f, 0.5f};
}

bool Sprite::IsSliced() const {
    return data_ && data_->borderLow + data_->borderHigh != Vec2();
}

std::optional<Rect> Sprite::OpaquePart(const Rect& rect) const {
    if (!data_ || !data_->opaque.value_or(false)) return std::nullopt;
    if (!IsSliced()) return rect;
    // Borders that do not fit shrink as they are drawn; such a small picture is not worth the reckoning.
    const Vec2 borders = data_->borderLow + data_->borderHigh;
    if (rect.size.x < borders.x || rect.size.y < borders.y) return std::nullopt;
    return Rect{rect.origin + data_->borderLow, rect.size - borders};
}

void Sprite::Draw(Brush brush, Rect rect, float pixelsPerUnit, SpriteFill fill) const {
    if (!data_ || brush.color.a <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return;
    fill.amount = Clamp01(fill.amount);
    const float stretch = IsSliced() ? 1 : std::sqrt(rect.size.x / data_->size.x * rect.size.y / data_->size.y);
    brush.texture = TextureAt(pixelsPerUnit * stretch);
    if (!brush.texture) return;
    if (fill.mode == FillMode::Radial) {
        Painter::Sector(brush, rect, fill.amount);
    } else if (IsSliced()) {
        DrawSliced(brush, FilledPart(rect, fill), *data_);
    } else {
        Painter::Quad(brush, FilledPart(rect, fill), FilledPart(Painter::kWholeTexture, fill));
    }
}

const Texture* Sprite::TextureAt(float scale) const {
    if (!data_) return nullptr;
    const float longest = std::max(data_->size.x, data_->size.y);
    scale = std::clamp(scale, 16 / longest, kLargestTexture / longest);
    data_->used = true;
    for (const Data::Raster& raster : data_->rasters) {
        if (scale <= raster.scale * kMostMagnified && scale * kMostReduced >= raster.scale) return raster.texture.get();
    }
    const SurfacePtr surface = Rasterise(scale);
    if (!data_->opaque) {
        const float pixels = surface ? float(surface->w) / data_->size.x : 0;
        data_->opaque = IsOpaqueInside(surface.get(), data_->borderLow * pixels, data_->borderHigh * pixels);
    }
    return data_->rasters.emplace_back(Data::Raster{scale, Painter::Upload(surface)}).texture.get();
}

SurfacePtr Sprite::Rasterise(float scale) const {
    if (!data_) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(data_->source.data(), int(data_->source.size()));
    SurfacePtr surface(IMG_LoadSizedSVG_RW(stream, std::max(1, RoundToInt(data_->size.x * scale)), 0));
    if (stream) SDL_RWclose(stream);
    if (!surface) Log::Fault("Cannot draw sprite {0}", data_->path);
    return surface;
}

void Sprite::DropTextures() {
    for (auto& [path, data] : Library()) data.rasters.clear();
}

void Sprite::UnloadUnused() {
    for (auto& [path, data] : Library()) {
        if (!std::exchange(data.used, false)) data.rasters.clear();
    }
}
