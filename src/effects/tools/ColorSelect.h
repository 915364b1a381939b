#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

// An eyedropper panel: picks a colour of the palette from the drawn frame, and paints the test models with it.
class ColorSelect : public Component {
public:
    static constexpr size_t kPaintedParts = 5;

    void ClosePopup();
    void OnFrame() override;

    Ref<Image> selectColor_Image;
    Ref<Label> selectColor_Text;
    // The palette, which carries a collider.
    Ref<GameObject> Color_Image;
    // The parent of the models.
    Ref<GameObject> gameobj;

private:
    Routine ScrrenShotSpoid(Vec2 mPos);
    void objectColorChange() const;

    Task pick_;
    Color selectColor;
};
