#pragma once

#include "economy/slime/ExpProgress.h"
#include "economy/slime/SlimePortrait.h"

// The picture, serial, grade, class, level and experience of a slime of the arena.
class NFTSlimeProperty : public Component {
public:
    void Build();
    void NFTSlimePropertyInit(const ArenaSlimeInfo& slime, const NFTParts& nftParts);

private:
    WIDGET(SlimePortrait, portrait);
    WIDGET(Label, txLevel);
    WIDGET(Slider, sdExp);
    WIDGET(Label, txExpPercent);
};
