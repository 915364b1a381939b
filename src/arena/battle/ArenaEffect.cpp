/*
 * Builds the battle's effects from a table of looks: a picture that swells and fades, with a burst
 * of particles over it. Play finds the look by name, or takes the fallback, hangs the parts under
 * the fighter and adds an FxDestroyParticleSystem, which holds the particle system and the
 * countdown to the effect's end. LoopOn on that component cancels the countdown and LoopOff starts
 * it anew, so a looping effect stays until its loop is switched off.
 */
#include "arena/battle/ArenaEffect.h"

#include <map>
#include <set>

#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/ui/Theme.h"

namespace {

using enum Property;

// Longer than either part of an effect needs: the swell is a clip of 0.5 seconds and a particle
// lives 0.7 at most, so the clearing cuts neither short.
constexpr float kLife = 1.4f;

// The rows below fill these fields by position, so a field put in the middle would shift the
// values of every row. Fields left off the end keep their defaults: a row ending in 12, 4, 8 has
// burst 12, speed 4 and gravity 8, and keeps the height 0.8.
struct Look {
    // The swelling picture and its size; an empty path has none.
    const char* wave = "";
    float waveSize = 2;
    Color waveColor;
    const char* particle = "Effect/Sprite/Spark";
    std::vector<Color> colors{Palette::White};
    int burst = 10;
    float speed = 3;
    float gravity = 0;
    // Above the feet.
    float height = 0.8f;
};

const std::map<std::string, Look, std::less<>>& Looks() {
    const Color fire = Color::Hex(0xFF8330);
    const Color ice = Color::Hex(0x8FE3FF);
    const Color spark = Color::Hex(0xFFE45C);
    const Color leaf = Color::Hex(0x7ED957);
    const Color dark = Color::Hex(0x8A4DDB);
    // Built on the first call and kept until the program ends, so a reference to one of its looks
    // stays valid after the call.
    static const std::map<std::string, Look, std::less<>> looks{
        {"Fx_Slime_Hit", {"Arena/Impact/1", 1.2f, Palette::White, "Effect/Sprite/Dot", {Palette::White}, 6, 2.5f}},
        {"Fx_Slime_Critical_Hit",
         {"Effect/Sprite/Rays", 2.2f, Palette::Gold, "Effect/Sprite/Star", {Palette::Gold, Palette::White}, 14, 4.5f}},
        {"Fx_Arena_Mallet_Hit",
         {"Arena/Impact/3", 2.2f, Palette::Gold, "Effect/Sprite/Star", {Palette::Gold}, 12, 4, 8}},
        {"Fx_Arena_Claw_Hit", {"Arena/Impact/1", 1.8f, Palette::Coral, "Effect/Sprite/Shard", {Palette::Coral}, 8, 5}},
        {"Fx_Arena_Fireball_Hit",
         {"Arena/Impact/1", 2.4f, fire, "Effect/Sprite/Flame", {fire, Palette::Gold}, 16, 3.5f}},
        {"Fx_Arena_Icicle_Hit", {"Arena/Impact/2", 2, ice, "Effect/Sprite/Shard", {ice, Palette::White}, 14, 4, 6}},
        {"Fx_Arena_SparkBall_Hit", {"Arena/Impact/3", 2, spark, "Effect/Sprite/Bolt", {spark}, 10, 4.5f}},
        {"Fx_Arena_LeafWhirl_Hit", {"Arena/Impact/4", 2.2f, leaf, "Effect/Sprite/Leaf", {leaf, Palette::Mint}, 16, 3}},
        {"Fx_Arena_Heal",
         {"Effect/Sprite/Ring", 2.4f, Palette::Mint, "Effect/Sprite/Heart", {Palette::Mint, leaf}, 10, 1.5f, -3}},
        {"Fx_Arena_Guard", {"Effect/Sprite/Ring", 2.8f, ice, "Effect/Sprite/Glow", {ice, Palette::White}, 8, 1.2f}},
        {"Fx_Arena_StarShower_Hit",
         {"Arena/Impact/3", 2.2f, Palette::Gold, "Effect/Sprite/Star", {Palette::Gold, Palette::Lilac}, 18, 3, 6}},
        {"Fx_Arena_FireStrike_Hit",
         {"Effect/Sprite/Rays", 3.2f, fire, "Effect/Sprite/Flame", {fire, Palette::Coral, Palette::Gold}, 24, 5}},
        {"Fx_Arena_IceSpike_Hit", {"Arena/Impact/2", 3, ice, "Effect/Sprite/Shard", {ice, Palette::White}, 22, 5, 8}},
        {"Fx_Arena_Paralysis", {"Arena/Impact/3", 2.6f, spark, "Effect/Sprite/Bolt", {spark, Palette::White}, 16, 5}},
        {"Fx_Arena_Sleep",
         {"Effect/Sprite/Ring", 2.4f, Palette::Lilac, "Effect/Sprite/Leaf", {leaf, Palette::Lilac}, 14, 1.5f, -2}},
        {"Fx_Arena_LightAngel_Hit",
         {"Effect/Sprite/Rays", 3.4f, Palette::Gold, "Effect/Sprite/Star", {Palette::White, Palette::Gold}, 20, 3, -2}},
        {"Fx_Arena_DarkHole_Drain",
         {"Effect/Sprite/Ring", 2.6f, dark, "Effect/Sprite/Dot", {dark, Palette::Lilac}, 18, -2.5f}},
        {"Fx_Arena_Burn", {"", 0, fire, "Effect/Sprite/Flame", {fire, Palette::Gold}, 8, 1.5f, -3}},
        {"Fx_Arena_LightShield",
         {"Effect/Sprite/Ring", 2.6f, Palette::Gold, "Effect/Sprite/Glow", {Palette::Gold}, 6, 1}},
    };
    return looks;
}

// Static like the table, so that Play can hold a reference to a look from either.
const Look& Fallback() {
    static const Look look{"Effect/Sprite/Puff", 1.4f, Palette::White, "Effect/Sprite/Puff", {Palette::Lilac}, 6, 1.5f};
    return look;
}

}  // namespace

