#include "core/popup/dialogs/PopupBoxNotifiObjects.h"

void PopupBoxNotifiObjects::Build() {
    const ui::Node toast = ui::DarkPanel({ui::Body(Notice_Text).Color(Palette::White)});
    toast.Padding(56, 28).MinSize(480).MaxWidth(1400).At(Anchor::Top, {0, 130}).BlockInput(false);
    ui::FullScreen(*this, {toast});
    Motion::PopIn(*toast.object);
}

void PopupBoxNotifiObjects::OnStart() {
    Notice_Text->SetText(param->NotifiText);
    After(param->waitTime, &PopupBoxNotifiObjects::CloseSelf);
}
