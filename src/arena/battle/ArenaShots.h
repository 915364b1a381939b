#pragma once

#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

// A normal shot in flight: it points at its target and reaches it after the battle seconds that the battle gave it,
// then waits, hidden, in its pool.
class ArenaBulletObject : public Component {
public:
    // A free bullet of that colour from the pool, or a new one.
    static ArenaBulletObject& FreeIn(GameObject& pool, int color);
    void Init(Vec3 from, Vec3 to, float seconds);
    bool isInit() const { return Host().IsActive(); }
    void OnFrame() override;

private:
    Vec3 from_, to_;
    float seconds_ = 0;
    float elapsed_ = 0;
};

// How a skill shot travels or shows: a flight to the target, a burst on it, a rain over the caster's side, a light at
// the centre of the field, or a dark hole on the target.
class ArenaSkillObject : public Component {
public:
    enum class Kind { Travel, Placed, Rain, Light, Hole };

    static ArenaSkillObject& FreeIn(GameObject& pool, int skillId);
    void Init(Kind kind, Vec3 from, Vec3 to, float seconds);
    // How long the effect stays in view once it is on its target, in place of the look's own time.
    void Linger(float seconds);
    // Keeps the effect turned by that many degrees about the z axis, wherever it flies.
    void Turn(float degrees);
    // Turns the look the other way round, as the bodies of the player's side are.
    void Mirror() { facing_ = -1; }
    bool isInit() const { return Host().IsActive(); }
    void OnFrame() override;

private:
    Ref<SpriteRenderer> picture_;
    float landed_ = 0;
    float facing_ = 1;
    Kind kind_ = Kind::Placed;
    Vec3 from_, to_;
    float seconds_ = 0;
    float elapsed_ = 0;
    float shown_ = 0;
};
