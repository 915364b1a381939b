/*
 * Builds the world model of a slime and its animations. Build hangs a rig with one anchor for each
 * part under the object and starts the animator; SetSlimeParts then finds the anchors by name and
 * puts the pictures on them, so it needs Build first. All models share one animator graph, whose
 * clips reach the rig and anchors by path.
 */
#include "economy/slime/NFTSlimeBase.h"

#include "battle/slimes/SlimeObject.h"
#include "economy/slime/SlimeLook.h"
#include "platform/animation/Animator.h"
#include "platform/base/Random.h"
#include "platform/graphics/SpriteRenderer.h"

namespace {

constexpr const char* kRig = "Rig";

// The clips spell out Rig/objHead and Rig/objAcc, so a change to this prefix or to kRig has to be
// made there too.
std::string AnchorName(SlimePart part) {
    return "obj" + EnumName(part);
}

// These feet are pedestals, which only the screen picture shows.
bool HasFootModel(int foot) {
    return (foot < 9200 || foot > 9203) && (foot < 8003 || foot > 8005);
}

// Widens the slime as it flattens, so that it seems to keep its volume.
Clip Squashed(Clip clip, std::vector<Keyframe> heights) {
    // Heights go to ScaleY before the loop turns them into widths in place: a height of 0.84
    // becomes a width of 1 + 0.16 * 0.7 = 1.112, and 1.1 becomes 0.93.
    clip.Track(kRig, Property::ScaleY, heights);
    for (Keyframe& key : heights) key.value = 1 + (1 - key.value) * 0.7f;
    return clip.Track(kRig, Property::ScaleX, std::move(heights));
}

// Key times are fractions of the clip. Attack lasts 2 * 0.2 = 0.4 seconds and lunges furthest at
// 0.5, which is 0.2 seconds in, the moment of the shot; its length has to follow kShotDelay.
const AnimatorGraph& Graph() {
    // Skill may break into any of these. Attack does not cut Skill short, and Hit cuts short
    // neither Attack nor Skill; no trigger leads out of Die, Win or Lose.
    const std::vector<std::string> fighting{"Idle", "Attack", "Skill", "Hit"};
    static const AnimatorGraph graph(
        {
            Squashed(Clip("Idle", 1.3f).Loop(), {{0, 1}, {0.5f, 0.94f}, {1, 1}})
                .Track("Rig/objHead", Property::Y, {{0, 0}, {0.6f, -0.025f}, {1, 0}})
                .Track("Rig/objAcc", Property::Rotation, {{0, 0}, {0.5f, 2.5f}, {1, 0}}),
            Squashed(Clip("Attack", 2 * NFTSlimeBase::kShotDelay).Then("Idle"),
                     {{0, 1}, {0.3f, 0.84f}, {0.5f, 1.1f}, {1, 1}})
                .Track(kRig, Property::X, {{0, 0}, {0.3f, 0.16f}, {0.5f, -0.42f}, {1, 0}})
                .Track(kRig, Property::Rotation, {{0, 0}, {0.3f, -7}, {0.5f, 11}, {1, 0}}),
            Squashed(Clip("Skill", 0.9f).Then("Idle"), {{0, 1}, {0.25f, 0.74f}, {0.5f, 1.18f}, {0.8f, 0.88f}, {1, 1}})
                .Track(kRig, Property::Y, {{0, 0}, {0.25f, 0}, {0.55f, 0.75f}, {0.8f, 0}})
                .Track(kRig, Property::Flash, {{0, 0}, {0.5f, 0.55f}, {0.8f, 0}}),
            Squashed(Clip("Hit", 0.28f).Then("Idle"), {{0, 1}, {0.25f, 0.86f}, {1, 1}})
                .Track(kRig, Property::X, {{0, 0}, {0.25f, 0.2f}, {1, 0}})
                .Track(kRig, Property::Flash, {{0, 0.9f}, {1, 0}}),
            Squashed(Clip("Die", 0.7f), {{0, 1}, {0.25f, 1.16f}, {0.7f, 0.42f}, {1, 0.5f}})
                .Track("", Property::Alpha, {{0, 1}, {0.4f, 1}, {1, 0.55f}}),
            Squashed(Clip("Win", 0.65f).Loop(), {{0, 0.85f}, {0.3f, 1.12f}, {0.8f, 1.02f}, {1, 0.85f}})
                .Track(kRig, Property::Y, {{0, 0}, {0.5f, 0.7f}, {0.95f, 0}}),
            Squashed(Clip("Lose", 1.8f).Loop(), {{0, 0.8f}, {0.5f, 0.74f}, {1, 0.8f}})
                .Track(kRig, Property::Rotation, {{0, -3}, {0.5f, 3}, {1, -3}}),
        },
        {
            Transition::When("Die", true, "Die"),
            Transition::When("Win", true, "Win"),
            Transition::When("Lose", true, "Lose"),
            Transition::OnTrigger("Skill", "Skill").From(fighting),
            Transition::OnTrigger("Attack", "Attack").From({"Idle", "Attack", "Hit"}),
            Transition::OnTrigger("Hit", "Hit").From({"Idle", "Hit"}),
        });
    return graph;
}

}  // namespace

void NFTSlimeBase::Build(GameObject& object) {
    object.Add<NFTSlimeBase>();
    object.Add<SortingGroup>();
    object.Add<SlimeObject>().delaySkill = kShotDelay;
    GameObject& rig = object.AddChild(kRig);
    for (const SlimePart part : SlimeLook::kParts) rig.AddChild(AnchorName(part));
    // Slimes that stand together breathe out of step.
    object.Add<Animator>(Graph()).Play("Idle", Random::Range(0.f, 1.f));
}

// Pictures are only added, none removed, so a second call would put new ones beside the old.
void NFTSlimeBase::SetSlimeParts(const NFTParts& parts) {
    for (const SlimePart part : SlimeLook::kParts) {
        const Sprite sprite = SlimeLook::PartSprite(part, parts);
        if (!sprite || (part == SlimePart::Foot && !HasFootModel(parts.foot))) continue;
        GameObject& anchor = *Host().FindChild(kRig)->FindChild(AnchorName(part));
        AddSprite(anchor, EnumName(part), sprite, {}, int(part)).flipX = true;
    }
}
