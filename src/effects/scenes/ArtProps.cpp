/*
 * Makes the figures and particle bursts that the art test scene is filled with. A figure is a flat
 * picture on a child that turns to the camera, while the object above it is free to turn, move and
 * collide. The characters share one animator graph, whose clips move the picture and not the
 * object, so an animation does not disturb a position that other components control.
 */
#include "effects/scenes/ArtProps.h"

#include "effects/components/CameraEffects.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/Physics.h"

namespace ArtProps {
namespace {

// Matches the child names that AddFigure gives; if either name changes, the clips lose their
// picture.
constexpr const char* kPicture = "Figure/Picture";

AnimatorGraph CharacterGraph() {
    std::vector<Clip> clips{
        Clip("Idle", 1.4f).Loop().Track(kPicture, Property::ScaleY, {{0, 1}, {0.5f, 1.06f}, {1, 1}}),
        Clip("Run", 0.4f).Loop().Track(kPicture, Property::Y, {{0, 0}, {0.5f, 0.25f}, {1, 0}}),
        Clip("Damage", 0.3f)
            .Track(kPicture, Property::Flash, {{0, 1}, {1, 0}})
            .Track(kPicture, Property::Rotation, {{0, 0}, {0.3f, 14}, {1, 0}})
            .Then("Idle"),
        // The trigger leads here, and the emote's number leads on.
        Clip("Emote", 0.1f).Then("Idle"),
    };
    // PetRun is taken up from Idle alone, so a running character that is hit goes through Damage
    // and Idle, then runs again while the flag is set.
    std::vector transitions{Transition::OnTrigger("Damage", "Damage"), Transition::OnTrigger("EmoteTrigger", "Emote"),
                            Transition::When("PetRun", true, "Run").From({"Idle"})};
    // Five hops of rising height, then the same five with a somersault.
    for (int id = 1; id <= 10; ++id) {
        const std::string name = Format("Emote{0}", id);
        // Ids 1 to 5 rise from 0.35 to 1.75 and 6 starts over: id 7 gives (6 % 5 + 1) * 0.35 =
        // 0.7.
        const auto height = 0.35f * float((id - 1) % 5 + 1);
        clips.push_back(Clip(name, 0.8f)
                            .Track(kPicture, Property::Y, {{0, 0}, {0.5f, height}, {1, 0}})
                            .Track(kPicture, Property::Rotation, {{0, 0}, {1, id > 5 ? 360.f : 0}})
                            .Event(0, "Emote")
                            .Event(1, "EmoteEnd")
                            .Then("Idle"));
        // The number counts only in the Emote clip; one outside 1 to 10 matches nothing there, and
        // the clip falls back to Idle.
        transitions.push_back(Transition::When("EmoteID", id, name).From({"Emote"}));
    }
    return AnimatorGraph(std::move(clips), std::move(transitions));
}

}  // namespace

SpriteRenderer& AddFigure(GameObject& object, Sprite sprite, float scale) {
    object.Add<SortingGroup>();
    GameObject& figure = object.AddChild("Figure");
    figure.localScale = Vec3::All(scale);
    figure.Add<BillboardScript>(figure);
    SpriteRenderer& picture = AddSprite(figure, "Picture", sprite);
    // A billboard shows the camera its far side.
    picture.flipX = true;
    return picture;
}

GameObject& Character(std::string name, Sprite sprite, Vec3 position, float scale) {
    // One graph, built on the first call, serves every character.
    static const AnimatorGraph kGraph = CharacterGraph();
    GameObject& character = GameObject::Create(std::move(name));
    character.tag = kCharacterTag;
    character.localPosition = position;
    AddFigure(character, sprite, scale);
    character.Add<Collider>(Vec3::All(1));
    character.Add<Animator>(kGraph);
    return character;
}

Prefab Burst(std::string particle, Color color) {
    const ParticleSettings settings{.sprite = "Effect/Sprite/" + particle,
                                    .burst = 12,
                                    .life = {0.5f, 0.8f},
                                    .speed = {1.5f, 3.5f},
                                    .angle = {20, 160},
                                    .size = {0.3f, 0.55f},
                                    .spin = {-180, 180},
                                    .gravity = 4,
                                    .colors = {color},
                                    .destroyWhenDone = true};
    // The settings are captured by value, since the prefab outlives this call.
    return {"Fx_" + particle, [settings](GameObject& effect) {
                effect.Add<BillboardRotateScript>();
                effect.Add<ParticleSystem>(settings);
            }};
}

}  // namespace ArtProps
