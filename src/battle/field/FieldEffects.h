#pragma once

#include "platform/scene/GameObject.h"

// The templates of the field's effects.
namespace FieldEffect {
// These play once and remove themselves.
inline constexpr const char* Smoke = "Effect/Prefab/Smoke";
inline constexpr const char* SlimeUpgrade = "Effect/Prefab/SlimeUpgrade";
inline constexpr const char* Merge = "Effect/Prefab/Merge";
inline constexpr const char* Pop = "Effect/Prefab/Pop";
inline constexpr const char* Ori = "Effect/Prefab/Effect_Ori";
// The burn lasts until it is switched off; the lightning's two switch themselves off and can be used again.
inline constexpr const char* Burn = "Effect/Prefab/Effect_Fire";
inline constexpr const char* Spark = "Effect/Prefab/Effect_Electric_Skill00";
inline constexpr const char* Beam = "Effect/Prefab/Effect_Electric_Skill01";
}  // namespace FieldEffect

// The beam's length at scale 1.
inline constexpr float kBeamLength = 2.3f;
inline constexpr float kBossEffectScale = 1.9f;
// Where a monster stands, from the middle of the road.
inline constexpr Vec2 kMonsterFeet{0, -0.25f};

void RegisterFieldEffects();
GameObject& ShowEffect(const char* path, GameObject& parent);
