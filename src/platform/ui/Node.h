#pragma once

#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Theme.h"

// A member that a layout binds to a widget; the widget's object gets the member's name, which is how journeys find it.
template <class T>
struct Bound : Ref<T> {
    explicit Bound(const char* memberName) : name(memberName) {}
    using Ref<T>::operator=;

    const char* name;
};

// Declares such a member: `WIDGET(Button, btYes);`. The type is a component or `GameObject`.
#define WIDGET(Type, member)                                              \
    Bound<Type> member { /* NOLINT(bugprone-macro-parentheses): a type */ \
        #member                                                           \
    }

namespace ui {

// Where a kit function stores the widget it makes: a `Bound` member, or a plain `Ref`, which leaves the name alone.
template <class T>
struct Slot {
    Slot(Bound<T>& member) : ref(member), name(member.name) {}
    Slot(Ref<T>& member) : ref(member) {}

    Ref<T>& ref;
    const char* name = nullptr;
};

struct NodeBase {
    GameObject* object;

    BoxStyle& Style() const { return Box::Of(*object).Edit(); }
    void SetBackground(Sprite sprite) const;
};

// A UI object while its layout is being declared. Every modifier returns the node, so that they chain.
template <class Self>
struct Modifiers : NodeBase {
    Self Name(std::string name) const { return Set(object->name, std::move(name)); }
    // Binds the node's component of the member's type, or the object itself.
    template <class T>
    Self Bind(Ref<T>& member) const {
        if constexpr (std::same_as<T, GameObject>) {
            member = object;
        } else {
            member = object->Require<T>();
        }
        return Chain();
    }
    template <class T>
    Self Bind(Bound<T>& member) const {
        return Name(member.name).Bind(static_cast<Ref<T>&>(member));
    }
    template <class T>
    Self Bind(Slot<T> slot) const {
        return (slot.name ? Name(slot.name) : Chain()).Bind(slot.ref);
    }
    // Hands the object to a function, for instance to add a component or a `Motion`.
    Self With(const Template& extend) const {
        extend(*object);
        return Chain();
    }
    Self Hidden() const {
        object->SetActive(false);
        return Chain();
    }
    // Adds a child; usually one placed with `At`, such as a badge.
    Self Add(const NodeBase& child) const {
        child.object->SetParent(object);
        return Chain();
    }
    // Adds the node to a layout that already stands.
    Self Into(GameObject& parent) const {
        object->SetParent(&parent);
        return Chain();
    }

    Self Size(float width, float height) const { return Set(Style().size, Vec2{width, height}); }
    Self Size(float side) const { return Size(side, side); }
    Self Width(float width) const { return Set(Style().size.x, width); }
    Self Height(float height) const { return Set(Style().size.y, height); }
    Self MinSize(float width, float height = 0) const { return Set(Style().minSize, Vec2{width, height}); }
    Self MaxWidth(float width) const { return Set(Style().maxSize.x, width); }
    // Takes this share of the room left along the row or column.
    Self Grow(float share = 1) const { return Set(Style().grow, share); }
    Self FillX() const { return Set(Style().fills[0], true).Width(kAuto); }
    Self FillY() const { return Set(Style().fills[1], true).Height(kAuto); }
    Self Fill() const { return FillX().FillY(); }
    Self Margin(float left, float top, float right, float bottom) const {
        return Set(Style().margin, Insets{left, top, right, bottom});
    }
    Self Margin(float all) const { return Margin(all, all, all, all); }

    // Takes the node out of the flow and pins it to a point of its parent, moved by the offset (y downwards).
    Self At(Vec2 anchor, Vec2 offset = {}) const {
        return Set(Style().floating, true).AlignSelf(anchor).Offset(offset);
    }
    // The point of the node that `At` pins; by default the same as the anchor, which keeps it inside its parent.
    Self Pivot(Vec2 pivot) const { return Set(Style().pivot, pivot); }
    // Lies over the whole parent without taking room in it.
    Self Overlay() const { return At(Anchor::Center).Fill(); }
    // Where the node sits in a stack, or across a row or column.
    Self AlignSelf(Vec2 anchor) const { return Set(Style().anchor, anchor); }
    Self Offset(Vec2 offset) const { return Set(Style().offset, offset); }

    Self Padding(float left, float top, float right, float bottom) const {
        return Set(Style().padding, Insets{left, top, right, bottom});
    }
    Self Padding(float x, float y) const { return Padding(x, y, x, y); }
    Self Padding(float all) const { return Padding(all, all); }
    Self Gap(float gap) const { return Set(Style().spacing, Vec2{gap, gap}); }
    // Where the children sit when there is room to spare; centred by default.
    Self Align(Vec2 anchor) const { return Set(Style().align, anchor); }

