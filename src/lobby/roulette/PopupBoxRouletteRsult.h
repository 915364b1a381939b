#pragma once

#include <vector>

#include "core/popup/PopupBoxBase.h"
#include "records/Draws.h"

// The prizes of the last spin, one entry for each spin in the backend's order, with a flash of light for a top prize.
// However it closes, it forgets the ranks and has the roulette read the balances again.
class PopupBoxRouletteRsult : public PopupBoxBase {
public:
    void Build() override;
    void OnStart() override;
    void Close() override;

private:
    WIDGET(GameObject, ScrollContent);
    WIDGET(Button, btOk);
    std::vector<Ref<GameObject>> objRouletteContents;
    std::vector<RouletteData> _rouletteDataList;
};
