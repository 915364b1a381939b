/*
 * Builds the battlefield's effects in code and registers a builder for each under its resource
 * path. Most are a particle burst with an optional shockwave, and these destroy themselves. Spark
 * and Beam play one short clip and switch off, ready to be switched on again, while Burn loops
 * until someone else ends it. RegisterFieldEffects has to run before ShowEffect asks for one of
 * these paths.
 */
#include "battle/field/FieldEffects.h"

#include "core/util/AnimationEnd.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/system/Resources.h"
#include "platform/ui/Theme.h"

namespace {

using enum Property;

void AddBurst(GameObject& object, ParticleSettings settings) {
    // Set here for every burst, so a builder cannot forget it and leave finished objects behind.
    settings.destroyWhenDone = true;
    object.Add<ParticleSystem>(std::move(settings)).SortAt(SortingLayer::Effects, 5);
}

// A picture that swells and fades. It goes with the burst that it belongs to.
void AddShockwave(GameObject& object, Sprite sprite, Color color, float size) {
    // One graph serves all shockwaves. Keys run from 0 to 1 over the clip's 0.45 seconds, so the
    // fade begins at 0.3, which is 0.135 seconds in.
    static const AnimatorGraph kSwell({Clip("Swell", 0.45f)
                                           .Track("", Scale, {{0, 0.2f}, {1, 1}}, Ease::OutCubic)
                                           .Track("", Alpha, {{0.3f, 1}, {1, 0}})});
    SpriteRenderer& wave = AddSprite(object, "Wave", sprite, {}, 4, SortingLayer::Effects);
    wave.color = color;
    wave.size = Vec2{size, size};
    // The animator sits on the wave's own object, which is what the empty track path refers to. On
    // the burst's object it would scale and fade the wrong thing.
    wave.Host().Add<Animator>(kSwell);
}

// Plays the clip each time the object is switched on, and switches it off at the end.
void AddOneShot(GameObject& object, Clip clip) {
    // The event at 1, the end of the clip, is what AnimationEnd reacts to, so the two components
    // are needed together.
    object.Add<Animator>(AnimatorGraph({clip.Event(1, AnimationEnd::kEvent)}));
    object.Add<AnimationEnd>().isAnimActive = true;
}

void BuildSmoke(GameObject& object) {
    AddBurst(object, {.sprite = "Effect/Sprite/Puff",
                      .burst = 10,
                      .life = {0.3f, 0.55f},
                      .speed = {1, 2},
                      .size = {0.45f, 0.75f},
                      .spin = {-90, 90},
                      .area = {0.5f, 0.4f},
                      .endScale = 0.4f});
}

// Five sparks start at once, and a rate of 24 over 0.35 seconds adds about eight more, so the
// effect trickles on briefly after the first burst.
void BuildUpgrade(GameObject& object) {
    AddBurst(object, {.sprite = "Effect/Sprite/Spark",
                      .burst = 5,
                      .rate = 24,
                      .duration = 0.35f,
                      .life = {0.4f, 0.6f},
                      .speed = {1.2f, 2.4f},
                      .angle = {90},
                      .size = {0.3f, 0.5f},
                      .area = {1.2f, 0.8f},
                      .colors = {Palette::White, Palette::Gold},
                      .endScale = 0.3f});
    AddShockwave(object, "Effect/Sprite/Ring", Palette::Gold, 2);
}

void BuildMerge(GameObject& object) {
    AddBurst(object, {.sprite = "Effect/Sprite/Star",
                      .burst = 22,
                      .life = {0.5f, 0.9f},
                      .speed = {2.5f, 5},
                      .size = {0.25f, 0.5f},
                      .spin = {-300, 300},
                      .gravity = 5,
                      .colors = {Palette::Gold, Palette::White, Palette::Coral},
                      .endScale = 0.3f});
    // Both waves run the same clip and stay in step; the sizes 5 and 3.4 keep the white ring
    // inside the gold rays.
    AddShockwave(object, "Effect/Sprite/Rays", Palette::Gold, 5);
    AddShockwave(object, "Effect/Sprite/Ring", Palette::White, 3.4f);
}

void BuildPop(GameObject& object) {
    AddBurst(object, {.sprite = "Effect/Sprite/Puff",
                      .burst = 7,
                      .life = {0.3f, 0.45f},
                      .speed = {1.2f, 2.2f},
                      .size = {0.3f, 0.55f},
                      .colors = {Palette::White, Palette::Lilac},
                      .endScale = 0.3f});
    AddShockwave(object, "InGamePrefab/Effect/Hit", Palette::White, 1.4f);
}

void BuildOri(GameObject& object) {
    AddBurst(object, {.sprite = "Effect/Sprite/Spark",
                      .burst = 14,
                      .life = {0.5f, 0.8f},
                      .speed = {1, 2.5f},
                      .size = {0.25f, 0.5f},
                      .colors = {Palette::White, Palette::Mint, Palette::Gold},
                      .endScale = 0.2f});
    AddShockwave(object, "Effect/Sprite/Rays", Palette::White, 3);
}

// The flames get narrower as they get taller: halfway through each 0.36 second loop they stand at
// 1.1 of their height and 0.94 of their width. The first and last keys are equal, so the loop has
// no visible jump. There is no end event, so whoever shows the effect must also remove it.
void BuildBurn(GameObject& object) {
    static const AnimatorGraph kFlicker({Clip("Flicker", 0.36f)
                                             .Loop()
                                             .Track("Flames", ScaleY, {{0, 0.9f}, {0.5f, 1.1f}, {1, 0.9f}})
                                             .Track("Flames", ScaleX, {{0, 1.04f}, {0.5f, 0.94f}, {1, 1.04f}})});
    AddSprite(object, "Flames", "InGamePrefab/Effect/Burn", kMonsterFeet, 1).color.a = 0.9f;
    object.Add<Animator>(kFlicker);
}

// The spark reaches its largest size after 0.09 of its 0.3 seconds, turns throughout, and fades
// from 0.18 seconds on.
void BuildSpark(GameObject& object) {
    AddSprite(object, "Spark", "InGamePrefab/Effect/LightningSpark", {0, 0.15f}, 4, SortingLayer::Effects);
    AddOneShot(object, Clip("Crackle", 0.3f)
                           .Track("Spark", Scale, {{0, 0.7f}, {0.3f, 1.1f}, {1, 0.8f}})
                           .Track("Spark", Rotation, {{0, 0}, {1, 70}})
                           .Track("Spark", Alpha, {{0.6f, 1}, {1, 0}}));
}

void BuildBeam(GameObject& object) {
    AddSprite(object, "Beam", "InGamePrefab/Effect/LightningBeam", {}, 3, SortingLayer::Effects).size =
        Vec2{kBeamLength, 0.7f};
    // A negative ScaleY mirrors the beam across its length, so one picture seems to jump from side
    // to side. Only the height is animated; the length stays at kBeamLength.
    AddOneShot(object, Clip("Crackle", 0.3f)
                           .Track("Beam", ScaleY, {{0, 1}, {0.25f, -1}, {0.5f, 1}, {0.75f, -0.8f}, {1, 0.4f}})
                           .Track("Beam", Alpha, {{0.6f, 1}, {1, 0}}));
}

}  // namespace

void RegisterFieldEffects() {
    Resources::Register(FieldEffect::Smoke, BuildSmoke);
    Resources::Register(FieldEffect::SlimeUpgrade, BuildUpgrade);
    Resources::Register(FieldEffect::Merge, BuildMerge);
    Resources::Register(FieldEffect::Pop, BuildPop);
    Resources::Register(FieldEffect::Ori, BuildOri);
    Resources::Register(FieldEffect::Burn, BuildBurn);
    Resources::Register(FieldEffect::Spark, BuildSpark);
    Resources::Register(FieldEffect::Beam, BuildBeam);
}

// Creates the effect as a child of the parent. Keep the returned reference only briefly for a
// burst, since that object destroys itself when its particles are done.
GameObject& ShowEffect(const char* path, GameObject& parent) {
    return *Ref<GameObject>(Resources::Instantiate(path, &parent));
}
