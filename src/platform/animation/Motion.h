#pragma once

#include "platform/scene/GameObject.h"

// Small looping and one-off movements for decoration. They run in real time, so they go on under a popup.
// Each adds an animator to the object; lengths are in the object's own units.
namespace Motion {

// What shows that something is awaited waits this long, so that a quick answer never flashes on the screen.
inline constexpr float kQuietSeconds = 0.2f;

// The breathing squash of a slime.
void Squish(GameObject& object, float seconds = 1.4f, float amount = 0.05f);
void Bob(GameObject& object, float distance, float seconds = 2);
void Drift(GameObject& object, float distance, float seconds);
void Sway(GameObject& object, float degrees, float seconds = 2);
// Clockwise; negative seconds turn the other way.
void Spin(GameObject& object, float secondsPerTurn);
void Pulse(GameObject& object, float amount = 0.06f, float seconds = 1);
// Springs up to full size each time the object is switched on.
void PopIn(GameObject& object, float delay = 0);
// Stays clear for `delay` seconds each time the object is switched on, then fades in.
void FadeIn(GameObject& object, float delay, float seconds = 0.2f);

}  // namespace Motion
