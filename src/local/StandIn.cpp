#include "local/StandIn.h"

namespace local {

ui::Node StandInNote(StringId text) {
    return ui::DarkPanel({ui::Body(text).FontSize(26).Color(Palette::Gold)}).Name("StandInNote").FillX();
}

void StandInBackKey::OnFrame() {
    const auto isBack = [](const InputEvent& event) {
        return event.kind == InputEvent::Kind::KeyUp && event.key == Key::Escape;
    };
    // Reports on the release of the key, and once per frame even if the frame holds several such
    // events.
    if (std::ranges::any_of(Input::Events(), isBack)) onBack.Publish();
}

ui::DialogNode StandInWindow(Component& owner, ui::Text title, const ui::Nodes& children) {
    owner.Host().KeepAcrossScenes();
    // This sheet fills the screen beneath the dialog and blocks input, so that a tap beside the
    // dialog does not reach the game.
    ui::Canvas(owner.Host(), kStandInOrder,
               {ui::Solid(Palette::Ink.WithAlpha(0.88f)).Overlay().BlockInput().Name("StandInWindow")});
    return ui::Dialog(owner, std::move(title), children).Tone(Tone::Blue);
}

}  // namespace local
