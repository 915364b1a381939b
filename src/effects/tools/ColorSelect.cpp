/*
 * Reads the colour under the pointer from the drawn screen and paints it on the models when the
 * popup closes. OnFrame starts a pick when a press lands on the palette, and the routine stores
 * the colour that ClosePopup later applies.
 */
#include "effects/tools/ColorSelect.h"

#include "platform/base/Log.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

void ColorSelect::ClosePopup() {
    objectColorChange();
    Host().SetActive(false);
}

void ColorSelect::OnFrame() {
    if (!Input::PointerPressed() || pick_.IsRunning()) return;
    const Collider* target = Physics::RaycastPointer();
    if (target && &target->Host() == Color_Image.Get()) pick_ = Run(ScrrenShotSpoid(Input::PointerPosition()));
}

Routine ColorSelect::ScrrenShotSpoid(Vec2 mPos) {
    // The capture has to wait until the frame is fully drawn.
    co_await EndOfFrame();
    selectColor = Screen::Capture().At(mPos);
    selectColor_Image->color = selectColor;
    selectColor_Text->SetText(Format("컬러코드 : R({0}) G({1}) B({2}))", selectColor.r, selectColor.g, selectColor.b));
}

void ColorSelect::objectColorChange() const {
    int index = 0;
    for (const GameObject* model : gameobj->Children()) {
        // Each model must have at least five children, or `at` throws.
        for (size_t part = 0; part < kPaintedParts; ++part) {
            model->Children().at(part)->Require<SpriteRenderer>().material =
                std::make_shared<Material>(Material{selectColor});
        }
        Log::Info("{0}", index++);
    }
}
