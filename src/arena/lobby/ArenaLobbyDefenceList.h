#pragma once

#include "arena/lobby/ArenaLobbyLook.h"
#include "core/list/ListView.h"

// One battle in which someone attacked the player's defence party: who, with what, how it ended and how long ago.
class DefencePlayerContent : public Component {
public:
    void Build();
    void InitData(const ArenaBattleLogDB& entry);
    void BattleTimeSet();
    void OnClickResultChart();

private:
    Routine OneMinuteCheck();

    ArenaBattleLogDB arenaBattleLogDB;
    Task refresh_;
    WIDGET(Label, txCP);
    WIDGET(Label, txBatleTime);
    WIDGET(Label, txNickName);
    WIDGET(Image, imgTear);
    WIDGET(Label, txBattleResult);
    WIDGET(Image, imgBattleResult);
    WIDGET(Label, txRP);
    WIDGET(Button, btResultChart);
    PartyCardSlots objSlimeList;
};

struct DefenceScrollView : ListView<ArenaBattleLogDB, DefencePlayerContent> {
    DefenceScrollView() : ListView({.cellSize = {kAuto, 168}, .spacing = {12, 12}}) {}
};

// The defence log tab: the entries newest first, or a word that there are none.
class ArenaLobbyDefenceList : public Component {
public:
    void Build();
    void Init();

private:
    WIDGET(GameObject, objNoDefenceLog);
    WIDGET(GameObject, objDefenceScrollView);
    WIDGET(DefenceScrollView, scrDefenceScrollView);
};
