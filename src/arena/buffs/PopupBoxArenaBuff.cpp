/*
 * Runs the arena buff screen from the backend's answers. OnStart subscribes and asks for the buff
 * list, and BuffContentsSet then redraws the slots, both fees and the button covers from the
 * user's data. A click sends a request with the fee last worked out, and its answer pays that fee
 * on the shown balance and redraws. A failed answer closes the screen.
 */
#include "arena/buffs/PopupBoxArenaBuff.h"

#include <cmath>

#include "arena/buffs/BuffLook.h"
#include "backend/PlayFabManager.h"
#include "backend/TitleData.h"
#include "core/player/UserManager.h"
#include "core/popup/PopupBox.h"
#include "core/popup/params/PopupBoxArenaDetailBuffParam.h"
#include "platform/base/Format.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/system/Preferences.h"
#include "records/ArenaRules.h"

// Needs the lists that Build fills: the balances are written here through gameCurrencyList. The
// loading display stays on until OnBuffList or Close turns it off.
void PopupBoxArenaBuff::OnStart() {
    UserManager& user = UserManager::Ins();
    user.LoadingSetActive(true);
    for (const GameCurrency& currency : gameCurrencyList) {
        currency.txCurrency->SetText(FormatNumber(user.GetVirualCurrencyByType(currency.currencyType)));
    }
    PlayFabManager& client = PlayFabManager::Ins();
    // The handlers are subscribed before the request goes out, so that its answer finds them in
    // place.
    client.OnGetArenaBuffInfoAck.Subscribe(this, &PopupBoxArenaBuff::OnBuffList);
    client.OnGetOpenArenaBuffAck.Subscribe(this, &PopupBoxArenaBuff::OnOpened);
    client.OnRestoreArenaBuffAck.Subscribe(this, &PopupBoxArenaBuff::OnRestored);
    client.OnLockBuffAck.Subscribe(this, &PopupBoxArenaBuff::OnLocked);
    client.GetArenaBuffInfoReq();
}

void PopupBoxArenaBuff::Close() {
    // A request may still be waiting for its answer when the screen closes, so the loading display
    // is turned off here too.
    UserManager::Ins().LoadingSetActive(false);
    PlayFabManager::Ins().OnReGetArenaInfoAck.Publish(true);
}

void PopupBoxArenaBuff::OnBuffList(bool success) {
    UserManager& user = UserManager::Ins();
    user.LoadingSetActive(false);
    // The key starts with the user number, so each player on a device gets the help opened for
    // them once. It is stored before the help opens, and later visits skip this block.
    const std::string key = user.userNumber + kFirstVisitKey;
    if (!Preferences::Has(key)) {
        Preferences::SetString(key, "true");
        OnClickBuffHelp();
    }
    if (!success) return CloseSelf();
    BuffContentsSet();
}

// Redraws everything from the user's buff list and balances, and stores the currencies and fees
// that the next click will send. Callers must have the new list and balance in place first.
void PopupBoxArenaBuff::BuffContentsSet() {
    const UserManager& user = UserManager::Ins();
    // Every slot goes back to closed and unlocked first, since the list below holds just the
    // opened ones. A lockCheck left over from an earlier draw would be counted into the re-roll
    // fee.
    for (BuffContent& content : buffContentsList) {
        content.on->SetActive(false);
        content.off->SetActive(true);
        content.lockCheck = false;
    }
    for (const ArenaBuffInfo& buff : user.arenaBuffInfoList) {
        BuffContent* content = FindBy(buffContentsList, &BuffContent::slotNum, buff.Slot);
        if (!content) {
            Log::Error("The buff screen has no slot {0}", buff.Slot);
            continue;
        }
        content->on->SetActive(true);
        content->off->SetActive(false);
        content->imgLockOnOff->SetSprite(buff.Lock ? "UI/Icon/Lock" : "UI/Icon/Unlock");
        content->lockCheck = buff.Lock;
        content->imgBuffColor->SetSprite(BuffLook::ColorBadge(buff.Color));
        content->imgBuffType->SetSprite(BuffLook::StatIcon(buff.BuffType));
        content->txStatName->SetText(BuffLook::StatName(buff.BuffType));
        ui::Node(ui::NodeBase{content->on.Get()}).SetBackground(ui::Skin("Card", BuffLook::ColorTone(buff.Color)));
        // BuffValue is in tenths of a percent: 25 becomes 2.5 and shows as "2.5%".
        content->txBuffPercent->SetText(BuffLook::Percent(float(buff.BuffValue) / 10));
    }

    // No row is normal once all slots are open, so it is logged just while some are still closed.
    // In both cases the fee falls to 0 and the button stays covered, so that 0 is not offered as a
    // price.
    const ArenaBuffOpen* open = FindOpenFee(TitleTable<ArenaBuffOpen>(), user.arenaBuffInfoList);
    if (!open && Count(user.arenaBuffInfoList) < kBuffSlots) Log::Error("No opening fee for the buffs as they are");
    openCurrencyType = open ? open->CurrencyType : ECurrency::SA;
    openFee = open ? open->BuffOpenFee : 0;
    imgOpenCurrency->SetSprite("UI/" + EnumName(openCurrencyType));
    txOpenFee->SetText(FormatNumber(openFee));
    objOpenNoTouch->SetActive(!open || user.GetVirualCurrencyByType(openCurrencyType) < openFee);
    // The button follows its cover, which has to be set first.
    btOpenBuff->SetInteractable(!objOpenNoTouch->IsActive());

    // The lock count is the slots' own, which the lock answers keep up to date.
    const int locks = int(std::ranges::count(buffContentsList, true, &BuffContent::lockCheck));
    // The fee row is picked by the exact number of locked slots: with two locked, the row whose
    // LockCount is 2 applies.
    const ArenaBuffLock* reset = FindBy(TitleTable<ArenaBuffLock>(), &ArenaBuffLock::LockCount, locks);
    if (!reset) Log::Error("No re-roll fee for {0} locked buffs", locks);
    restoreBuffCurrencyType = reset ? reset->CurrencyType : ECurrency::SA;
    restoreFee = reset ? reset->BuffRestoreFee : 0;
    imgResetCurrency->SetSprite("UI/" + EnumName(restoreBuffCurrencyType));
    txResetFee->SetText(FormatNumber(restoreFee));
    // True when no unlocked buff is found, which includes an empty list. Either way there is
    // nothing to draw again, so the button is covered.
    const bool allLocked = !FindBy(user.arenaBuffInfoList, &ArenaBuffInfo::Lock, false);
    objRestoreNoTouch->SetActive(!reset || allLocked ||
                                 user.GetVirualCurrencyByType(restoreBuffCurrencyType) < restoreFee);
    btResetBuff->SetInteractable(!objRestoreNoTouch->IsActive());
}

