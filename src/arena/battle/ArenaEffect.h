#pragma once

#include <string>

#include "platform/scene/GameObject.h"

// The short effects of the battle, by the names that the skill tables give them: hits, heals, guards, statuses.
namespace ArenaEffect {

// Plays the effect on the fighter's object and lets it clear itself away. A name without a look is logged once and
// shows as a plain puff.
GameObject& Play(GameObject& fighter, const std::string& name);
// Whether the name has a look of its own.
bool Knows(const std::string& name);

}  // namespace ArenaEffect
