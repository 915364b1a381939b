/*
 * Runs the party editor on two working copies, BattleData for the party and GainData for the
 * slimes to choose from. OnStart subscribes to the backend's answers and asks for the slimes; the
 * answer leads through setSlimeList to SetSlime, which redraws slots and power and ends in
 * SetSlimeType, which sorts, filters and shows the list. A tap that changes the party goes through
 * SetSlime, a change of order or filter only through SetSlimeType. The close button saves and
 * waits for the answer, while Close sends a changed party that has not been sent yet.
 */
#include "arena/party/PopupBoxArenaTeam.h"

#include "backend/PlayFabManager.h"
#include "backend/TitleData.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/popup/params/PopupBoxArenaSlimeRentalParam.h"
#include "economy/slime/SkillInfo.h"
#include "economy/slime/SlimeLook.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "records/Inventory.h"
#include "strings/Arena.h"

namespace {

std::vector<ArenaSlimeInfo> Clones(const std::vector<ArenaSlimeInfo>& slimes) {
    std::vector<ArenaSlimeInfo> clones;
    for (const ArenaSlimeInfo& slime : slimes) clones.push_back(slime.Clone());
    return clones;
}

int LoanFee() {
    return TitleTable<ConstValue>().empty() ? 0 : TitleRow<ConstValue>().LoanFee;
}

}  // namespace

void PopupBoxArenaTeam::OnStart() {
    // Read before the check starts, because ShowTickets prints it. With no ConstValue row the
    // limit keeps its default of 5.
    if (!TitleTable<ConstValue>().empty()) ticketMaxCount = TitleRow<ConstValue>().TicketMaxCount;
    Run(ticketCountCheck());
    // A new day refills the tickets.
    UserManager::Ins().OnDayStateRead.Subscribe(this, [this](EDayState part) {
        if (part == EDayState::Inventory) Run(ticketCountCheck());
    });
    ShowRentFee();

    PlayFabManager& client = PlayFabManager::Ins();
    client.OnGetSlimeInfoAck.Subscribe(this, &PopupBoxArenaTeam::OnSlimeList);
    client.OnSetArenaPartyAck.Subscribe(this, &PopupBoxArenaTeam::OnPartySaved);
    client.OnRentSlimeAck.Subscribe(this, &PopupBoxArenaTeam::OnRented);
    client.OnExtendSlimeAck.Subscribe(this, &PopupBoxArenaTeam::OnExtended);
    client.OnDischargeSlimeAck.Subscribe(this, &PopupBoxArenaTeam::OnDischarged);

    // The handlers above are in place before the request goes out, so its answer finds them.
    Dialogs::SetLoading(loadingobj, true);
    client.GetSlimeInfoReq();
}

// Without a fee row the rental cannot be priced, so it stays closed.
void PopupBoxArenaTeam::ShowRentFee() {
    const bool priced = !TitleTable<ConstValue>().empty();
    if (!priced) Log::Error("No rental fee: the ConstValue table is empty");
    const int fee = LoanFee();
    txRent->SetText(std::to_string(fee));
    // A balance equal to the fee is enough: at a fee of 50, 50 opens the button and 49 does not. A
    // missing row gives a fee of 0, which an empty purse would meet, hence the check of priced.
    const bool affordable = priced && UserManager::Ins().GetVirualCurrencyByType(ECurrency::SS) >= fee;
    ObjRentClose->SetActive(!affordable);
    btRent->SetInteractable(affordable);
}

// Starts both copies over from the records in UserManager, so those must have been read before.
// The order goes back to HCP as well.
void PopupBoxArenaTeam::setSlimeList() {
    const UserManager& user = UserManager::Ins();
    BattleData = Clones(user.arenaMyPartyInfo.ArenaSlimeInfos);
    // There are only kMaxSlimes slots. If that is 5, a saved party of 7 keeps its first 5. The
    // record itself stays as it was, so Close then finds a difference and saves the shorter party.
    if (Count(BattleData) > ArenaPartyInfo::kMaxSlimes) {
        Log::Error("The saved party has {0} slimes; the editor keeps the first {1}", Count(BattleData),
                   ArenaPartyInfo::kMaxSlimes);
        BattleData.resize(ArenaPartyInfo::kMaxSlimes);
    }
    GainData = Clones(user.MySlimeInfos);
    SortType = ESort::HCP;
    SetSlime();
}

void PopupBoxArenaTeam::SetSlime() {
    const UserManager& user = UserManager::Ins();
    txVM->SetText(FormatNumber(user.GetVirualCurrencyByType(ECurrency::SS)));
    if (targetSlimeContent) targetSlimeContent->ReleseSelect();
    targetSlimeContent = {};
    // All slots are emptied first, so that a party that got shorter leaves no old slime in its
    // last slot.
    for (const Ref<ArenaNFTSlimeContent>& slot : BattleList) {
        slot->EmptySlime();
        slot->TeamArenaContent = true;
    }
    for (size_t i = 0; i < BattleData.size() && i < BattleList.size(); ++i) {
        const ArenaSlimeInfo& slime = BattleData[i];
        // Only the slot stays empty. The slime remains in BattleData and still counts for the
        // party's size, its power and the save.
        if (!SlimeLook::GradeFrame(slime.Grade)) {
            Log::Error("Slime {0} has the unknown grade {1} and is left out of its slot", slime.Id, slime.Grade);
            continue;
        }
        BattleList[i]->InitData(slime);
    }
    int64_t power = 0;
    for (const ArenaSlimeInfo& slime : BattleData) power += slime.Cp(user.nftSkillList);
    txCombatPower->SetText(FormatNumber(power));
    SetSlimeType();
}

