#include "local/identity/InboxCard.h"

#include "local/StandIn.h"
#include "strings/StandIns.h"

namespace local {
namespace {

constexpr float kFarewellSeconds = 1;

}  // namespace

void InboxCard::Build() {
    const ui::Node card = ui::Panel({
        ui::Icon("UI/Icon/Mail", 110).With([](GameObject& icon) { Motion::Sway(icon, 8, 1.2f); }),
        ui::Label(Str::InboxTitle),
        ui::Body(txAddress).Muted(),
        ui::Button(btVerify, Str::InboxVerify).Small().FillX().OnClick(this, &InboxCard::OnClickVerify),
        StandInNote(Str::InboxStandIn),
        ui::CloseButton().At(Anchor::TopRight, {16, -16}).OnClick(this, [this] { Host().Destroy(); }),
    });
    Motion::PopIn(*card.object);
    Host().KeepAcrossScenes();
    ui::Canvas(Host(), kStandInOrder, {card.Width(440).Gap(12).At(Anchor::TopRight, {-30, 30})});
    txAddress->SetPlainText(address_);
}

void InboxCard::OnClickVerify() {
    onVerify.Publish();
    btVerify->SetText(Str::InboxVerified);
    btVerify->SetInteractable(false);
    AfterReal(kFarewellSeconds, [this] { Host().Destroy(); });
}

}  // namespace local
