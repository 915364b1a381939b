/*
 * Assembles an animated backdrop out of pictures, empty carrier points and looping clips. Prop
 * places a picture, Carrier groups props around a point, and Looping or a Motion helper sets one
 * of them moving. Where two motions must combine, one goes on the prop and the other on its
 * carrier, so that they do not drive the same object. MakeVillage lists the whole scene with its
 * places and speeds. Negative y points upwards.
 */
#include "lobby/hub/Village.h"

#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/ui/Kit.h"

namespace {

// Far enough from the centre to be out of sight on the widest screens.
constexpr float kOffScreen = 1500;

// Puts the picture's own pivot on a place, which is measured from the centre of the village.
ui::Node Prop(Sprite sprite, Vec2 place, float scale = 1) {
    // The size is scaled here, which leaves the object's own scale free for clips that animate it.
    const Vec2 size = sprite.Size() * scale;
    return ui::Image(sprite)
        .Size(size.x, size.y)
        .At(Anchor::Center, place)
        .Pivot(sprite.Pivot())
        .Origin(sprite.Pivot());
}

// A point that carries props, so that its motion adds to theirs.
ui::Node Carrier(Vec2 place, const ui::Nodes& props) {
    // With no size of its own, the carrier's centre is the place itself, and props at {0, 0} sit
    // exactly there.
    return ui::Stack(props).Size(0).At(Anchor::Center, place);
}

// The phase is the share of the loop already played at the start, so copies of one clip can run
// out of step.
ui::Node Looping(const ui::Node& node, Clip clip, float phase = 0) {
    Animator& animator = node.object->Add<Animator>(AnimatorGraph({clip.Loop()}));
    animator.realTime = true;
    animator.Play(clip.name, phase);
    return node;
}

ui::Node Crossing(const ui::Node& node, float seconds, float phase) {
    // The loop jumps from the right end back to the left, which goes unseen because both ends are
    // off screen. The way is 3000 long, so a crossing of 26 seconds covers about 115 units a
    // second.
    const std::vector<Keyframe> way{{0, -kOffScreen}, {1, kOffScreen}};
    return Looping(node, Clip("Cross", seconds).Track("", Property::X, way, Ease::Linear), phase);
}

ui::Node Cloud(float y, float scale, float seconds, float phase) {
    return Crossing(Prop("UI/Title/Cloud", {0, y}, scale), seconds, phase);
}

ui::Node Flock(float y) {
    const auto bird = [](Vec2 place, float scale) {
        return Prop("Lobby/Bird", place, scale).With([](GameObject& object) { Motion::Squish(object, 0.4f, 0.12f); });
    };
    const ui::Node flock = Carrier({}, {bird({0, 0}, 0.6f), bird({-80, -34}, 0.48f), bird({-104, 30}, 0.44f)});
    // The inner carrier bobs while the outer one crosses, and each bird squishes by itself.
    Motion::Bob(*flock.object, 18, 2.6f);
    return Crossing(Carrier({0, y}, {flock}), 26, 0.3f);
}

ui::Node Balloon(Vec2 place) {
    const ui::Node balloon = Prop("Lobby/Balloon", {}, 0.5f);
    Motion::Bob(*balloon.object, 16, 5);
    return Carrier(place, {balloon}).With([](GameObject& object) { Motion::Drift(object, 50, 31); });
}

ui::Node Smoke(Vec2 chimney) {
    // A puff is fully transparent at both ends of the clip, which hides its jump back to the
    // chimney.
    const Clip rise = Clip("Rise", 3.6f)
                          .Track("", Property::Y, {{0, 0}, {1, -140}}, Ease::Linear)
                          .Track("", Property::X, {{0, 0}, {1, 46}}, Ease::In)
                          .Track("", Property::Scale, {{0, 0.3f}, {1, 1}}, Ease::Out)
                          .Track("", Property::Alpha, {{0, 0}, {0.15f, 0.9f}, {1, 0}});
    ui::Nodes puffs;
    // Phases a third apart let a new puff start about every 1.2 seconds of the 3.6.
    for (const float phase : {0.f, 0.33f, 0.67f}) puffs.push_back(Looping(Prop("Lobby/Smoke", {}), rise, phase));
    return Carrier(chimney, puffs);
}

ui::Node Flag(std::string_view color, Vec2 foot) {
    // The cloth hangs 168 above the foot, where the pole stands.
    const ui::Node cloth = Prop(Format("Lobby/Flag{0}", color), {0, -168});
    Motion::Squish(*cloth.object, 1.1f, 0.08f);
    return Carrier(foot, {cloth, Prop("Lobby/FlagPole", {})});
}

ui::Node Butterfly(std::string_view color, Vec2 place, float seconds) {
    const ui::Node wings = Looping(Prop(Format("Lobby/Butterfly{0}", color), {}, 0.55f),
                                   Clip("Flap", 0.28f).Track("", Property::ScaleX, {{0, 1}, {0.5f, 0.3f}, {1, 1}}));
    // The first and last keys agree on both axes, so the path closes without a jump.
    return Looping(Carrier(place, {wings}),
                   Clip("Wander", seconds)
                       .Track("", Property::X, {{0, -110}, {0.5f, 110}, {1, -110}})
                       .Track("", Property::Y, {{0, 0}, {0.2f, -50}, {0.45f, 20}, {0.7f, -30}, {1, 0}}));
}

// Crouches, hops and lands, while it strolls to and fro.
ui::Node Villager(std::string_view color, Vec2 place, float scale, float secondsPerHop) {
    // The body is in the air from 0.5 to 0.86 of the clip; the scale tracks crouch just before and
    // squash just after. At 1.9 seconds per hop that is from 0.95 to about 1.63 seconds. The
    // height follows the scale, so a villager of 0.72 rises about 40 units.
    const Clip hop =
        Clip("Hop", secondsPerHop)
            .Track("", Property::Y, {{0.5f, 0}, {0.68f, -56 * scale}, {0.86f, 0}})
            .Track("", Property::ScaleY, {{0, 1}, {0.3f, 1.03f}, {0.48f, 0.82f}, {0.6f, 1.14f}, {0.88f, 0.86f}, {1, 1}})
            .Track("", Property::ScaleX, {{0, 1}, {0.48f, 1.14f}, {0.6f, 0.9f}, {0.88f, 1.12f}, {1, 1}});
    const ui::Node body = Looping(Prop(Format("Lobby/Villager{0}", color), {}, scale), hop);
    // The shadow is a sibling of the body, so it stays on the ground during a hop but drifts along
    // with it.
    return Carrier(place, {Prop("Arena/Shadow", {}, scale * 0.7f), body}).With([=](GameObject& object) {
        Motion::Drift(object, 45, secondsPerHop * 8);
    });
}

}  // namespace

