/*
 * Puts the number of spins and their total price to the player, both taken from the popup's
 * parameter. The fee serves the shown price alone: the request to the backend carries only the
 * count.
 */
#include "lobby/roulette/PopupBoxRouletteRoll.h"

#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "core/strings/JsonManager.h"
#include "platform/base/Format.h"
#include "strings/Common.h"
#include "strings/Draws.h"

void PopupBoxRouletteRoll::Build() {
    ui::Dialog(
        *this, txConfirmText,
        {
            ui::Icon("UI/Icon/Roulette", 140),
            ui::Body(txDesc).MinSize(0, 110),
            ui::Pill("UI/OR", txOri),
            ui::Row(
                {
                    ui::Button(btNo, Str::No).Muted().OnClick(this, &PopupBoxRouletteRoll::CloseSelf),
                    ui::Button(btYes, Str::Yes).Tone(Tone::Gold).OnClick(this, &PopupBoxRouletteRoll::OnClickConfirm),
                })
                .Gap(36),
        })
        .Width(820);
}

void PopupBoxRouletteRoll::OnStart() {
    const int count = param->spinCount;
    // The two counts of the wheel's buttons have texts of their own; another count, say 3, shows
    // as "x3".
    txConfirmText->SetText(count == 1    ? Tr(Str::RouletteSpinOnce)
                           : count == 10 ? Tr(Str::RouletteSpinTen)
                                         : Format("x{0}", count));
    // Widened before the multiplication, so the product is worked out in 64 bits: 10 spins at a
    // fee of 300 give 3000.
    txOri->SetText(FormatNumber(int64_t(count) * param->RouletteSpinFee));
    txDesc->SetText(Tr(Str::RouletteSpinQuestion, count));
}

void PopupBoxRouletteRoll::OnClickConfirm() {
    // This popup closes without waiting for the answer, and nothing here takes the loading popup
    // down again.
    UserManager::Ins().LoadingSetActive(true);
    PlayFabManager::Ins().GetSpinRouletteReq(param->spinCount);
    CloseSelf();
}

void PopupBoxRouletteRoll::Close() {
    UserManager::Ins().rouletteButtonClickCheck = true;
}

// Sets the flag as `Close` does, so that its return doesn't hang on which of the two runs; setting
// it twice changes nothing.
void PopupBoxRouletteRoll::OnDestroy() {
    UserManager::Ins().rouletteButtonClickCheck = true;
}
