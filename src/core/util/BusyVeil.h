#pragma once

#include "platform/animation/Motion.h"
#include "platform/ui/Kit.h"

// Covers its parent with a spinner and keeps the pointer from it. Unlike the loading popup it lets game time run.
// It starts out hidden.
inline ui::Node BusyVeil(ui::Slot<GameObject> slot) {
    const ui::Node plate = ui::DarkPanel({ui::Spinner(170)}).Padding(44);
    return ui::Solid({0, 0, 0, 0.35f}).Bind(slot).Overlay().BlockInput().Add(plate).Hidden();
}

// Keeps the pointer from its parent without hiding it, while a screen fills and settles. Its child `waiting` dims the
// parent and spins for as long as an answer is awaited; it shows only once the wait outlasts a quick answer, so that
// a screen that fills at once never flashes dark.
inline ui::Node TouchBlock(ui::Slot<GameObject> block, ui::Slot<GameObject> waiting) {
    const ui::Node veil =
        ui::Stack({ui::Solid(Palette::Ink.WithAlpha(0.35f)).Fill(), ui::Spinner()}).Bind(waiting).Overlay();
    Motion::FadeIn(*veil.object, Motion::kQuietSeconds);
    return ui::Stack({veil}).Bind(block).BlockInput().Overlay();
}
