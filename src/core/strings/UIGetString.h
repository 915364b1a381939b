#pragma once

#include <vector>

#include "platform/base/StringId.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"
#include "records/Account.h"

// Writes a string into its object's label or text mesh when the object starts.
class UIGetString : public Component {
public:
    static constexpr StringId kNotSet{-1};

    explicit UIGetString(StringId id = kNotSet) : ID(id) {}
    void OnStart() override;

    StringId ID;
};

struct UIImageTranslate {
    ESystemLanguge language;
    Sprite sptImg;
};

// Puts a picture into its object's image or sprite renderer. Every language shows the English one.
class UIImageTranslation : public Component {
public:
    void OnStart() override { OnTranslate(); }
    void OnTranslate();

    std::vector<UIImageTranslate> uiImageTranslates;
};
