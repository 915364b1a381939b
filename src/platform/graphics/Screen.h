#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/Sprite.h"

struct SDL_Renderer;

// A drawn frame: rows from the top, three bytes for each pixel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    // A point outside reads the nearest pixel.
    Color At(Vec2 point) const;
    void SavePng(const std::string& path) const;
};

// The window. Screen points are pixels from its top left corner.
namespace Screen {

// What scenes and screens are laid out for. Other shapes of window show more, never less.
inline constexpr Vec2 kDesignSize{1920, 1080};

Vec2 Size();
// Pixels for each unit of the design size.
float Scale();
// Draws the scene as it stands and reads it back.
Picture Capture();
// What the screen holds now, without drawing it anew.
Picture Read();

// Rasterises a sprite at its own size ahead of its first use.
void Preload(const Sprite& sprite);

// For the engine. Headless, an invisible window is opened only when something is drawn.
void Open(Vec2 size, bool fullscreen, bool headless);
void Close();
// Turns the window's events into input, pause, quit and a new size.
void PumpEvents();
void Resize(Vec2 size);
void Draw();
void Present();
SDL_Renderer* Backend();

}  // namespace Screen
