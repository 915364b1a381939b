/*
 * Builds the shared title pictures as nodes that bring their own motion, so that a scene only has
 * to place and size them.
 */
#include "core/scenes/TitleArt.h"

namespace TitleArt {
namespace {

// The callers pass different durations, 19, 15 and 23 seconds, so the clouds do not drift in step.
ui::Node Cloud(Vec2 place, float width, float seconds) {
    return ui::Image("UI/Title/Cloud").Width(width).At(Anchor::Center, place).With([seconds](GameObject& cloud) {
        Motion::Drift(cloud, 70, seconds);
    });
}

ui::Node Bouncing(Sprite slime, float size) {
    // With the origin at the bottom, the squish keeps the slime's feet on the ground.
    return ui::Icon(slime, size).Origin(Anchor::Bottom).With([](GameObject& object) {
        Motion::Squish(object, 0.8f, 0.07f);
    });
}

}  // namespace

ui::Node Landscape() {
    return ui::Backdrop("UI/Title/Backdrop")
        .Add(Cloud({-720, -340}, 380, 19))
        .Add(Cloud({740, -220}, 300, 15))
        .Add(Cloud({330, -450}, 220, 23));
}

ui::ImageNode Logo() {
    // The intro clip in LogoManager moves this node by its name.
    return ui::Image("UI/Title/Logo").Name("Logo");
}

ui::Node Parade() {
    return ui::Row({
                       Bouncing("UI/Slime/Slime_102_3", 190),
                       Bouncing("UI/Slime/Slime_001_2", 190),
                       Bouncing("UI/Title/Mascot", 270),
                       Bouncing("UI/Slime/Slime_003_2", 190),
                       Bouncing("UI/Slime/Slime_101_3", 190),
                   })
        .Name("Parade")
        .Align(Anchor::Bottom)
        .Gap(0);
}

}  // namespace TitleArt