    // A sprite stretched behind the children.
    Self Background(Sprite sprite) const {
        SetBackground(sprite);
        return Chain();
    }
    Self Tint(Color color) const { return Set(Box::Of(*object).tint, color); }
    Self Clip() const { return Set(Box::Of(*object).clipsChildren, true); }
    Self BlockInput(bool blocks = true) const { return Set(Box::Of(*object).blocksInput, blocks); }
    // The point that the node scales and turns about.
    Self Origin(Vec2 point) const { return Set(Box::Of(*object).transformOrigin, point); }
    Self Rotate(float degrees) const { return Set(object->localRotation, Quat::Roll(degrees)); }

protected:
    Self Chain() const { return static_cast<const Self&>(*this); }
    template <class Field, class Value>
    Self Set(Field& field, Value value) const {
        field = std::move(value);
        return Chain();
    }
};

struct Node : Modifiers<Node> {
    Node(const NodeBase& node) : Modifiers{node} {}
};
using Nodes = std::vector<Node>;

struct LabelNode : Modifiers<LabelNode> {
    LabelNode FontSize(float size) const { return Set(Get().EditStyle().size, size); }
    LabelNode Color(::Color color) const {
        Get().SetColor(color);
        return *this;
    }
    // Smaller and paler, for what is said in passing.
    LabelNode Muted() const { return Color(Palette::Muted).FontSize(28); }
    LabelNode Wrap() const {
        Get().SetWraps(true);
        return *this;
    }
    LabelNode Left() const { return Set(Get().EditStyle().align, 0); }
    LabelNode Right() const { return Set(Get().EditStyle().align, 1); }
    LabelNode Top() const { return Set(Get().verticalAlign, 0); }

    ::Label& Get() const { return object->Require<::Label>(); }
};

struct ImageNode : Modifiers<ImageNode> {
    ImageNode Color(::Color color) const { return Set(Get().color, color); }
    ImageNode Stretch() const { return Set(Get().fit, ::Image::Fit::Stretch); }
    ImageNode Flip() const { return Set(Get().flipX, true); }
    ImageNode Filled(FillMode mode, float amount = 1) const { return Set(Get().fill, SpriteFill{amount, mode}); }

    ::Image& Get() const { return object->Require<::Image>(); }
};

struct ButtonNode : Modifiers<ButtonNode> {
    template <class Owner, class Handler>
    ButtonNode OnClick(Owner* owner, Handler handler) const {
        Get().onClick.Subscribe(owner, std::move(handler));
        return *this;
    }
    ButtonNode Tone(::Tone tone) const;
    // The grey button that declines or goes back.
    ButtonNode Muted() const { return Tone(::Tone::Muted).Sound("BackClick"); }
    // Fits into a list row or a toolbar.
    ButtonNode Small() const;
    // Puts an icon before the caption.
    ButtonNode Icon(Sprite sprite, float size = 56) const;
    ButtonNode Caption(Slot<::Label> slot) const;
    ButtonNode FontSize(float size) const { return Set(Get().caption->EditStyle().size, size); }
    ButtonNode Sound(std::string name) const { return Set(Get().sound, std::move(name)); }
    // No squash when pressed.
    ButtonNode Still() const { return Set(Get().squashes, false); }

    ::Button& Get() const { return object->Require<::Button>(); }
};

// A toggle, slider, dropdown or input field.
template <class T>
struct ValueNode : Modifiers<ValueNode<T>> {
    template <class Owner, class Handler>
    ValueNode OnChange(Owner* owner, Handler handler) const {
        Get().onValueChanged.Subscribe(owner, std::move(handler));
        return *this;
    }

    T& Get() const { return this->object->template Require<T>(); }
};

struct DialogNode : Modifiers<DialogNode> {
    // Adds the round close button, named "btClose" unless a member is bound to it.
    template <class Owner, class Handler>
    DialogNode OnClose(Owner* owner, Handler handler) const {
        AddCloseButton().OnClick(owner, std::move(handler));
        return *this;
    }
    template <class Owner, class Handler>
    DialogNode OnClose(Slot<::Button> slot, Owner* owner, Handler handler) const {
        AddCloseButton().Bind(slot).OnClick(owner, std::move(handler));
        return *this;
    }
    // The size of a screen that needs all the room there is.
    DialogNode Large() const { return Size(1760, 940); }
    DialogNode Tone(::Tone tone) const;

private:
    ButtonNode AddCloseButton() const;
};

}  // namespace ui
