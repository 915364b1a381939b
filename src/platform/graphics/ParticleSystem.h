#pragma once

#include <vector>

#include "platform/base/Random.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Sprite.h"

// Lengths are world units and angles degrees, counter-clockwise from the right.
struct ParticleSettings {
    // Each particle draws its value from the range.
    struct Range {
        float low = 0;
        float high = low;
    };

    Sprite sprite;
    // Emitted at once on play, and then each second for `duration` seconds or, looping, until stopped.
    int burst = 0;
    float rate = 0;
    float duration = 0;
    bool loop = false;
    Range life{0.6f};
    Range speed{2};
    Range angle{0, 360};
    Range size{0.3f};
    Range spin{0};
    // The box around the object in which particles start.
    Vec2 area;
    float gravity = 0;
    // One is drawn for each particle; all fade out towards the end of their life.
    std::vector<Color> colors{Color()};
    // The size at the end of life, as a multiple of the first.
    float endScale = 1;
    bool additive = false;
    // Particles stay behind when the object moves.
    bool trails = false;
    bool realTime = false;
    bool playOnEnable = true;
    bool destroyWhenDone = false;
};

class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings initial);

    void Play();
    // Living particles play out; `Clear` removes them.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Draw(const Affine& toScreen, Color tint) const override;

    ParticleSettings settings;
    float speed = 1;

private:
    // Motion is a function of age, so a frame only adds and removes particles.
    struct Particle {
        float birth, life, size, spin;
        Vec2 start, velocity;
        Vec3 emitterPosition;
        Color color;
    };

    void Emit();

    std::vector<Particle> particles_;
    // Its own source, so that decoration never shifts the game's draws.
    RandomSource random_;
    float clock_ = 0;
    float playStart_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
};
