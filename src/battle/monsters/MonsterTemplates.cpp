/*
 * Builds the models of monsters and bosses in code and registers each builder under its resource
 * path. RegisterMonsterTemplates picks the builder, BuildModel assembles what walkers and bosses
 * share, and the bat and some bosses add parts of their own. The clips find parts by name, so
 * "Body", "Ice", "Aura" and "Wing" have to be the same in the tracks and in the builders.
 * BuildMonster is separate: it prepares the object that carries the MonsterObject logic and gives
 * it no model.
 */
#include "battle/monsters/MonsterTemplates.h"

#include "battle/field/FieldEffects.h"
#include "battle/field/FieldMap.h"
#include "battle/monsters/BlackBoss.h"
#include "battle/monsters/MonsterObject.h"
#include "core/util/AnimationEnd.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Physics.h"
#include "platform/system/Resources.h"

namespace {

using enum Property;

constexpr int kMonsterModels = 12;
constexpr int kBat = 2;
// How long a monster stays after its death has been settled; BuildMonster passes it on as
// delayDieAnim.
constexpr float kLingerSeconds = 0.2f;

// Hops along, leaning by so many degrees.
Clip Gait(std::string name, float seconds, float lean) {
    // One cycle holds two hops, squashed to 0.94 on the ground and stretched to 1.04 at the top.
    // The body sways 4 degrees either side of the lean, so "Up" with -4 swings between -8 and 0.
    // First and last keys match, which keeps the loop free of a jump.
    return Clip(std::move(name), seconds)
        .Loop()
        .Track("Body", Y, {{0, 0}, {0.25f, 0.09f}, {0.5f, 0}, {0.75f, 0.09f}, {1, 0}})
        .Track("Body", ScaleY, {{0, 0.94f}, {0.25f, 1.04f}, {0.5f, 0.94f}, {0.75f, 1.04f}, {1, 0.94f}})
        .Track("Body", Rotation, {{0, lean - 4}, {0.5f, lean + 4}, {1, lean - 4}});
}

// "Win" must end within the shortest pause between rounds, since the round decides how many lives a survivor takes.
AnimatorGraph MonsterGraph(float stride, Clip skill) {
    // The clip passed as skill has to be named "Skill", since the transitions refer to it by that
    // name. "Up" and "Down" lead back through "Walk", so turning from one to the other passes
    // through it. A thaw also goes to "Walk", from where a skill whose isSkill is still 1 starts
    // again. "Die" and "Win" take part in no transition: MonsterObject plays them directly, and
    // both report their end through AnimationEnd.
    return AnimatorGraph(
        {Gait("Walk", stride, 0), Gait("Up", stride, -4), Gait("Down", stride, 4), std::move(skill),
         Clip("Freeze", 0.15f).Track("Ice", Active, {{0, 1}}).Track("Ice", ScaleY, {{0, 0.4f}, {1, 1}}, Ease::OutBack),
         Clip("Die", 0.35f)
             .Track("Body", Flash, {{0, 1}, {1, 0.4f}})
             .Track("Body", Scale, {{0, 1}, {0.3f, 1.2f}, {1, 0}})
             .Event(1, AnimationEnd::kEvent),
         Clip("Win", 0.55f)
             .Track("Body", Y, {{0, 0}, {0.25f, 0.4f}, {0.5f, 0}, {1, 0.8f}})
             .Track("Body", Alpha, {{0.7f, 1}, {1, 0}})
             .Event(1, AnimationEnd::kEvent)},
        {Transition::When("Freeze", 1, "Freeze").From({"Walk", "Up", "Down", "Skill"}),
         Transition::When("Freeze", 0, "Walk").From({"Freeze"}),
         Transition::When("isSkill", 1, "Skill").From({"Walk", "Up", "Down"}),
         Transition::When("isSkill", 0, "Walk").From({"Skill"}), Transition::When("Up", 1, "Up").From({"Walk"}),
         Transition::When("Up", 0, "Walk").From({"Up"}), Transition::When("Down", 1, "Down").From({"Walk"}),
         Transition::When("Down", 0, "Walk").From({"Down"})});
}

Clip ShieldSkill() {
    return Gait("Skill", 1.6f, 0).Track("Aura", Active, {{0, 1}}).Track("Aura", Scale, {{0, 1}, {0.5f, 1.05f}, {1, 1}});
}

// Does not loop: the body rises, hovers and lands once, and the end event at 1 tells BlackBoss
// that the skill is over.
Clip SummonSkill() {
    Clip clip = Clip("Skill", 1.8f)
                    .Track("Aura", Active, {{0, 1}})
                    .Track("Aura", Scale, {{0, 0.3f}, {0.15f, 1.1f}, {0.85f, 1.1f}, {1, 0.3f}})
                    .Track("Body", Y, {{0, 0}, {0.2f, 0.35f}, {0.8f, 0.35f}, {1, 0}})
                    .Track("Body", Flash, {{0, 0}, {0.5f, 0.3f}, {1, 0}});
    // Times are fractions of the clip: the first summon comes at 0.1, or 0.18 seconds in, and the
    // fifth at 0.86. A sixth would fall at 1.05, past the end, so raising kSummons beyond five
    // needs a smaller step.
    for (int i = 0; i < BlackBoss::kSummons; ++i) clip.Event(0.1f + 0.19f * float(i), BlackBoss::SummonEvent(i));
    return clip.Event(1, BlackBoss::kEndEvent);
}

// The part stays inactive until a clip with an Active track for its name switches it on.
GameObject& AddHidden(GameObject& model, const char* name, Sprite sprite, Vec2 place, int order) {
    GameObject& part = AddSprite(model, name, sprite, place, order).Host();
    part.SetActive(false);
    return part;
}

// Returns the body, which fades as a whole with whatever is added to it.
GameObject& BuildModel(GameObject& model, Sprite picture, const AnimatorGraph& graph, float iceScale) {
    model.Add<SortingGroup>();
    GameObject& body = AddSprite(model, "Body", picture, kMonsterFeet).Host();
    body.Add<SortingGroup>().sortsByHeight = false;
    AddHidden(model, "Ice", "InGamePrefab/Effect/Freeze", kMonsterFeet, 1).localScale = Vec3::All(iceScale);
    model.Add<Animator>(graph);
    model.Add<AnimationEnd>();
    return body;
}

GameObject& BuildWalker(GameObject& model, Sprite picture) {
    // Built on the first call and reused for later walkers. They have no skill of their own, so
    // the "Skill" clip is simply the walking gait again.
    static const AnimatorGraph kGraph = MonsterGraph(0.7f, Gait("Skill", 0.7f, 0));
    return BuildModel(model, picture, kGraph, 1);
}

void BuildBat(GameObject& model) {
    // The wings have their own animator, so they keep flapping whichever clip the body plays.
    static const AnimatorGraph kFlap(
        {Clip("Flap", 0.3f).Loop().Track("Wing", Rotation, {{0, -25}, {0.5f, 30}, {1, -25}})});
    GameObject& body = BuildWalker(model, MonsterModelPath(kBat) + "_Body");
    for (const float side : {-1.f, 1.f}) {
        GameObject& shoulder = body.AddChild("Shoulder", {0.21f * side, 0.56f, 0});
        // A scale of -1 mirrors the left shoulder, so one wing picture and one clip serve both
        // sides with opposite strokes.
        shoulder.localScale.x = side;
        AddSprite(shoulder, "Wing", MonsterModelPath(kBat) + "_Wing", {}, -1);
        shoulder.Add<Animator>(kFlap);
    }
}

void BuildBoss(GameObject& model, PBossProperty kind) {
    // The summoning clip sends events meant for BlackBoss, so the clip and the component are
    // chosen by the same flag.
    const bool summons = kind == PBossProperty::Black;
    BuildModel(model, BossModelPath(kind), MonsterGraph(1.1f, summons ? SummonSkill() : ShieldSkill()),
               kBossEffectScale);
    if (summons) {
        AddHidden(model, "Aura", "InGamePrefab/Effect/SummonCircle", kMonsterFeet, -1);
        model.Add<BlackBoss>();
    } else if (kind == PBossProperty::Shield) {
        AddHidden(model, "Aura", "InGamePrefab/Effect/Shield", kMonsterFeet + Vec2{0, 0.95f}, 2);
    }
}

}  // namespace

void RegisterMonsterTemplates() {
    for (int number = 1; number <= kMonsterModels; ++number) {
        const std::string path = MonsterModelPath(number);
        // The lambda copies the path because it runs when the model is built, after this loop has
        // ended. The bat has its own builder, since its picture is split into body and wing.
        Resources::Register(
            path, number == kBat ? Template(BuildBat) : [=](GameObject& model) { BuildWalker(model, path); });
    }
    Resources::Register(MonsterModelPath(kSummonedModel),
                        [](GameObject& model) { BuildWalker(model, "InGamePrefab/Monster/Shade"); });
    using enum PBossProperty;
    for (const PBossProperty kind : {Fire, Ice, Light, Shield, Black}) {
        Resources::Register(BossModelPath(kind), [=](GameObject& model) { BuildBoss(model, kind); });
    }
}

void BuildMonster(GameObject& object) {
    object.tag = FieldTag::Monster;
    object.Add<Collider>(Collider::Sphere{0.1f});
    object.Add<MonsterObject>().delayDieAnim = kLingerSeconds;
}
