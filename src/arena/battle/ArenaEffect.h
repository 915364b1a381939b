#pragma once

#include <string>
#include <vector>

#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/GameObject.h"

// Sits on an effect and switches the looping of its particle systems. An effect that does not loop clears itself away
// once it has played out.
class FxDestroyParticleSystem : public Component {
public:
    // Each in list order, up to the first one that is gone. An empty list does nothing.
    void LoopOn();
    void LoopOff();
    bool Looping() const { return looping_; }
    // Clears the effect away after `seconds` of game time, unless it loops by then.
    void ClearAfter(float seconds);

    std::vector<Ref<ParticleSystem>> particleSystem;
    // Game seconds that an effect which does not loop stays.
    float life = 1.4f;

private:
    Task clear_;
    bool looping_ = false;
};

// The short effects of the battle, by the names that the skill tables give them: hits, heals, guards, statuses.
namespace ArenaEffect {

// Plays the effect on the fighter's object and lets it clear itself away, unless it is set to loop. A name without a
// look is logged once and shows as a plain puff.
GameObject& Play(GameObject& fighter, const std::string& name);
// Whether the name has a look of its own.
bool Knows(const std::string& name);

}  // namespace ArenaEffect
