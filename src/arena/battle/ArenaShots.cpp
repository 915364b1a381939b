/*
 * Moves and shows the shots of a battle as pooled objects. FreeIn hands out an idle object or
 * makes one, Init places and wakes it, and OnFrame advances it until its time is up and it hides
 * itself. Being inactive is the only mark of a free object, so hiding one is what returns it to
 * the pool. Both kinds of shot count time through the same scaled frame delta, which keeps them in
 * step with the game speed.
 */
#include "arena/battle/ArenaShots.h"

#include <cmath>

#include "core/player/UserManager.h"
#include "platform/base/Format.h"
#include "platform/base/Time.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/ui/Theme.h"

namespace {

// A battle second of the frame.
float BattleDelta() {
    // With a time scale of 2, a flight of 0.5 battle seconds is over after 0.25 seconds of frame
    // time.
    return Time::Delta() * UserManager::timeScale();
}

// Turns a direction into degrees about the z axis, ignoring its z part: (1, 0) gives 0 and (0, 2)
// gives 90. Two equal points give 0.
float Degrees(Vec3 direction) {
    return std::atan2(direction.y, direction.x) * 57.29578f;
}

Sprite SkillSprite(int skillId) {
    // Ids 1 to 18 have a picture of their own, such as Skill_07 for 7; others get the plain glow.
    if (skillId < 1 || skillId > 18) return "Effect/Sprite/Glow";
    return Format("Arena/Skill/Skill_{0:00}", skillId);
}

}  // namespace

ArenaBulletObject& ArenaBulletObject::FreeIn(GameObject& pool, int color) {
    const std::string name = Format("Bullet_00{0}", color);
    for (GameObject* child : pool.Children()) {
        // The colour is part of the name, so a hidden bullet is reused only for its own colour.
        // Until Init wakes it, the same bullet would be handed out again by the next call.
        if (child->name == name && !child->IsActive()) return child->Require<ArenaBulletObject>();
    }
    GameObject& bullet = pool.AddChild(name);
    const Sprite look = Sprite::Find(Format("Arena/Bullet/{0}", color));
    AddSprite(bullet, "Look", look ? look : Sprite("Arena/Bullet/1"), {}, 25, SortingLayer::Effects).size =
        Vec2{0.8f, 0.4f};
    bullet
        .Add<ParticleSystem>(ParticleSettings{.sprite = "Effect/Sprite/Dot",
                                              .rate = 40,
                                              .loop = true,
                                              .life = {0.15f, 0.3f},
                                              .speed = {0.2f, 0.5f},
                                              .size = {0.12f, 0.22f},
                                              .colors = {Palette::White, Palette::Lilac},
                                              .endScale = 0.2f,
                                              .trails = true})
        .SortAt(SortingLayer::Effects, 24);
    bullet.SetActive(false);
    return bullet.Add<ArenaBulletObject>();
}

void ArenaBulletObject::Init(Vec3 from, Vec3 to, float seconds) {
    from_ = from;
    to_ = to;
    seconds_ = seconds;
    elapsed_ = 0;
    Host().SetPosition(from);
    Host().localRotation = Quat::Roll(Degrees(to - from));
    Host().SetActive(true);
}

void ArenaBulletObject::OnFrame() {
    elapsed_ += BattleDelta();
    // This test comes before the division below, so a flight of 0 seconds ends here on its first
    // frame and the share stays under 1.
    if (elapsed_ >= seconds_) {
        Host().SetActive(false);
        return;
    }
    Host().SetPosition(from_ + (to_ - from_) * (elapsed_ / seconds_));
}

ArenaSkillObject& ArenaSkillObject::FreeIn(GameObject& pool, int skillId) {
    const std::string name = Format("Skill_{0:00}", skillId);
    for (GameObject* child : pool.Children()) {
        if (child->name == name && !child->IsActive()) return child->Require<ArenaSkillObject>();
    }
    GameObject& effect = pool.AddChild(name);
    effect.SetActive(false);
    ArenaSkillObject& skill = effect.Add<ArenaSkillObject>();
    skill.picture_ = AddSprite(effect, "Look", SkillSprite(skillId), {}, 26, SortingLayer::Effects);
    return skill;
}

