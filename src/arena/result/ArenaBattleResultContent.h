#pragma once

#include <vector>

#include "platform/ui/Kit.h"
#include "records/ArenaBattle.h"

// The numbers of a finished battle: both sides' survivors and remaining team HP, the reward and the ranking points.
class ArenaBattleResultContent : public Component {
public:
    void Build();
    // Entry 0 is the player's side.
    void Init(const std::vector<TeamInfo>& teamInfo);

private:
    WIDGET(Label, txMySlimeCount);
    WIDGET(Label, txMyTotalHP);
    WIDGET(Label, txEnemySlimeCount);
    WIDGET(Label, txEnemyTotalHP);
    WIDGET(Label, txReward);
    WIDGET(Label, txRP);
    WIDGET(Label, txRPPlus);
};
