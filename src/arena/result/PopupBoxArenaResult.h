#pragma once

#include "core/popup/PopupBoxBase.h"
#include "core/popup/params/PopupBoxArenaResultParam.h"

class ArenaBattleResultContent;

// Ends a battle: Win, Draw or Lose, what the battle gave each of the player's slimes, both sides' survivors and team
// HP, the reward and the ranking points. Every way of closing it leads back to the arena lobby.
class PopupBoxArenaResult : public PopupWith<PopupBoxArenaResultParam> {
public:
    void Build() override;
    void OnStart() override;
    void Close() override;

    void OnClickMoveToLobby();
    void OnClickResultChart();
    void OnClickClose();

private:
    WIDGET(GameObject, objWin);
    WIDGET(GameObject, objLose);
    WIDGET(GameObject, objDraw);
    WIDGET(GameObject, tfSlimeContent);
    Ref<ArenaBattleResultContent> arenaBattleResultContent;
    bool leaving_ = false;
};
