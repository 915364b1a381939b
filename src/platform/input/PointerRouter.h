#pragma once

#include "platform/ui/Control.h"

// Hands the pointer to the UI control under it or, where there is no UI, to the collider under it.
class PointerRouter {
public:
    void RunFrame();

private:
    void Press(Vec2 point);
    void Drag(Vec2 point);
    void Release(Vec2 point);

    Ref<Control> pressed_;
    Ref<Control> dragged_;
    Ref<GameObject> held_;
    Vec2 pressPoint_;
    Vec2 lastPoint_;
};
