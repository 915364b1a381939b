#pragma once

#include <vector>

#include "arena/cards/ArenaNFTSlimeContent.h"
#include "arena/party/NFTTeamListScrollView.h"
#include "core/popup/PopupBoxBase.h"
#include "core/popup/params/PopupBoxArenaTeamParam.h"
#include "economy/slime/UISlimeBasicInfo.h"

// The class toggle of the party editor's list, with its check mark and its badge, which fades while it is off.
struct PopupBoxArenaSlimeCheck : ArenaClassFilter {
    Ref<GameObject> CheckObj;
    Ref<Image> imgClass;
};

// Where the player picks the arena party, one to five owned or rented slimes. The party is a working copy that is
// saved when the screen closes.
class PopupBoxArenaTeam : public PopupWith<PopupBoxArenaTeamParam> {
public:
    void Build() override;
    void OnStart() override;
    bool TakeBackKey() override { return HideIfShown(*SlimeInfo); }
    // A tap outside or the back key saves a changed party too, without waiting for the answer.
    void Close() override;

    // Redraws the slots, the combat power and the list after a change of the party.
    void SetSlime();
    void OnSlimeInfo(const ArenaSlimeInfo& target);
    void OnClickRentSlime();
    void OnClickClose();
    // Nothing on this screen marks a card, so the layout offers no button for this.
    void OnClickReleaseSelect();

    void SetSlimeType();
    void SetSlimeFilter();
    void OnClickCpFilter();
    void OnClickLvFileter();
    void OnClickStarFileter();
    void OnClickSlimeColorSet(int slimeClass);

    const std::vector<ArenaSlimeInfo>& Party() const { return BattleData; }
    ESort Order() const { return SortType; }
    // The list as it is shown.
    const std::vector<ArenaSlimeInfo>& Listed() const { return NFTSlimeList->Items(); }

private:
    ui::Node BuildSlots();
    ui::Node BuildStatus();
    ui::Node BuildTools();
    ui::Node SortButton(const char* name, StringId caption, Bound<GameObject>& plain, Bound<GameObject>& up,
                        Bound<GameObject>& down, void (PopupBoxArenaTeam::*onClick)());

    void setSlimeList();
    std::vector<int> PartyIds() const;
    Routine ticketCountCheck();
    void ShowTickets();
    void ShowRentFee();
    void InitTeam(const ArenaSlimeInfo& slime);
    void RemoveTeam(const ArenaSlimeInfo& slime);

    void OnSlimeList(bool success);
    void OnPartySaved(bool success);
    void OnRented(int balance);
    void OnExtended(bool success);
    void OnDischarged(int slimeId);

    std::vector<Ref<ArenaNFTSlimeContent>> BattleList;
    ESort SortType = ESort::HID;
    bool Onselect = false;
    Ref<ArenaNFTSlimeContent> targetSlimeContent;
    std::vector<ArenaSlimeInfo> BattleData;
    std::vector<ArenaSlimeInfo> GainData;
    std::vector<PopupBoxArenaSlimeCheck> FindSlimeTypeList;
    Ref<GameObject> loadingobj;
    bool isTicketCourInit = false;
    bool saveSent_ = false;
    int ticketMaxCount = 5;

    WIDGET(GameObject, SpecDefault);
    WIDGET(GameObject, SpecSlectup);
    WIDGET(GameObject, SpecSlectDown);
    WIDGET(GameObject, LvDefault);
    WIDGET(GameObject, LvSlectUp);
    WIDGET(GameObject, LvSlectDown);
    WIDGET(GameObject, StarDefault);
    WIDGET(GameObject, StarSlectUp);
    WIDGET(GameObject, StarSlectDown);
    WIDGET(UISlimeBasicInfo, SlimeInfo);
    WIDGET(Label, txCombatPower);
    WIDGET(Label, txTicket);
    WIDGET(Label, txVM);
    WIDGET(Label, txRent);
    WIDGET(Button, btRent);
    WIDGET(GameObject, ObjRentClose);
    WIDGET(NFTTeamListScrollView, NFTSlimeList);
};
