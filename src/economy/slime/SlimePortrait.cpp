/*
 * Frames a breathing slime picture, with badges on the upper corners and a plate across the lower
 * edge. Build needs only the side length; Show then sets every sprite and text anew, so nothing
 * remains of the slime shown before.
 */
#include "economy/slime/SlimePortrait.h"

void SlimePortrait::Build() {
    const auto badge = [](ui::Slot<Image> slot, Vec2 corner, float inward) {
        return ui::Image(slot).Size(84).At(corner, {inward, 24}).Pivot(Anchor::Center);
    };
    // The plate's background is bound as imgUID, which lets Show recolour it by grade.
    const ui::Node plate = ui::Row({ui::Outlined(txGrade).FontSize(30), ui::Outlined(txUID).FontSize(30)})
                               .Background(ui::Skin("Button", Tone::Muted))
                               .Bind(imgUID)
                               .Height(72)
                               .MaxWidth(side_ - 20)
                               .Padding(28, 4, 28, 14)
                               .Gap(12);
    const ui::Node framed =
        ui::Stack({
                      ui::View<SlimeImageSet>(SlimeImageSet::Style{.breathes = true}).Bind(slimeImageSet).Margin(14),
                      ui::Image(imgFrame).Overlay(),
                      badge(imgClass, Anchor::TopLeft, 24),
                      badge(imgGrade, Anchor::TopRight, -24),
                      plate.At(Anchor::Bottom, {0, 4}).Pivot(Anchor::Center),
                  })
            .Size(side_);
    // The padding holds what juts out of the frame: a badge of 84 centred 24 inside reaches 42 -
    // 24 = 18 beyond it, and the plate of 72 centred 4 below the edge reaches 36 + 4 = 40.
    ui::Content(*this, ui::Stack({framed}).Padding(18, 18, 18, 40));
}

void SlimePortrait::Show(const NFTParts& parts, int grade, int slimeClass, std::string serial) {
    slimeImageSet->Init(parts, grade);
    imgFrame->SetSprite(SlimeLook::GradeFrame(grade));
    imgClass->SetSprite(SlimeLook::ClassBadge(slimeClass));
    imgGrade->SetSprite(SlimeLook::GradeBadge(grade));
    imgUID->SetSprite(ui::Skin("Button", SlimeLook::GradeTone(grade)));
    txGrade->SetText(SlimeLook::GradeName(grade));
    txUID->SetText(std::move(serial));
}
