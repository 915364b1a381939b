/*
 * Shows a short animated card in place of an advertisement and reports its course through the
 * given callbacks. Play creates the card, Build lays out the film, the progress bar and the skip
 * button, and OnStart reports the opening and starts a tween. The tween drives ShowProgress until
 * it reaches 1. That end and the skip button both lead to Close, which removes the card and says
 * whether it was watched.
 */
#include "local/ads/AdCard.h"

#include <cmath>

#include "local/StandIn.h"
#include "platform/base/Format.h"
#include "strings/Ads.h"

namespace local {
namespace {

constexpr float kSeconds = 4;

// The squish acts on the image and the bob on the stack around it, so the two motions do not work
// on the same object.
ui::Node Dancer(Sprite sprite, float secondsPerHop) {
    const ui::Node slime = ui::Image(sprite).Origin(Anchor::Bottom);
    Motion::Squish(*slime.object, secondsPerHop, 0.1f);
    return ui::Stack({slime}).With([=](GameObject& object) { Motion::Bob(object, 22, secondsPerHop); });
}

}  // namespace

void AdCard::Play(Events events) {
    ui::Root<AdCard>("AdCard", std::move(events));
}

void AdCard::Build() {
    const ui::Node film =
        ui::Tappable({
                         ui::Image("UI/Title/Backdrop").Size(1000, 600).At(Anchor::Bottom),
                         ui::Outlined(Str::AdCardSlogan).FontSize(60).MaxWidth(920).At(Anchor::Top, {0, 70}),
                         ui::Row({Dancer("Lobby/VillagerRed", 0.7f), Dancer("Lobby/VillagerYellow", 0.6f),
                                  Dancer("Lobby/VillagerBlue", 0.8f), Dancer("Lobby/VillagerPink", 0.65f)})
                             .Gap(40)
                             .At(Anchor::Bottom, {0, -40}),
                     })
            .Still()
            .Size(1000, 480)
            .Clip()
            .Name("adFilm")
            .OnClick(this, [this] {
                // The one optional callback: an interstitial leaves it empty, and calling an empty
                // std::function would throw. The other two are called unchecked and must be set.
                if (events_.clicked) events_.clicked();
            });
    const ui::Node controls = ui::Row({
        ui::ProgressBar(adProgress, Tone::Gold).Grow().Add(ui::Outlined(txAdSeconds).FontSize(28)),
        ui::Button(btSkipAd, Str::AdCardSkip).Muted().Small().OnClick(this, [this] { Close(false); }),
    });
    StandInWindow(*this, Str::AdCardTitle, {film, controls.FillX(), StandInNote(Str::AdCardStandIn)});
}

void AdCard::OnStart() {
    events_.opened();
    TweenReal(kSeconds, Ease::Linear, [this](float progress) { ShowProgress(progress); });
}

void AdCard::ShowProgress(float progress) {
    adProgress->SetValue(progress);
    // Rounded up, so that the count shows 4 at the start and reaches 0 only at the end: at
    // progress 0.3 there are 2.8 seconds left and the label says 3.
    txAdSeconds->SetText(FormatNumber(std::ceil(kSeconds * (1 - progress))));
    if (progress >= 1) Close(true);
}

void AdCard::Close(bool watched) {
    // A skip and the end of the tween can both arrive here. The first one dooms the object, and
    // the other then returns, so the listener hears of one closing with one result.
    if (Host().IsDoomed()) return;
    Host().Destroy();
    events_.closed(watched);
}

}  // namespace local
