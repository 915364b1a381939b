/*
 * Stacks one image per slime part over a grade background, then swaps the sprites in Init or
 * empties them in Clear. Build adds the layers in the order of kParts, and each is stored under
 * the number of its SlimePart.
 */
#include "economy/slime/SlimeImageSet.h"

void SlimeImageSet::Build() {
    constexpr Vec2 kFeet{0.5f, 0.9f};
    const ui::Node figure = ui::Stack({}).Name("Figure").Overlay().Origin(kFeet);
    for (const SlimePart part : SlimeLook::kParts) {
        figure.Add(ui::Image(layers_.at(size_t(part))).Name(EnumName(part)).Overlay());
    }
    // The squish is applied to the layers' common parent, so they move as one while the background
    // stays still.
    if (style_.breathes) Motion::Squish(*figure.object, 1.6f, 0.035f);
    ui::FullScreen(*this, {ui::Image(bgGarde).Overlay(), figure});
    bgGarde->Host().SetActive(style_.background);
}

void SlimeImageSet::Init(const NFTParts& parts, int grade) {
    for (const SlimePart part : SlimeLook::kParts)
        layers_.at(size_t(part))->SetSprite(SlimeLook::PartSprite(part, parts));
    bgGarde->SetSprite(SlimeLook::GradeBackground(grade));
}

void SlimeImageSet::Clear() {
    for (const Ref<Image>& layer : layers_) layer->SetSprite({});
    bgGarde->SetSprite({});
}
