#pragma once

#include <string>
#include <vector>

#include "platform/base/Math.h"

// Keys that type a character have its lower-case code: `Key('q')`. Escape is the back key.
enum class Key {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Left = 256,
    Right,
    Home,
    End,
    F2,
    Paste
};

struct InputEvent {
    enum class Kind { PointerMove, PointerDown, PointerUp, Wheel, KeyDown, KeyUp, Text };

    Kind kind = Kind::PointerMove;
    Vec2 position;
    // Notches away from the player.
    float wheel = 0;
    Key key = Key::None;
    std::string text;
};

// This frame's input. The left mouse button is the one touch.
namespace Input {

Vec2 PointerPosition();
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
// Whether UI that takes input lay under the pointer at this frame's press or release, or lies under it now.
bool PointerOverUi();
float Wheel();
bool KeyPressed(Key key);
bool KeyReleased(Key key);
const std::vector<InputEvent>& Events();

// A window of another app over the game, as a store's sheet or a wallet would be on a phone, takes the back key: from
// the next frame on, `KeyPressed` and `KeyReleased` leave Escape out until every window that took it has given it back.
// `Events` still hold it, for those windows.
void TakeBackKeyOutside(bool taken);

// Queues an event. A frame takes one press or release at most, so that the quickest click is seen as both.
void Post(InputEvent event);

// For the engine.
void BeginFrame();
void Reset();

}  // namespace Input