// A tap on a list card. A member's card takes the slime out again, so that no slime joins twice.
void PopupBoxArenaTeam::InitTeam(const ArenaSlimeInfo& slime) {
    if (FindBy(BattleData, &ArenaSlimeInfo::Id, slime.Id)) return RemoveTeam(slime);
    if (Count(BattleData) >= ArenaPartyInfo::kMaxSlimes) return;
    const ArenaSlimeInfo* owned = FindBy(GainData, &ArenaSlimeInfo::Id, slime.Id);
    if (!owned) return;
    BattleData.push_back(*owned);
    SetSlime();
}

void PopupBoxArenaTeam::RemoveTeam(const ArenaSlimeInfo& slime) {
    // An empty party is never sent, so the last member cannot be taken out by hand.
    if (Count(BattleData) == 1) {
        Dialogs::Notice(Str::PartyNeedsOneSlime, {.closeOutside = false});
        return;
    }
    std::erase_if(BattleData, [&](const ArenaSlimeInfo& member) { return member.Id == slime.Id; });
    SetSlime();
}

void PopupBoxArenaTeam::OnSlimeInfo(const ArenaSlimeInfo& target) {
    if (!SlimeInfo) return;
    SlimeInfo->BasicSlimeInfoInit(target, SkillInfo(target).Icon(), true);
}

void PopupBoxArenaTeam::OnClickRentSlime() {
    const auto param = MakeParam<PopupBoxArenaSlimeRentalParam>(PopupCanvasType::Popup_Top, true);
    param->RentSlimeCount = int(std::ranges::count(GainData, true, &ArenaSlimeInfo::Rental));
    PopupBox::Ins().Show(PopupBoxType::PopupBoxArenaSlimeRental, param);
}

std::vector<int> PopupBoxArenaTeam::PartyIds() const {
    std::vector<int> ids;
    for (const ArenaSlimeInfo& slime : BattleData) ids.push_back(slime.Id);
    return ids;
}

void PopupBoxArenaTeam::OnClickClose() {
    const std::vector<int> ids = PartyIds();
    if (ids.empty()) return CloseSelf();
    // Set before the request, so that Close does not send the party a second time.
    saveSent_ = true;
    Dialogs::SetLoading(loadingobj, true);
    PlayFabManager::Ins().SetArenaPartyReq(ids);
}

void PopupBoxArenaTeam::Close() {
    Dialogs::Dismiss(loadingobj);
    const std::vector<int> ids = PartyIds();
    std::vector<int> saved;
    for (const ArenaSlimeInfo& slime : UserManager::Ins().arenaMyPartyInfo.ArenaSlimeInfos) saved.push_back(slime.Id);
    // The comparison includes the order: taking slime 3 out of 3, 7 and adding it again gives 7,
    // 3, which is saved as a change. The test for an empty list also covers leaving before the
    // slimes have arrived.
    if (saveSent_ || ids.empty() || ids == saved) return;
    // The screen is gone before the answer comes, so the backend client tells the lobby once the party is saved.
    PlayFabManager& backend = PlayFabManager::Ins();
    // Subscribed ahead of the request, and for one answer, so that a later save does not run it
    // again. The handler captures nothing of this screen.
    backend.OnSetArenaPartyAck.SubscribeOnce(
        &backend, [](bool /*saved*/) { PlayFabManager::Ins().OnReGetArenaInfoAck.Publish(true); });
    backend.SetArenaPartyReq(ids);
}

void PopupBoxArenaTeam::OnClickReleaseSelect() {
    Onselect = false;
    if (targetSlimeContent) targetSlimeContent->ReleseSelect();
}

void PopupBoxArenaTeam::OnSlimeList(bool /*success*/) {
    Dialogs::Dismiss(loadingobj);
    setSlimeList();
}

void PopupBoxArenaTeam::OnPartySaved(bool /*success*/) {
    Dialogs::Dismiss(loadingobj);
    PlayFabManager::Ins().OnReGetArenaInfoAck.Publish(true);
    CloseSelf();
}

void PopupBoxArenaTeam::OnRented(int balance) {
    Dialogs::Dismiss(loadingobj);
    Dialogs::SetLoading(loadingobj, true);
    // A balance of 0 leaves the label as it is. SetSlime rewrites it from UserManager once the
    // list has arrived.
    if (balance != 0) txVM->SetText(std::to_string(balance));
    ShowRentFee();
    PlayFabManager::Ins().GetSlimeInfoReq();
}

