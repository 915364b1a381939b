#pragma once

#include <string>
#include <vector>

#include "platform/ui/Box.h"

// Scales its canvas by the height on screens at least twice as wide as high, and by the width on all others.
class CanvasScaleMatch : public Component {
public:
    void OnStart() override;
};

// Keeps one box the size of another.
class ContentTextSizeSet : public Component {
public:
    void OnFrame() override;

    Ref<Box> content;
    Ref<Box> myRectTransform;
};

// Plays a state of its object's animator at each click on its button.
class UIAnimationController : public Component {
public:
    explicit UIAnimationController(std::string state) : strAnimationName(std::move(state)) {}
    void OnStart() override;

    std::string strAnimationName;
};

// Lays the boxes out at once whenever its object is enabled.
class ReflashLayOut : public Component {
public:
    void OnEnable() override;

    std::vector<Ref<Box>> transReflashs;
};