// Resets the burst time, facing, rotation and scale left by the last use, so Linger, Turn and
// Mirror take effect only when called after this.
void ArenaSkillObject::Init(Kind kind, Vec3 from, Vec3 to, float seconds) {
    kind_ = kind;
    from_ = from;
    to_ = to;
    elapsed_ = 0;
    seconds_ = seconds;
    // The time the effect stays in view after it arrives.
    shown_ = kind == Kind::Travel ? 0.f : kind == Kind::Hole ? seconds : kind == Kind::Light ? 1.6f : 0.9f;
    // Used by Travel alone, as the length of the burst after landing; the other kinds are on their
    // target from the start and use shown_.
    landed_ = 0.45f;
    facing_ = 1;
    const float size = kind == Kind::Light ? 5.f : kind == Kind::Rain ? 4.f : kind == Kind::Travel ? 1.7f : 2.4f;
    picture_->size = Vec2{size, size};
    Host().SetPosition(kind == Kind::Travel ? from : to);
    Host().localRotation = kind == Kind::Travel ? Quat::Roll(Degrees(to - from)) : Quat();
    Host().localScale = {1, 1, 1};
    Host().SetActive(true);
}

void ArenaSkillObject::Turn(float degrees) {
    Host().localRotation = Quat::Roll(degrees);
}

void ArenaSkillObject::Linger(float seconds) {
    // A flight overwrites shown_ with landed_ when it lands, so the time has to go into landed_
    // here. Linger(0) makes a flight vanish on arrival without a burst.
    if (kind_ == Kind::Travel) {
        landed_ = seconds;
    } else {
        shown_ = seconds;
    }
}

void ArenaSkillObject::OnFrame() {
    elapsed_ += BattleDelta();
    if (kind_ == Kind::Travel) {
        if (elapsed_ >= seconds_) {
            if (landed_ <= 0) {
                Host().SetActive(false);
                return;
            }
            // It bursts where it lands.
            kind_ = Kind::Placed;
            // The clock starts anew so that the burst runs through its whole scale curve from the
            // next frame on.
            elapsed_ = 0;
            shown_ = landed_;
            Host().SetPosition(to_);
            Host().localRotation = Quat();
            return;
        }
        Host().SetPosition(from_ + (to_ - from_) * (elapsed_ / seconds_));
        return;
    }
    // Also catches a shown_ of 0 before it is used as a divisor.
    if (elapsed_ >= shown_) {
        Host().SetActive(false);
        return;
    }
    // Springs up, holds, and shrinks away; a dark hole turns all the while, a light breathes.
    const float t = elapsed_ / shown_;
    // Grows from 0.4 to 1.1 in the first fifth, sways between 1.0 and 1.2 until t = 0.8, then
    // shrinks from 1 to 0.2.
    const float scale = t < 0.2f ? 0.4f + 3.5f * t : t > 0.8f ? 1 - (t - 0.8f) * 4 : 1.1f - 0.1f * std::cos(t * 12);
    // The sign goes on x alone, which mirrors the look without turning it upside down. A flight
    // returns earlier, so Mirror shows only once the effect is placed.
    Host().localScale = {scale * facing_, scale, 1};
    // Written anew each frame, so a Turn given to a hole does not last. After 0.5 battle seconds
    // it stands at -110 degrees.
    if (kind_ == Kind::Hole) Host().localRotation = Quat::Roll(-elapsed_ * 220);
    // Sinks from 1.2 above the target point to 0.4 above it.
    if (kind_ == Kind::Rain) Host().SetPosition(to_ + Vec3{0, 1.2f - t * 0.8f, 0});
}
