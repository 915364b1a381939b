/*
 * Registers builders under the paths that `SlimeArt.h` spells, so that instantiating such a path
 * yields a ready model or star badge. A model gets a body sprite, an animator on the shared clip
 * graph and a `SlimeObject` through which the tower drives it. `RegisterSlimeTemplates` has to run
 * before the first tower dresses itself, since `TowerObject::Dress` loads by these paths.
 */
#include "battle/slimes/SlimeTemplates.h"

#include "battle/field/FieldMap.h"
#include "battle/slimes/SlimeArt.h"
#include "battle/slimes/TowerObject.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Physics.h"
#include "platform/system/Resources.h"

namespace {

using enum Property;

constexpr Vec2 kFeet{0, -0.42f};
constexpr Vec2 kBadge{0, -0.58f};
constexpr float kWindUpSeconds = 0.1f;

// A slime keeps its volume: as it gets taller it gets thinner.
Clip Wobble(std::string name, float seconds, const std::vector<Keyframe>& heights) {
    std::vector<Keyframe> widths = heights;
    // A height of 0.82 gives a width of 1.144, and 1.2 gives 0.84.
    for (Keyframe& key : widths) key.value = 1 + (1 - key.value) * 0.8f;
    return Clip(std::move(name), seconds).Track("Body", ScaleY, heights).Track("Body", ScaleX, widths);
}

const AnimatorGraph& SlimeGraph() {
    // Built once, on first use, and shared by the models. `Sell` and `Lose` are left out of the
    // transitions, so a slime that is sold while lifted is not pulled back into `Move`.
    static const AnimatorGraph graph(
        {Clip("Spawn", 0.35f).Track("Body", Scale, {{0, 0.2f}, {1, 1}}, Ease::OutBack).Then("Idle"),
         Wobble("Idle", 1.1f, {{0, 1}, {0.3f, 1.06f}, {0.75f, 0.95f}, {1, 1}}).Loop(),
         Wobble("Attack", 0.32f, {{0, 1}, {0.25f, 0.82f}, {0.55f, 1.15f}, {1, 1}}).Then("Idle"),
         Wobble("Skill", 0.36f, {{0, 1}, {0.22f, 0.78f}, {0.5f, 1.2f}, {1, 1}})
             .Track("Body", Y, {{0.22f, 0}, {0.55f, 0.18f}, {1, 0}})
             .Track("Body", Flash, {{0.2f, 0}, {0.4f, 0.35f}, {1, 0}})
             .Then("Idle"),
         Wobble("Move", 0.8f, {{0, 1.1f}, {0.5f, 1.03f}, {1, 1.1f}})
             .Track("Body", Y, {{0, 0.22f}, {0.5f, 0.34f}, {1, 0.22f}})
             .Track("Body", Rotation, {{0, -5}, {0.5f, 5}, {1, -5}})
             .Loop(),
         Wobble("Land", 0.35f, {{0, 1.1f}, {0.25f, 0.75f}, {0.6f, 1.1f}, {1, 1}}).Then("Idle"),
         Clip("Sell", 0.45f)
             .Track("Body", Y, {{0, 0}, {0.35f, 0.3f}, {1, -0.3f}})
             .Track("Body", Scale, {{0.35f, 1}, {1, 0}}, Ease::In),
         Wobble("Lose", 0.9f, {{0, 1}, {0.2f, 1.12f}, {0.7f, 0.58f}, {1, 0.64f}})},
        {Transition::When("Move", 1, "Move").From({"Spawn", "Idle", "Attack", "Skill", "Land"}),
         Transition::When("Move", 0, "Land").From({"Move"})});
    return graph;
}

void BuildModel(GameObject& object, PSlimeProperty kind, int level) {
    // The tower sets the sorting layer and the dimming on this group, so the model needs one.
    object.Add<SortingGroup>();
    AddSprite(object, "Body", SlimeModelPath(kind, level), kFeet);
    auto& model = object.Add<SlimeObject>();
    model.animator = object.Add<Animator>(SlimeGraph());
    model.delaySkill = kWindUpSeconds;
}

void BuildBadge(GameObject& object, int level) {
    object.Add<SortingGroup>().sortingOrder = 1;
    AddSprite(object, "Stars", StarBadgePath(level), kBadge);
}

}  // namespace

void RegisterSlimeTemplates() {
    using enum PSlimeProperty;
    for (int level = 1; level <= kTopSlimeLevel; ++level) {
        for (const PSlimeProperty kind : {Fire, Ice, Light, HeroFire, HeroIce, HeroLight}) {
            // The builder runs after the loop has moved on, so it takes kind and level by value.
            Resources::Register(SlimeModelPath(kind, level),
                                [=](GameObject& object) { BuildModel(object, kind, level); });
        }
        Resources::Register(StarBadgePath(level), [=](GameObject& object) { BuildBadge(object, level); });
    }
}

void BuildTower(GameObject& object) {
    object.tag = FieldTag::Tower;
    // The tower switches this collider off and on to make itself untouchable, and requires it to
    // be there.
    object.Add<Collider>(Vec3{1.56f, 1.5f, 0.1f});
    object.Add<TowerObject>();
}
