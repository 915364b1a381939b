#pragma once

#include "effects/Prefab.h"
#include "platform/graphics/SpriteRenderer.h"

// The figures and effects of the art test scene, whose camera looks down on the plane y = 0.
namespace ArtProps {

// Gives the object an upright child, "Figure", that keeps facing the camera however the object turns.
SpriteRenderer& AddFigure(GameObject& object, Sprite sprite, float scale = 1);
// A figure that projectiles can hit: tagged, with a collider and an animator that knows "Damage", "PetRun" and emotes.
GameObject& Character(std::string name, Sprite sprite, Vec3 position, float scale = 1);
// A burst of particles that removes itself.
Prefab Burst(std::string particle, Color color);

}  // namespace ArtProps
