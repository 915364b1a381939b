#pragma once

#include <array>

#include "core/popup/PopupBoxBase.h"
#include "core/popup/params/PopupBoxArenaResultChartParam.h"

class ArenaResultChartSlimeContent;

// The statistics of one battle side by side, with the battle's length and the badges of each side's outstanding slime:
// MVP on the side that won or drew, ACE on the other.
class PopupBoxArenaResultChart : public PopupWith<PopupBoxArenaResultChartParam> {
public:
    void Build() override;
    void OnStart() override;
    // However it is closed, by its button, a tap outside or the back key, it lets go of the defence log's battle.
    void Close() override;
    void OnClickClose();

    // The index of a party's outstanding slime.
    static int FindPOG(const std::vector<ArenaSlimeInfo>& slimes);

private:
    using Slots = std::array<Ref<ArenaResultChartSlimeContent>, ArenaPartyInfo::kMaxSlimes>;
    ui::Node Side(Slots& slots, StringId caption, const char* name);
    void ListOff();
    static void Fill(Slots& slots, const std::vector<ArenaSlimeInfo>& slimes);

    WIDGET(Label, txBattleTime);
    Slots myPartyList;
    Slots opponentsList;
};
