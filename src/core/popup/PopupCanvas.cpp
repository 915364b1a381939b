/*
 * Each popup layer is a canvas with two shades, a dimmer and a tap-outside button, which start
 * hidden. The manager calls ShadeBehind or ClearShade whenever the popups of the layer change.
 */
#include "core/popup/PopupCanvas.h"

#include "core/popup/PopupBox.h"
#include "platform/system/Resources.h"

namespace {

constexpr int kOrdersPerLayer = 100;

}  // namespace

void PopupCanvas::RegisterTemplates() {
    for (const PopupCanvasType layer : PopupBox::kLayers) {
        Resources::Register("PopupBox/" + EnumName(layer),
                            [layer](GameObject& object) { object.Add<PopupCanvas>().Build(layer); });
    }
}

void PopupCanvas::Build(PopupCanvasType layer) {
    Host().tag = EnumName(layer);
    const ui::Node outside = ui::Solid({}).Fill().Hidden().With([](GameObject& object) { object.Add<Button>(); });
    ui::Canvas(Host(), int(layer) * kOrdersPerLayer,
               {
                   ui::Solid({}).Bind(NoTouchImage).Fill().BlockInput().Hidden(),
                   ui::ButtonNode{outside}
                       .Bind(btPopupClose)
                       .Still()
                       .Sound("BackClick")
                       .OnClick(&PopupBox::Ins(), &PopupBox::CloseTop),
               });
}

void PopupCanvas::ShadeBehind(GameObject& popup, const PopupBoxBaseParam& param) {
    // When a record sets both flags, the tap-outside area wins over the dimmer.
    GameObject& shade = param.isCloseToPopup ? btPopupClose->Host() : NoTouchImage->Host();
    shade.Require<Image>().color = {0, 0, 0, param.isCloseToPopup ? param.CloseToAlpha : param.NoTouchAlpha};
    for (GameObject* other : Shades()) {
        if (other != &shade) other->SetActive(false);
    }
    shade.SetActive(true);
    // Moved to the front first, so that the popup's index surely counts the shade before it. From
    // shade, A, B with B as the popup, B is at 2 and the shade goes to 1, giving A, shade, B.
    shade.SetSiblingIndex(0);
    const std::vector<GameObject*>& siblings = Host().Children();
    shade.SetSiblingIndex(int(std::ranges::find(siblings, &popup) - siblings.begin()) - 1);
}

void PopupCanvas::ClearShade() {
    for (GameObject* shade : Shades()) shade->SetActive(false);
}

std::array<GameObject*, 2> PopupCanvas::Shades() const {
    return {&NoTouchImage->Host(), &btPopupClose->Host()};
}
