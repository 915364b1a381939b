/*
 * Owns the one SDL window and renderer, feeds SDL's events to the input queue and the application,
 * and draws and reads back frames. All of it works on a single shared state. With a visible
 * window, Open creates everything at once; headless, it only records the size, and Backend opens
 * the invisible window when a renderer is first asked for. Textures depend on both the renderer
 * and the window's scale, so closing and resizing drop them first.
 */
#include "platform/graphics/Screen.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/base/Format.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Painter.h"
#include "platform/graphics/Sprite.h"
#include "platform/input/Input.h"
#include "platform/system/Application.h"
#include "platform/text/TextImage.h"
#include "platform/ui/Canvas.h"

namespace {

struct State {
    Vec2 size = Screen::kDesignSize;
    // True before Open and after Close as well, so a Backend call at such a time opens an
    // invisible window.
    bool headless = true;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
} state;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(Format("{0}: {1}", what, SDL_GetError()));
}

// Uses the size and headless flag already in the state, and throws on failure. The driver hints
// have to come before SDL_InitSubSystem, which picks the video driver.
void OpenWindow(bool fullscreen) {
    if (state.headless) {
        // Override priority beats an SDL_VIDEODRIVER set in the environment. The plain hint for a
        // visible window gives way to that variable, so a user can still choose the driver there.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Otherwise SDL would turn SIGINT and SIGTERM into quit events instead of letting them end
        // the process.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("there is no display to open a window on");
    } else {
        // Left to itself, SDL would fall back to a driver that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("DISPLAY") ? "x11" : "wayland");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
    // Keeps the graphics driver loaded when a window closes: it never frees its own memory, and loads slowly.
    [[maybe_unused]] static const int pinned = SDL_GL_LoadLibrary(nullptr);
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    state.window = SDL_CreateWindow("Bloopland", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(state.size.x),
                                    int(state.size.y), flags);
    if (!state.window) Fail("cannot open a window");
    // Only a visible window waits for the display's refresh; headless frames run as fast as they
    // can.
    state.renderer = SDL_CreateRenderer(state.window, -1, state.headless ? 0 : SDL_RENDERER_PRESENTVSYNC);
    if (!state.renderer) Fail("cannot draw in the window");
}

void DropTextures() {
    Sprite::DropTextures();
    TextImage::DropCache();
}

// SDL reports the mouse in window units, which on a high-density display are larger than pixels:
// in a window 1280 units wide with 2560 pixels, x 100 becomes 200.
Vec2 ToPixels(int x, int y) {
    int width = 1;
    SDL_GetWindowSize(state.window, &width, nullptr);
    return Vec2{float(x), float(y)} * (state.size.x / float(width));
}

Key ToKey(const SDL_Keysym& key) {
    // Tested before the switch, whose default would report a plain `v`.
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) return Key::Paste;
    switch (key.sym) {
        case SDLK_INSERT: return key.mod & KMOD_SHIFT ? Key::Paste : Key::None;
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_F2: return Key::F2;
        // SDL's codes below 128 are ASCII, as are those of Key, so they convert directly, Escape
        // and Backspace included. Other keys without a case become None.
        default: return key.sym < 128 ? Key(key.sym) : Key::None;
    }
}

