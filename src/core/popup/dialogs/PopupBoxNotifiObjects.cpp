#include "core/popup/dialogs/PopupBoxNotifiObjects.h"

namespace {

constexpr Vec2 kTopOffset{0, 130};
constexpr float kWidest = 1400;

}  // namespace

void PopupBoxNotifiObjects::Build() {
    const ui::Node toast = ui::DarkPanel({ui::Body(Notice_Text).Color(Palette::White)});
    toast.Padding(56, 28).MinSize(480).MaxWidth(kWidest).At(Anchor::Top, kTopOffset).BlockInput(false).Bind(panel);
    ui::FullScreen(*this, {toast});
    Motion::PopIn(*toast.object);
}

// Real time: a loading popup stops game time, and a toast that waited for it would stay over the screens after it.
void PopupBoxNotifiObjects::OnStart() {
    Notice_Text->SetText(param->NotifiText);
    AfterReal(param->waitTime, &PopupBoxNotifiObjects::CloseSelf);
}

void PopupBoxNotifiObjects::PlaceAt(Vec2 topLeft) const {
    const BoxStyle& style = panel->Style();
    if (style.anchor == Anchor::TopLeft && style.pivot == Anchor::TopLeft && style.offset == topLeft) return;
    BoxStyle& edit = panel->Edit();
    edit.anchor = Anchor::TopLeft;
    edit.pivot = Anchor::TopLeft;
    edit.offset = topLeft;
}
