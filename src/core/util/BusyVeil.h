#pragma once

#include "platform/ui/Kit.h"

// Covers its parent with a spinner and keeps the pointer from it. Unlike the loading popup it lets game time run.
// It starts out hidden.
inline ui::Node BusyVeil(ui::Slot<GameObject> slot) {
    const ui::Node plate = ui::DarkPanel({ui::Spinner(170)}).Padding(44);
    return ui::Solid({0, 0, 0, 0.35f}).Bind(slot).Overlay().BlockInput().Add(plate).Hidden();
}
