/*
 * Sends a typed number of spins straight to the backend. The text is parsed to a count, and
 * `DrawRules::RefuseDraw` weighs it against the fee and the player's balance before the request
 * goes out.
 */
#include "lobby/roulette/PopupBoxRouletteTest.h"

#include <charconv>

#include "backend/PlayFabManager.h"
#include "backend/TitleData.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "lobby/roulette/DrawRules.h"
#include "records/Config.h"
#include "strings/Common.h"
#include "strings/Draws.h"
#include "strings/Server.h"

void PopupBoxRouletteTest::Build() {
    ui::Dialog(*this, Str::RouletteSpinCountPrompt,
               {
                   ui::InputField(inputFieldCount, "10").Width(420),
                   ui::Button(btConfirm, Str::Yes).OnClick(this, &PopupBoxRouletteTest::OnClickConfirm),
               })
        .Width(700)
        .OnClose(this, &PopupBoxRouletteTest::CloseSelf);
    // Six characters hold at most 999999, well within an int.
    inputFieldCount->characterLimit = 6;
}

void PopupBoxRouletteTest::OnClickConfirm() {
    const std::string typed = inputFieldCount->GetText();
    int count = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), count);
    // `from_chars` stops at the first character it can't read, so the end is checked as well:
    // "12a" would pass as 12, but becomes 0 and is refused below. Empty text ends up as 0 too.
    if (error != std::errc() || end != typed.data() + typed.size()) count = 0;

    UserManager& user = UserManager::Ins();
    const int fee = TitleTable<ConstValue>().at(0).RouletteSpinFee;
    if (const auto refusal = DrawRules::RefuseDraw(count, fee, user.GetVirualCurrencyByType(ECurrency::OR),
                                                   Str::ServerNotEnoughDarazadezu)) {
        // The popup stays open after a refusal, so another count can be typed.
        Dialogs::Notice(*refusal);
        return;
    }
    user.LoadingSetActive(true);
    PlayFabManager::Ins().GetSpinRouletteReq(count);
    CloseSelf();
}
