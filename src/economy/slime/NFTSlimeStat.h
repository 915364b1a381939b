#pragma once

#include "economy/slime/SlimeLook.h"
#include "platform/ui/Kit.h"

// The five stats of a slime, as a row of tiles.
class NFTSlimeStat : public Component {
public:
    void Build();
    void Init(const NFTStats& stats);

private:
    WIDGET(Label, txHP);
    WIDGET(Label, txATK);
    WIDGET(Label, txSPD);
    WIDGET(Label, txCRI);
    WIDGET(Label, txDEF);
};
