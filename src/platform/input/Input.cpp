/*
 * Turns queued events into a steady picture of one frame's input. Post only queues; BeginFrame
 * moves events into the frame and updates the pointer, and the queries read that result until the
 * next BeginFrame.
 */
#include "platform/input/Input.h"

#include <deque>

#include "platform/ui/Canvas.h"

namespace Input {
namespace {

using Kind = InputEvent::Kind;

struct State {
    std::deque<InputEvent> queue;
    std::vector<InputEvent> events;
    Vec2 position;
    bool held = false;
    // Whether this frame's last event pressed or released the pointer; `held` is already the state
    // after it.
    bool changed = false;
    bool changedOverUi = false;
    int backKeyTakers = 0;
    bool backKeyOutside = false;
} state;

bool Happened(Kind kind, Key key) {
    if (key == Key::Escape && state.backKeyOutside) return false;
    return std::ranges::any_of(state.events,
                               [&](const InputEvent& event) { return event.kind == kind && event.key == key; });
}

}  // namespace

Vec2 PointerPosition() {
    return state.position;
}

bool PointerPressed() {
    return state.changed && state.held;
}

bool PointerHeld() {
    return state.held;
}

bool PointerReleased() {
    return state.changed && !state.held;
}

bool PointerOverUi() {
    // On a press or release the answer was fixed in BeginFrame, so UI that opens or closes in
    // response cannot alter it during the frame.
    return state.changed ? state.changedOverUi : Canvas::HitTest(state.position) != nullptr;
}

float Wheel() {
    float notches = 0;
    for (const InputEvent& event : state.events) notches += event.wheel;
    return notches;
}

bool KeyPressed(Key key) {
    return Happened(Kind::KeyDown, key);
}

bool KeyReleased(Key key) {
    return Happened(Kind::KeyUp, key);
}

const std::vector<InputEvent>& Events() {
    return state.events;
}

void Post(InputEvent event) {
    state.queue.push_back(std::move(event));
}

void TakeBackKeyOutside(bool taken) {
    // Counts takers, so with two windows open the key returns only after both give it back. A
    // surplus return stops at zero.
    state.backKeyTakers = std::max(state.backKeyTakers + (taken ? 1 : -1), 0);
}

void BeginFrame() {
    // Copied once, so that a window closing in mid-frame does not let the same Escape through to
    // the game.
    state.backKeyOutside = state.backKeyTakers > 0;
    state.events.clear();
    state.changed = false;
    // Stops after an event that changes `held`. With down, up and a key queued, this frame gets
    // the down, and the next gets the up and the key.
    while (!state.queue.empty() && !state.changed) {
        const InputEvent& event = state.events.emplace_back(std::move(state.queue.front()));
        state.queue.pop_front();
        const bool isButton = event.kind == Kind::PointerDown || event.kind == Kind::PointerUp;
        if (isButton || event.kind == Kind::PointerMove) state.position = event.position;
        // A second down while held changes nothing, so it stays in the events without ending the
        // frame.
        state.changed = isButton && state.held != (event.kind == Kind::PointerDown);
    }
    if (!state.changed) return;
    state.held = !state.held;
    // The loop ended on the press or release, so the position is still that event's own.
    state.changedOverUi = Canvas::HitTest(state.position) != nullptr;
}

void Reset() {
    // Also forgets queued events and back key takers.
    state = {};
}

}  // namespace Input
