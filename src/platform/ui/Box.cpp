/*
 * Ties boxes and graphics to their objects, marks layouts as stale and converts between box,
 * parent and screen space. Edits only set marks; frames change when the canvas lays out, so
 * conversions use the last layout.
 */
#include "platform/ui/Box.h"

#include "platform/ui/BoxLayout.h"
#include "platform/ui/Canvas.h"

Graphic::Graphic() {
    Box& box = Box::Of(Host());
    box.graphic_ = this;
    box.Invalidate();
}

Graphic::~Graphic() {
    // The box may have gone first, so it is looked up here and not added as Box::Of would.
    if (Box* box = Host().GetBox()) box->graphic_ = nullptr;
}

Box::Box() {
    Host().box_ = this;
    Host().InvalidateParentLayout();
}

Box::~Box() {
    Host().box_ = nullptr;
}

Box& Box::Of(GameObject& object) {
    return object.GetBox() ? *object.GetBox() : object.Add<Box>();
}

BoxStyle& Box::Edit() {
    Invalidate();
    return style_;
}

void Box::Invalidate() {
    // Ancestors are marked too, because BoxLayout::Arrange does not descend through a box that is
    // neither marked nor resized.
    for (const GameObject* object = &Host(); object && object->GetBox(); object = object->Parent()) {
        object->GetBox()->needsLayout_ = true;
        object->GetBox()->measured_.reset();
    }
}

void Box::LayOutNow() {
    if (Canvas* canvas = Host().GetInParents<Canvas>()) canvas->LayOut();
}

int Box::LayoutCount() {
    return BoxLayout::arrangedBoxes;
}

Affine Box::ToParent() const {
    const GameObject& object = Host();
    const Vec2 center = frame_.size * transformOrigin;
    // The rotation is meant for a world with y upwards.
    const Vec3 x = object.localRotation * Vec3{object.localScale.x, 0, 0};
    const Vec3 y = object.localRotation * Vec3{0, object.localScale.y, 0};
    // Negating the mixed terms flips y: a quarter turn takes x to (0, 1), which becomes (0, -1),
    // upwards on screen.
    const Affine pose{{x.x, -x.y}, {-y.x, y.y}, frame_.origin + center + object.localPosition.XY()};
    return pose * Affine::Translation(-center);
}

Affine Box::ToScreen() const {
    const GameObject* parent = Host().Parent();
    if (parent && parent->GetBox()) return parent->GetBox()->ToScreen() * ToParent();
    const Canvas* canvas = Host().Get<Canvas>();
    const float scale = canvas ? canvas->Scale() : 1;
    return Affine::Scaling({scale, scale}) * ToParent();
}

void Box::CenterOnScreenPoint(Vec2 point) {
    const GameObject* parent = Host().Parent();
    if (!parent || !parent->GetBox()) return;
    LayOutNow();
    // Needs the fresh layout, as both the parent's transform and the frame come from it.
    Host().localPosition = Vec3::From(parent->GetBox()->ToScreen().Inverse() * point - frame_.Center());
}
