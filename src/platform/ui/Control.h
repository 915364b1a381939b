#pragma once

#include <string>

#include "platform/base/Subject.h"
#include "platform/ui/Box.h"

// A UI object that answers the pointer. Points are screen points. An object has at most one control.
class Control : public Component {
public:
    Control() { Box::Of(Host()).blocksInput = true; }

    bool IsInteractable() const { return interactable_; }
    // A control that is not interactable is dimmed, and still keeps the pointer from what lies behind.
    virtual void SetInteractable(bool interactable);

    virtual void OnPress(Vec2 /*point*/) {}
    // `inside` is false when the pointer has left the control or a drag has taken over.
    virtual void OnRelease(bool /*inside*/) {}
    virtual bool TakesDrag(Vec2 /*travel*/) const { return false; }
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*delta*/) {}
    // Returns whether it used the turn of the wheel.
    virtual bool OnWheel(float /*notches*/) { return false; }

    // Carries the `sound` of every control that is tapped, for the game to play.
    static Subject<std::string>& OnSound();

    // Empty for silence.
    std::string sound = "Click";

protected:
    bool interactable_ = true;
};

// A control that squashes under the pointer and acts on release.
class Pressable : public Control {
public:
    void OnPress(Vec2 point) override;
    void OnRelease(bool inside) override;
    void OnDisable() override;

    bool squashes = true;

protected:
    virtual void OnTap() = 0;

private:
    void SquashTo(float scale, float seconds, Ease ease);

    Task squash_;
    float squashScale_ = 1;
};
