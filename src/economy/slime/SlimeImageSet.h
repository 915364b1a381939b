#pragma once

#include "economy/slime/SlimeLook.h"
#include "platform/ui/Kit.h"

// The screen picture of an NFT slime: six layers over the background of its grade. It fills the room it is given and
// stays square within it: `ui::View<SlimeImageSet>().Bind(picture).Size(200)`.
class SlimeImageSet : public Component {
public:
    struct Style {
        bool background = true;
        // The slime squishes as it breathes.
        bool breathes = false;
    };

    SlimeImageSet() = default;
    explicit SlimeImageSet(Style style) : style_(style) {}

    void Build();
    void Init(const NFTProperties& properties) { Init(properties.parts, properties.grade); }
    // A part or a grade without a picture leaves its layer empty.
    void Init(const NFTParts& parts, int grade);
    void Clear();

private:
    Style style_;
    WIDGET(Image, bgGarde);
    std::array<Ref<Image>, SlimeLook::kParts.size()> layers_;
};
