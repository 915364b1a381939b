#pragma once

#include "platform/ui/Kit.h"
#include "records/Draws.h"

// One prize won, as a tile with its icon and amount. Without a row of its rank it shows a neutral icon and no amount.
class RouletteResultContent : public Component {
public:
    // The entry springs up after the delay, so that a list of them fills one by one.
    void Build(float popDelay = 0);
    // The roulette's piece without prize shows only its icon.
    void InitData(const PrizeData* row);

protected:
    void Show(const PrizeData* row, bool withAmount);

    WIDGET(Label, txName);
    WIDGET(Image, imgShopIcon);
};

// The grid that the result popups fill with entries: five to a row, and scrolling beyond two rows.
ui::Node PrizeGrid(ui::Slot<GameObject> content, int entries);

// One find of an expedition; every rank shows its amount.
class TourResultContent : public RouletteResultContent {
public:
    void InitData(const PrizeData* row) { Show(row, true); }
};
