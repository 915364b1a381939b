/*
 * Runs a particle effect on a clock of its own, scaled by `speed`. Each frame advances that clock,
 * emits what is owed and drops what has expired; drawing then works out every pose from the
 * particle's age and changes nothing. Playing only sets the debt, so particles first appear at the
 * next frame.
 */
#include "platform/graphics/ParticleSystem.h"

#include "platform/base/Lists.h"
#include "platform/base/Time.h"

namespace {

// Seeds each system with its number, so systems differ from one another yet repeat if made in the
// same order.
uint64_t systemsMade = 0;

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings initial) : settings(std::move(initial)), random_(++systemsMade) {
    SortAt(SortingLayer::Effects);
}

void ParticleSystem::Play() {
    emitting_ = true;
    playStart_ = clock_;
    // The burst waits for the frame hook, by when the object has been put in place.
    owed_ = float(settings.burst);
}

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::OnFrame() {
    if (!IsPlaying()) return;
    const float step = speed * (settings.realTime ? Time::RealDelta() : Time::Delta());
    clock_ += step;
    if (emitting_) {
        // The fraction carries over: at rate 30 and a step of 0.02, 0.6 is owed, then 1.2, which
        // emits one and leaves 0.2. Emitting before the duration check lets a burst out even when
        // the duration is 0.
        for (owed_ += settings.rate * step; owed_ >= 1; owed_ -= 1) Emit();
        emitting_ = settings.loop || clock_ - playStart_ < settings.duration;
    }
    // Runs after emission, so a particle with no lifetime is gone before drawing divides by its
    // life.
    std::erase_if(particles_, [&](const Particle& particle) { return clock_ - particle.birth >= particle.life; });
    if (settings.destroyWhenDone && !IsPlaying()) Host().Destroy();
}

void ParticleSystem::Emit() {
    const auto draw = [&](ParticleSettings::Range range) { return random_.Range(range.low, range.high); };
    particles_.push_back({
        .birth = clock_,
        .life = draw(settings.life),
        .size = draw(settings.size),
        .spin = draw(settings.spin),
        .start = settings.area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})},
        .velocity = Affine::Rotation(draw(settings.angle)).x * draw(settings.speed),
        .emitterPosition = Host().Position(),
        .color = settings.colors.at(random_.Range(0, Count(settings.colors))),
    });
}

void ParticleSystem::Draw(const Affine& toScreen, Color tint) const {
    if (particles_.empty() || !settings.sprite) return;
    const Vec2 shape = settings.sprite.Size() / settings.sprite.Size().x;
    const float largest = settings.size.high * std::max(1.f, settings.endScale) * kPixelsPerUnit;
    const Texture* texture = settings.sprite.TextureAt(RasterScale(toScreen) * largest / settings.sprite.Size().x);
    const Vec3 position = Host().Position();
    // Takes a world offset into the host's own axes, undoing its rotation and scale, so that
    // trailing particles hold their place as the host moves.
    const Affine fromWorld =
        (Affine{(Host().TransformPoint({1, 0, 0}) - position).XY(), (Host().TransformPoint({0, 1, 0}) - position).XY()})
            .Inverse();
    for (const Particle& particle : particles_) {
        const float age = clock_ - particle.birth;
        const float t = age / particle.life;
        Vec2 place = particle.start + particle.velocity * age - Vec2{0, settings.gravity * age * age / 2};
        if (settings.trails) place += fromWorld * (particle.emitterPosition - position).XY();
        // Particles reckon y upwards but quads are laid out downwards, so both y and the spin
        // change sign.
        const Affine pose =
            Affine::Translation(Vec2{place.x, -place.y} * kPixelsPerUnit) * Affine::Rotation(-particle.spin * age);
        const Vec2 size = shape * (particle.size * Lerp(1.f, settings.endScale, t) * kPixelsPerUnit);
        // Opaque until 60% of life, then fading evenly: at t = 0.8 alpha is 0.5.
        const Color fade = Color().WithAlpha(std::min(1.f, 2.5f * (1 - t)));
        Painter::Quad({texture, toScreen * pose, particle.color * color * tint * fade, settings.additive},
                      {-size / 2, size});
    }
}
