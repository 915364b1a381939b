/*
 * Shows a toast, counts its seconds down in a coroutine and moves it where it is told. A further
 * ShowText prolongs the same toast, because the running countdown reads the same `waitSecond`.
 */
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

void PopupBoxNotifiObjects::OnStart() {
    waitSecond = 0;
    ShowText(param->NotifiText, param->waitTime);
}

void PopupBoxNotifiObjects::ShowText(const std::string& text, int seconds) {
    Notice_Text->SetText(text);
    waitSecond += seconds;
    if (!countdown_.IsRunning()) countdown_ = Run(CountDown());
}

// Seconds of game time: the toast stays while the game stands still, under a loading popup or a pause.
Routine PopupBoxNotifiObjects::CountDown() {
    while (waitSecond > 0) {
        // Taken off before the wait, so a text added during the last second, when this is already
        // 0, still keeps the loop going.
        --waitSecond;
        co_await Seconds(1);
    }
    waitSecond = 0;
    CloseSelf();
}

void PopupBoxNotifiObjects::PlaceAt(Vec2 topLeft) const {
    const BoxStyle& style = panel->Style();
    if (style.anchor == Anchor::TopLeft && style.pivot == Anchor::TopLeft && style.offset == topLeft) return;
    BoxStyle& edit = panel->Edit();
    // Build anchors the toast at the top; with anchor and pivot both at the top left, the offset
    // is the corner itself.
    edit.anchor = Anchor::TopLeft;
    edit.pivot = Anchor::TopLeft;
    edit.offset = topLeft;
}