void FxDestroyParticleSystem::ClearAfter(float seconds) {
    life = seconds;
    // The newest call sets the end: a countdown still running from an earlier call would destroy
    // the effect at the old time.
    clear_.Stop();
    clear_ = After(seconds, [this] { Host().Destroy(); });
}

void FxDestroyParticleSystem::LoopOn() {
    // With no systems the countdown goes on and Looping() stays false, so such an effect still
    // clears itself away.
    if (particleSystem.empty()) return;
    looping_ = true;
    // Without this the countdown that Play started would destroy the effect in the middle of its
    // loop. A later ClearAfter sets a new one even while the effect loops.
    clear_.Stop();
    for (const Ref<ParticleSystem>& system : particleSystem) {
        if (!system) break;
        system->settings.loop = true;
        // A burst that has already played out needs a new start; one still playing just goes on
        // with the loop set.
        if (!system->IsPlaying()) system->Play();
    }
}

void FxDestroyParticleSystem::LoopOff() {
    if (particleSystem.empty()) return;
    looping_ = false;
    for (const Ref<ParticleSystem>& system : particleSystem) {
        if (!system) break;
        // The system is not stopped, only kept from looping, so the particles in the air can
        // finish.
        system->settings.loop = false;
    }
    // Counts the whole life from now, not from the effect's start: with the life of 1.4, a loop
    // switched off at 5 seconds is cleared at 6.4.
    ClearAfter(life);
}

namespace ArenaEffect {

// Asks the table without logging, so a name can be tested before Play would report it.
bool Knows(const std::string& name) {
    return Looks().contains(name);
}

GameObject& Play(GameObject& fighter, const std::string& name) {
    const auto found = Looks().find(name);
    if (found == Looks().end()) {
        // Kept across calls, since a missing name may come with every hit: insert tells whether
        // the name is new, and only then is the error logged.
        static std::set<std::string> reported;
        if (reported.insert(name).second) Log::Error("The battle has no look for the effect {0}", name);
    }
    const Look& look = found == Looks().end() ? Fallback() : found->second;
    // A child of the fighter's object, placed above its origin by the look's height. An empty name
    // still gets a name for its object.
    GameObject& effect = fighter.AddChild(name.empty() ? "Fx" : name, {0, look.height, 0});
    if (*look.wave) {
        // One graph serves every effect. Its tracks find their target by the name "Wave", so the
        // sprite below must carry the same name.
        static const AnimatorGraph kSwell({Clip("Swell", 0.5f)
                                               .Track("Wave", Scale, {{0, 0.25f}, {1, 1}}, Ease::OutCubic)
                                               .Track("Wave", Alpha, {{0.35f, 1}, {1, 0}})});
        SpriteRenderer& wave = AddSprite(effect, "Wave", look.wave, {}, 34, SortingLayer::Effects);
        wave.color = look.waveColor;
        wave.size = Vec2{look.waveSize, look.waveSize};
        effect.Add<Animator>(kSwell);
    }
    GameObject& burst = effect.AddChild("Burst");
    // The speeds spread from half the look's speed up to the whole: a look with speed 3 throws its
    // particles at 1.5 to 3. The burst also serves as the rate, so a look with burst 8 emits 8 a
    // second while it loops.
    ParticleSystem& particles = burst.Add<ParticleSystem>(ParticleSettings{.sprite = look.particle,
                                                                           .burst = look.burst,
                                                                           // What a loop emits each second.
                                                                           .rate = float(look.burst),
                                                                           .life = {0.35f, 0.7f},
                                                                           .speed = {look.speed * 0.5f, look.speed},
                                                                           .size = {0.18f, 0.38f},
                                                                           .spin = {-180, 180},
                                                                           .area = {0.6f, 0.5f},
                                                                           .gravity = look.gravity,
                                                                           .colors = look.colors,
                                                                           .endScale = 0.3f});
    // One above the wave's 34 in the same layer, so the particles are drawn over the picture.
    particles.SortAt(SortingLayer::Effects, 35);
    auto& loops = effect.Add<FxDestroyParticleSystem>();
    // Listed here because LoopOn and LoopOff do nothing while the list is empty.
    loops.particleSystem.emplace_back(particles);
    loops.ClearAfter(kLife);
    return effect;
}

}  // namespace ArenaEffect