void Handle(const SDL_Event& event) {
    using Kind = InputEvent::Kind;
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT:
            // Losing the focus pauses the application and regaining it resumes it.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::OnPause().Publish(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::OnPause().Publish(false);
            break;
        case SDL_MOUSEMOTION: Input::Post({Kind::PointerMove, ToPixels(event.motion.x, event.motion.y)}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Input::Post(
                {event.button.state ? Kind::PointerDown : Kind::PointerUp, ToPixels(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEWHEEL:
            // Both axes are folded into one number: scrolling right by one notch gives -1, the
            // same as one notch towards the player.
            Input::Post({.kind = Kind::Wheel, .wheel = event.wheel.preciseY - event.wheel.preciseX});
            break;
        // Repeats of a held key are posted too, as further KeyDown events.
        case SDL_KEYDOWN: Input::Post({.kind = Kind::KeyDown, .key = ToKey(event.key.keysym)}); break;
        case SDL_KEYUP: Input::Post({.kind = Kind::KeyUp, .key = ToKey(event.key.keysym)}); break;
        case SDL_TEXTINPUT: Input::Post({.kind = Kind::Text, .text = event.text.text}); break;
        default: break;
    }
}

}  // namespace

// Needs a picture of at least one pixel, since the clamps would otherwise have their bounds
// reversed.
Color Picture::At(Vec2 point) const {
    const int x = std::clamp(SaturateToInt(point.x), 0, width - 1);
    const int y = std::clamp(SaturateToInt(point.y), 0, height - 1);
    // In a picture 3 pixels wide, the point (2, 1) starts at byte (1 * 3 + 2) * 3 = 15.
    const uint8_t* pixel = &rgb.at(size_t(y * width + x) * 3);
    return Color::Hex(uint32_t(pixel[0] << 16 | pixel[1] << 8 | pixel[2]));
}

void Picture::SavePng(const std::string& path) const {
    // The surface borrows the bytes of `rgb` without copying them, so it must not outlive the
    // picture. Saving only reads them, which is why the const_cast does no harm.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgb.data()), width, height, 24,
                                                                width * 3, SDL_PIXELFORMAT_RGB24));
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) Fail("cannot write " + path);
}

namespace Screen {

Vec2 Size() {
    return state.size;
}

float Scale() {
    // The tighter side decides: at 1920 by 1200 the ratios are 1 and 1.11, so the scale is 1 and
    // the spare height shows more of the scene.
    return std::min(state.size.x / kDesignSize.x, state.size.y / kDesignSize.y);
}

Picture Capture() {
    Draw();
    return Read();
}

Picture Read() {
    // Drawing still held by the painter has to reach SDL before the pixels are read.
    Painter::Flush();
    Picture picture{int(state.size.x), int(state.size.y)};
    picture.rgb.resize(size_t(picture.width) * size_t(picture.height) * 3);
    const SDL_Rect area{0, 0, picture.width, picture.height};
    SDL_RenderReadPixels(Backend(), &area, SDL_PIXELFORMAT_RGB24, picture.rgb.data(), picture.width * 3);
    return picture;
}

void Preload(const Sprite& sprite) {
    // Headless, this does nothing, so no texture is made before something is really drawn.
    if (!state.headless) sprite.TextureAt(Scale());
}

void Open(Vec2 size, bool fullscreen, bool headless) {
    // Overwrites the window and renderer handles without destroying them, so an earlier window
    // must have been closed.
    state = {size, headless};
    if (headless) return;
    OpenWindow(fullscreen);
    SDL_SetWindowMinimumSize(state.window, 480, 270);
    // Rasterise gives a surface rather than a texture, and SDL copies the icon, so the surface may
    // be freed right after. Without a picture the default icon stays.
    if (const SurfacePtr icon = Sprite("UI/Title/Mascot").Rasterise(0.4f)) SDL_SetWindowIcon(state.window, icon.get());
}

// Goes from the dependent to the owner: textures, then the renderer that made them, then the
// window. Resetting the state nulls the handles, so a second call destroys nothing.
void Close() {
    DropTextures();
    if (state.renderer) SDL_DestroyRenderer(state.renderer);
    if (state.window) SDL_DestroyWindow(state.window);
    state = {};
}

void PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    int width = 0;
    int height = 0;
    // The size is asked for at every call instead of being taken from resize events. Zeros, as
    // after a failed call, leave the old size in place.
    SDL_GetRendererOutputSize(state.renderer, &width, &height);
    if (width > 0 && height > 0) Resize({float(width), float(height)});
}

void Resize(Vec2 size) {
    if (size == state.size) return;
    DropTextures();
    // An invisible window keeps the size it was opened with.
    if (state.headless) Close();
    // Must follow Close, which puts the size back to the default. Headless, the next Backend call
    // then opens a window of the new size.
    state.size = size;
}

void Draw() {
    // Layout comes before any drawing, so that the frame shows canvases at their current places.
    // The world is drawn from the callback, at the moment DrawAll calls it.
    Canvas::LayOutAll();
    Canvas::DrawAll([] {
        Painter::Clear(Color::Hex(0x2B2147));
        Camera::DrawAll();
    });
    Painter::Flush();
}

void Present() {
    SDL_RenderPresent(Backend());
}

SDL_Renderer* Backend() {
    if (!state.renderer) OpenWindow(false);
    return state.renderer;
}

}  // namespace Screen
