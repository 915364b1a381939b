#pragma once

#include <string>

#include "arena/lobby/ArenaLobbyLook.h"

// One row of the arena lobby: an offered opponent, chosen by `index`, with the button that challenges him, or the
// player's own defence party.
class EnemyDataContent : public Component {
public:
    // The own row has no battle button and no tier badge.
    explicit EnemyDataContent(int index, bool myTeam = false) : index(index), myTeam_(myTeam) {}

    void Build();
    // Fills the row from the offered opponent at `index`; without one, it shows none of his cards.
    void SetEnemyData();
    void SetMyTeam();
    void OnClickBattle();

    int index;

private:
    void ShowParty(const ArenaPartyInfo& party);
    void OnVideoChoice(bool watched) const;

    bool myTeam_;
    std::string playfabID;
    WIDGET(Label, txCP);
    WIDGET(Label, txNickName);
    WIDGET(Image, imgTear);
    WIDGET(Button, btBattle);
    WIDGET(GameObject, btOffBattle);
    WIDGET(GameObject, objNoParty);
    PartyCardSlots objSlimeList;
};
