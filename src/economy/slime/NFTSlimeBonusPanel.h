#pragma once

#include "platform/ui/Kit.h"
#include "records/ArenaSlimeInfo.h"

// A slime's bonus or, in its place, the state of its rental with the button that extends it.
class NFTSlimeBonusPanel : public Component {
public:
    // `hoursPattern` formats the hours that are left; without one the player's language does.
    explicit NFTSlimeBonusPanel(std::string hoursPattern = {}) : hoursPattern_(std::move(hoursPattern)) {}

    void Build();
    void ShowBonus(int bonusNum);
    // A rented slime has no bonus, and shows its rental where `Arena` is set.
    void NFTSlimeBonusPanelInit(const ArenaSlimeInfo& slime, int bonusNum, bool Arena);
    void SettingArenaTeam(const ArenaSlimeInfo& slime);

    Subject<> onExtend;

private:
    std::string hoursPattern_;
    WIDGET(GameObject, bonusGroup);
    WIDGET(Label, txBonus);
    WIDGET(GameObject, ObjExtend);
    WIDGET(GameObject, Onloan);
    WIDGET(GameObject, Expired);
    WIDGET(GameObject, txRemain);
    WIDGET(Label, txExtendDate);
    WIDGET(Button, btExtend);
};

// Opens the popup in which a rental is extended or ended.
void OpenRentalInfo(const ArenaSlimeInfo& slime);
