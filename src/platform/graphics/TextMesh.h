#pragma once

#include <string>

#include "platform/graphics/Renderer.h"
#include "platform/text/TextLayout.h"

// A text in the world, centred on its object, such as a damage number. `color` tints all of it, outline included.
class TextMesh : public Renderer {
public:
    explicit TextMesh(std::string content = {}, float fontSize = 40);

    void Draw(const Affine& toScreen, Color tint) const override;
    bool LacksGlyphs() const;
    // The laid-out text's size in world units, before the object's scale.
    Vec2 Size() const;

    std::string text;
    // White with the dark outline until changed; `gradientBottom` shades it from top to bottom.
    TextStyle style;

private:
    const TextLayout& Layout() const;

    mutable TextLayout layout_;
    mutable std::string laidOutText_;
};
