/*
 * Pairs each popup class of the arena's party, rental and buff screens with the PopupBoxType value
 * of the same name, the kind of value PopupBox::Show takes. Class and value are written separately
 * on each line, so a new or renamed popup needs both kept in step.
 */
#include "arena/party/Registry.h"

#include "arena/buffs/PopupBoxArenaBuff.h"
#include "arena/buffs/PopupBoxArenaBuffInfo.h"
#include "arena/buffs/PopupBoxArenaBuffTuto.h"
#include "arena/buffs/PopupBoxArenaDetailBuff.h"
#include "arena/party/PopupBoxArenaSlimeRental.h"
#include "arena/party/PopupBoxArenaTeam.h"
#include "arena/party/PopupBoxRentalInfo.h"

void RegisterArenaParty() {
    RegisterPopup<PopupBoxArenaTeam>(PopupBoxType::PopupBoxArenaTeam);
    RegisterPopup<PopupBoxArenaSlimeRental>(PopupBoxType::PopupBoxArenaSlimeRental);
    RegisterPopup<PopupBoxRentalInfo>(PopupBoxType::PopupBoxRentalInfo);
    RegisterPopup<PopupBoxArenaBuff>(PopupBoxType::PopupBoxArenaBuff);
    RegisterPopup<PopupBoxArenaBuffTuto>(PopupBoxType::PopupBoxArenaBuffTuto);
    RegisterPopup<PopupBoxArenaDetailBuff>(PopupBoxType::PopupBoxArenaDetailBuff);
    RegisterPopup<PopupBoxArenaBuffInfo>(PopupBoxType::PopupBoxArenaBuffInfo);
}
