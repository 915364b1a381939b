/*
 * Redraws the lobby's ticket count, balances and boost switches from the state held in
 * UserManager. OnInventory is the way in: it may refresh the mail dot, then UIReflash writes the
 * figures and BuffUIUpdate sets the switches. Without tickets, UIReflash runs a countdown that
 * writes to the same label until a ticket appears. A click on a switch opens a dialog whose text
 * is chosen by boost.
 */
#include "backend/TitleData.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/strings/JsonManager.h"
#include "lobby/hub/LobbyManager.h"
#include "lobby/hub/LobbyRules.h"
#include "strings/Lobby.h"

namespace {

constexpr StringId kNoDescription{-1};

std::string Describe(EBuffName boost, StringId description) {
    const UserManager& user = UserManager::Ins();
    // The days fill the placeholder of the text; a boost the player does not own gives 0.
    return Tr(description, BoostDaysLeft(user.inventoryItems, boost, user.nowTime()));
}

}  // namespace

void LobbyManager::OnInventory() {
    UserManager& user = UserManager::Ins();
    if (user.mailCheck) user.NoticeDotMailListCheck();
    UIReflash();
    BuffUIUpdate();
}

void LobbyManager::UIReflash() {
    // Until the table has been read, the earlier maximum stays in use.
    if (!TitleTable<ConstValue>().empty()) ticketMaxCount = TitleRow<ConstValue>().TicketMaxCount;
    if (UserManager::Ins().TicketCount() > 0) {
        ShowTicketCount();
    } else {
        Run(ticketCountCheck());
    }
    ShowBalances();
}

void LobbyManager::ShowBalances() {
    const UserManager& user = UserManager::Ins();
    txOri->SetText(FormatNumber(user.GetVirualCurrencyByType(ECurrency::OR)));
    txSa->SetText(FormatNumber(user.GetVirualCurrencyByType(ECurrency::SA)));
}

void LobbyManager::ShowTicketCount() {
    txTicketCount->SetText(Format("{0}/{1}", UserManager::Ins().TicketCount(), ticketMaxCount));
}

// The refill itself shows with the next inventory answer.
Routine LobbyManager::ticketCountCheck() {
    // The exchange returns the old flag, so a second call during a running countdown ends here and
    // only one loop writes to the label.
    if (std::exchange(isTicketCourInit, true)) co_return;
    const UserManager& user = UserManager::Ins();
    while (user.TicketCount() <= 0) {
        txTicketCount->SetText(RefillCountdown(user.nowTime()));
        co_await Seconds(1);
    }
    ShowTicketCount();
    isTicketCourInit = false;
}

void LobbyManager::BuffUIUpdate() {
    UserManager& user = UserManager::Ins();
    // The player's list is emptied and refilled from this object's member of the same name, so
    // repeated updates add no duplicates.
    user.buffOnOffList.clear();
    for (const BoostSwitch& row : buffOnOffList) {
        const bool active = FindBoostItem(user.inventoryItems, row.buffName) != nullptr;
        row.btBuffOn->Host().SetActive(active);
        row.btBuffOff->Host().SetActive(!active);
        user.buffOnOffList.push_back({row.buffName, active});
    }
}

void LobbyManager::OnClickBuffBoostOn(EBuffName boost) {
    // The boost's enum number doubles as the string id of its title.
    Dialogs::Notice(Describe(boost, BuffOnDescNum(boost)), {.title = StringId(boost)});
}

void LobbyManager::OnClickBuffBoostOff(EBuffName boost) {
    const auto question = Dialogs::Question(Describe(boost, BuffOffDescNum(boost)), {.title = StringId(boost)});
    question->subjectYes.Subscribe(this, &LobbyManager::OnClickShop);
}

StringId LobbyManager::BuffOnDescNum(EBuffName boost) {
    switch (boost) {
        case EBuffName::orichalcumboost: return Str::DarazadezuBoostActive;
        case EBuffName::heroslimeboost: return Str::HeroSlimeBoostActive;
        case EBuffName::mineboost: return Str::MineBoostActive;
        default: return kNoDescription;
    }
}

StringId LobbyManager::BuffOffDescNum(EBuffName boost) {
    switch (boost) {
        case EBuffName::orichalcumboost: return Str::DarazadezuBoostOffer;
        case EBuffName::heroslimeboost: return Str::HeroSlimeBoostOffer;
        case EBuffName::mineboost: return Str::MineBoostOffer;
        default: return kNoDescription;
    }
}