void PopupBoxArenaBuff::OnClickOpen() {
    UserManager::Ins().LoadingSetActive(true);
    PlayFabManager::Ins().OpenArenaBuffReq(openCurrencyType, openFee);
}

void PopupBoxArenaBuff::OnClickReset() {
    UserManager::Ins().LoadingSetActive(true);
    PlayFabManager::Ins().RestoreArenaBuffReq(restoreBuffCurrencyType, restoreFee);
}

// Takes the slot's position from 0, while the request wants the slot number from 1: index 2 asks
// for slot 3. The same request serves locking and unlocking.
void PopupBoxArenaBuff::OnClickLockButton(int index) {
    UserManager::Ins().LoadingSetActive(true);
    PlayFabManager::Ins().LockBuffReq(index + 1);
}

void PopupBoxArenaBuff::OnOpened(bool success) {
    UserManager::Ins().LoadingSetActive(false);
    if (!success) return CloseSelf();
    // Paying comes before the redraw for two reasons: BuffContentsSet overwrites openFee with the
    // price of the next slot, and it compares the fees with the balance that Pay lowers.
    Pay(openCurrencyType, openFee);
    UserManager::Ins().SaTextSet.Publish(true);
    BuffContentsSet();
}

void PopupBoxArenaBuff::OnRestored(bool success) {
    UserManager::Ins().LoadingSetActive(false);
    if (!success) return CloseSelf();
    // As with opening, the fee is paid while restoreFee still holds the amount that was sent, and
    // the redraw then judges the buttons by the lowered balance.
    Pay(restoreBuffCurrencyType, restoreFee);
    BuffContentsSet();
}

// Nothing is paid here. The redraw is still needed for the fees, as the re-roll price depends on
// how many slots are locked.
void PopupBoxArenaBuff::OnLocked(bool success) {
    UserManager::Ins().LoadingSetActive(false);
    if (!success) return CloseSelf();
    BuffContentsSet();
}

// The backend has taken the fee; the balance shows it at once, and its label runs down to it.
void PopupBoxArenaBuff::Pay(ECurrency currency, int fee) {
    UserManager& user = UserManager::Ins();
    const int current = user.GetVirualCurrencyByType(currency);
    user.SetVirualCurrencyByType(currency, current - fee);
    Run(MinusCount(current - fee, current, currency));
    PlayFabManager::Ins().OnGetCatalogItems.Publish(true);
}

// Runs a balance label down over about half a second, whatever the amount. Going from 1000 to 900
// gives a step of 200 a second, so the 100 is gone after 0.5 seconds. The real balance is already
// set by then; this changes the text alone.
Routine PopupBoxArenaBuff::MinusCount(double target, double current, ECurrency currencyType) {
    const GameCurrency* shown = FindBy(gameCurrencyList, &GameCurrency::currencyType, currencyType);
    // A currency without a label on this screen has nothing to animate.
    if (!shown) co_return;
    const Ref<Label> label = shown->txCurrency;
    const double step = (current - target) * 2;
    // The label is tested again after each frame, since it may have gone with the screen while the
    // routine waited.
    while (current > target && label) {
        current -= step * Time::RealDelta();
        label->SetText(FormatNumber(std::floor(std::max(target, current))));
        co_await NextFrame();
    }
    // The last step can overshoot or end between whole numbers, so the exact target is written at
    // the end.
    if (label) label->SetText(FormatNumber(target));
}

void PopupBoxArenaBuff::OnClickDetailBuff() {
    const auto param = MakeParam<PopupBoxArenaDetailBuffParam>(PopupCanvasType::Popup_Top, true);
    // The totals popup reads this list in its OnStart, so it is filled in before Show.
    param->arenaBuffInfo = UserManager::Ins().arenaBuffInfoList;
    PopupBox::Ins().Show(PopupBoxType::PopupBoxArenaDetailBuff, param);
}

void PopupBoxArenaBuff::OnClickBuffInfo() {
    PopupBox::Ins().Show(PopupBoxType::PopupBoxArenaBuffInfo, MakeParam(PopupCanvasType::Popup_Top, true));
}

void PopupBoxArenaBuff::OnClickBuffHelp() {
    PopupBox::Ins().Show(PopupBoxType::PopupBoxArenaBuffTuto, MakeParam(PopupCanvasType::Popup_Top, true));
}
