#pragma once

#include "core/list/ListView.h"
#include "records/Arena.h"

// The player's result in one past season.
class SeasonRewardContent : public Component {
public:
    void Build();
    void InitData(const ArenaSeasonHistory& history);

private:
    WIDGET(Label, txSeason);
    WIDGET(Image, imgTier);
    WIDGET(Label, txTierName);
    WIDGET(Label, txWin);
    WIDGET(Label, txDraw);
    WIDGET(Label, txLose);
    WIDGET(Label, txRank);
    WIDGET(Label, txRP);
};

struct SeasonRewardScrollView : ListView<ArenaSeasonHistory, SeasonRewardContent> {
    SeasonRewardScrollView() : ListView({.cellSize = {kAuto, 150}, .spacing = {12, 12}}) {}
};

// The past-seasons tab: the latest season first, or a word that there are none yet.
class ArenaLobbySeasonList : public Component {
public:
    void Build();
    void Init();

private:
    WIDGET(GameObject, objNoSeasonDataLog);
    WIDGET(GameObject, objSeasonScrollView);
    WIDGET(SeasonRewardScrollView, scrSeasonRewardScrollView);
};
