#pragma once

#include <functional>

#include "core/popup/params/PopupBoxVideoParam.h"

// Hears whether a video was watched, and does not run if the player backs out. Pass it through `Bind`.
using StartHandler = std::function<void(bool isAds)>;

void OfferVideo(const StartHandler& start, EPlayAdsType mode, PopupCanvasType layer = PopupCanvasType::Popup_Middle);
// What comes before a run: the video offer for a player with a ticket, otherwise the question whether to play without.
void OfferStart(const StartHandler& start, PopupCanvasType layer = PopupCanvasType::Popup_Middle);