void PopupBoxArenaTeam::OnExtended(bool /*success*/) {
    txVM->SetText(FormatNumber(UserManager::Ins().GetVirualCurrencyByType(ECurrency::SS)));
    ShowRentFee();
    setSlimeList();
}

// A discharge that failed, refused or unanswered, reports -1 and changes nothing: the slime is still rented.
void PopupBoxArenaTeam::OnDischarged(int slimeId) {
    Dialogs::Dismiss(loadingobj);
    if (slimeId < 0) return;
    PlayFabManager::Ins().OnReGetArenaInfoAck.Publish(true);
    Dialogs::SetLoading(loadingobj, true);
    std::erase_if(BattleData, [&](const ArenaSlimeInfo& slime) { return slime.Id == slimeId; });
    // The record needs the shortened party too, because the answer to GetSlimeInfoReq makes
    // setSlimeList copy it back into BattleData.
    UserManager::Ins().arenaMyPartyInfo.ArenaSlimeInfos = BattleData;
    std::erase_if(GainData, [&](const ArenaSlimeInfo& slime) { return slime.Id == slimeId; });
    PlayFabManager::Ins().GetSlimeInfoReq();
    if (SlimeInfo) SlimeInfo->Host().SetActive(false);
}

Routine PopupBoxArenaTeam::ticketCountCheck() {
    // The exchange returns the old flag: the first run gets false and goes on, while a run started
    // during the countdown gets true and ends at once. Clearing the flag at the end lets a later
    // refill start a new check.
    if (std::exchange(isTicketCourInit, true)) co_return;
    const UserManager& user = UserManager::Ins();
    // With no tickets the label shows the countdown, rewritten about once a second until the count
    // is above 0. With 3 tickets and a limit of 5 it then reads 3/5.
    while (user.TicketCount() <= 0) {
        txTicket->SetText(RefillCountdown(user.nowTime()));
        co_await Seconds(1);
    }
    ShowTickets();
    isTicketCourInit = false;
}

void PopupBoxArenaTeam::ShowTickets() {
    txTicket->SetText(Format("{0}/{1}", UserManager::Ins().TicketCount(), ticketMaxCount));
}

void PopupBoxArenaTeam::OnClickCpFilter() {
    // One SortType holds both key and direction, so sorting by one key ends the sort by another.
    SortType = NextSort(SortType, ESort::HCP, ESort::LCP);
    SetSlimeType();
}

void PopupBoxArenaTeam::OnClickLvFileter() {
    SortType = NextSort(SortType, ESort::HLV, ESort::LLV);
    SetSlimeType();
}

void PopupBoxArenaTeam::OnClickStarFileter() {
    SortType = NextSort(SortType, ESort::HStar, ESort::LStar);
    SetSlimeType();
}

void PopupBoxArenaTeam::OnClickSlimeColorSet(int slimeClass) {
    if (PopupBoxArenaSlimeCheck* toggle = FindBy(FindSlimeTypeList, &ArenaClassFilter::slimeClass, slimeClass)) {
        toggle->onClickCheck = !toggle->onClickCheck;
        toggle->CheckObj->SetActive(toggle->onClickCheck);
        toggle->imgClass->color = Palette::White.WithAlpha(toggle->onClickCheck ? 1 : 0.45f);
    }
    SetSlimeType();
}

void PopupBoxArenaTeam::SetSlimeType() {
    SetSlimeFilter();
    SortArenaSlimes(GainData, SortType, UserManager::Ins().nftSkillList, BattleData);
    // Each copy keeps only the ArenaClassFilter part of a toggle and drops its widgets, which the
    // list has no use for.
    const std::vector<ArenaClassFilter> filters(FindSlimeTypeList.begin(), FindSlimeTypeList.end());
    NFTSlimeList->UpdateList(GainData, filters, BattleData);
}

void PopupBoxArenaTeam::SetSlimeFilter() {
    // All nine marks are hidden first, then one per button is shown: HLV gives SpecDefault,
    // LvSlectUp and StarDefault. An order outside the six cases, such as HID, leaves all nine
    // hidden.
    for (Ref<GameObject>* state : {&SpecDefault, &SpecSlectup, &SpecSlectDown, &LvDefault, &LvSlectUp, &LvSlectDown,
                                   &StarDefault, &StarSlectUp, &StarSlectDown}) {
        (*state)->SetActive(false);
    }
    const auto show = [](Ref<GameObject>& cp, Ref<GameObject>& level, Ref<GameObject>& star) {
        cp->SetActive(true);
        level->SetActive(true);
        star->SetActive(true);
    };
    switch (SortType) {
        case ESort::LCP: return show(SpecSlectDown, LvDefault, StarDefault);
        case ESort::HCP: return show(SpecSlectup, LvDefault, StarDefault);
        case ESort::LLV: return show(SpecDefault, LvSlectDown, StarDefault);
        case ESort::HLV: return show(SpecDefault, LvSlectUp, StarDefault);
        case ESort::LStar: return show(SpecDefault, LvDefault, StarSlectDown);
        case ESort::HStar: return show(SpecDefault, LvDefault, StarSlectUp);
        default: break;
    }
}
