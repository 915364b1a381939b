/*
 * Ties five popup classes to their PopupBoxType values, so that callers can ask for a popup by its
 * type without including its class. Each line must pair a class with its own type.
 */
#include "arena/lobby/Registry.h"

#include "arena/lobby/PopupBoxArenaLobby.h"
#include "arena/lobby/PopupBoxArenaRanking.h"
#include "arena/lobby/PopupBoxArenaRefresh.h"
#include "arena/lobby/PopupBoxArenaTicketBuy.h"
#include "arena/lobby/PopupBoxArenaTierRewardInfo.h"

void RegisterArenaLobby() {
    RegisterPopup<PopupBoxArenaLobby>(PopupBoxType::PopupBoxArenaLobby);
    RegisterPopup<PopupBoxArenaRefresh>(PopupBoxType::PopupBoxArenaRefresh);
    RegisterPopup<PopupBoxArenaRanking>(PopupBoxType::PopupBoxArenaRanking);
    RegisterPopup<PopupBoxArenaTierRewardInfo>(PopupBoxType::PopupBoxArenaTierRewardInfo);
    RegisterPopup<PopupBoxArenaTicketBuy>(PopupBoxType::PopupBoxArenaTicketBuy);
}
