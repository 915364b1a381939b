/*
 * Ties the popup classes of the roulette and the expedition to their `PopupBoxType`, and one odds
 * template to a resource path. `RegisterDraws` has to run before one of these is asked for by its
 * type or path.
 */
#include "lobby/roulette/Registry.h"

#include "core/popup/PopupBoxBase.h"
#include "lobby/expedition/PopupBoxTour.h"
#include "lobby/expedition/PopupBoxTourAni.h"
#include "lobby/expedition/PopupBoxTourResult.h"
#include "lobby/roulette/PopupBoxProbabilityInfo.h"
#include "lobby/roulette/PopupBoxRoulette.h"
#include "lobby/roulette/PopupBoxRouletteRoll.h"
#include "lobby/roulette/PopupBoxRouletteRsult.h"
#include "lobby/roulette/PopupBoxRouletteTest.h"
#include "platform/system/Resources.h"

void RegisterDraws() {
    RegisterPopup<PopupBoxRoulette>(PopupBoxType::PopupBoxRoulette);
    RegisterPopup<PopupBoxRouletteRoll>(PopupBoxType::PopupBoxRouletteRoll);
    RegisterPopup<PopupBoxRouletteRsult>(PopupBoxType::PopupBoxRouletteRsult);
    RegisterPopup<PopupBoxRouletteTest>(PopupBoxType::PopupBoxRouletteTest);
    RegisterPopup<PopupBoxProbabilityInfo>(PopupBoxType::PopupBoxProbabilityInfo);
    // This one has no popup type: it is registered under its template path, and the callback
    // builds it on the object that it is handed.
    Resources::Register(std::string(PopupBoxRouletteProbabilityInfo::kTemplatePath), [](GameObject& object) {
        // Switched off before the component is added and built, so the object leaves this callback
        // inactive and has to be activated before it can show.
        object.SetActive(false);
        object.Add<PopupBoxRouletteProbabilityInfo>().Build();
    });
    RegisterPopup<PopupBoxTour>(PopupBoxType::PopupBoxTour);
    RegisterPopup<PopupBoxTourAni>(PopupBoxType::PopupBoxTourAni);
    RegisterPopup<PopupBoxTourResult>(PopupBoxType::PopupBoxTourResult);
}
