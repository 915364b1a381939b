/*
 * Asks the player how to start a run: with a ticket left, a video is offered; without one, a yes
 * to a question starts the run with false.
 */
#include "core/ads/StartOffer.h"

#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"

void OfferVideo(const StartHandler& start, EPlayAdsType mode, PopupCanvasType layer) {
    const auto offer = MakeParam<PopupBoxVideoParam>(layer, true);
    offer->playAdsType = mode;
    // Owned by the popup service, as this free function has no object that could hold the
    // subscription.
    offer->subAds.SubscribeOnce(&PopupBox::Ins(), start);
    PopupBox::Ins().Show(PopupBoxType::PopupBoxVideo, offer);
}

void OfferStart(const StartHandler& start, PopupCanvasType layer) {
    if (UserManager::Ins().TicketCount() > 0) return OfferVideo(start, EPlayAdsType::InfiniteMode, layer);
    const auto question = Dialogs::Question(Str::NoTicketQuestion, {.layer = layer});
    question->subjectYes.Subscribe(&PopupBox::Ins(), [start] { start(false); });
}