ui::Node MakeVillage() {
    // Props are added in this order, clouds first and butterflies last, so the list also settles
    // which one lies over another.
    const ui::Nodes props{
        Cloud(-400, 0.9f, 170, 0.28f),
        Cloud(-300, 0.6f, 230, 0.62f),
        Cloud(-470, 0.7f, 200, 0.85f),
        Cloud(-340, 0.5f, 260, 0.05f),
        Balloon({-450, -290}),
        Flock(-230),
        Prop("Lobby/WindmillBlades", {-680, -180}).With([](GameObject& blades) { Motion::Spin(blades, 14); }),
        Smoke({-247, -70}),
        Smoke({768, -60}),
        Flag("Red", {-470, 205}),
        Villager("Green", {-330, 270}, 0.72f, 1.9f),
        Villager("Pink", {-110, 280}, 0.74f, 1.55f),
        Villager("Blue", {-440, 350}, 0.86f, 1.7f),
        Villager("Red", {-270, 450}, 0.95f, 1.35f),
        Villager("Yellow", {-50, 440}, 1, 2.1f),
        Butterfly("Yellow", {-700, 230}, 9),
        Butterfly("Blue", {-60, 120}, 11),
        Butterfly("Red", {700, 60}, 8),
    };
    const ui::Node village = ui::Backdrop("Lobby/Backdrop").Name("Village");
    for (const ui::Node& prop : props) village.Add(prop);
    return village;
}
