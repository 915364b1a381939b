#include "core/popup/dialogs/PopupBoxNotifiObjects.h"

namespace {

constexpr Vec2 kTopOffset{0, 130};
constexpr Vec2 kCornerOffset{-24, -14};
constexpr float kWidestAtTop = 1400;
// A long text wraps rather than reach the controls beside the corner.
constexpr float kWidestInCorner = 540;

}  // namespace

void PopupBoxNotifiObjects::Build() {
    const ui::Node toast = ui::DarkPanel({ui::Body(Notice_Text).Color(Palette::White)});
    toast.Padding(56, 28).MinSize(480).MaxWidth(kWidestAtTop).At(Anchor::Top, kTopOffset).BlockInput(false).Bind(panel);
    ui::FullScreen(*this, {toast});
    Motion::PopIn(*toast.object);
}

void PopupBoxNotifiObjects::OnStart() {
    Notice_Text->SetText(param->NotifiText);
    if (param->place == ToastPlace::Corner) {
        BoxStyle& style = panel->Edit();
        style.anchor = Anchor::BottomRight;
        style.offset = kCornerOffset;
        style.maxSize.x = kWidestInCorner;
    }
    After(param->waitTime, &PopupBoxNotifiObjects::CloseSelf);
}
