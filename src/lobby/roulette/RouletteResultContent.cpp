/*
 * Lays out prize tiles and the scrolling grid that holds them. The grid comes first, as it binds
 * the slot that the tiles go into; a tile is built before it is filled, since `Build` binds the
 * icon and label that `Show` writes.
 */
#include "lobby/roulette/RouletteResultContent.h"

#include <algorithm>

#include "platform/base/Format.h"

ui::Node PrizeGrid(ui::Slot<GameObject> content, int entries) {
    constexpr int kColumns = 5, kRowsInView = 2;
    constexpr Vec2 kEntry{200, 220};
    constexpr float kGap = 18;
    // Rounds up to whole rows and keeps the view at one or two: 0 entries give 1 row, 6 give 2,
    // and 50 still 2.
    const int rows = std::clamp((entries + kColumns - 1) / kColumns, 1, kRowsInView);
    const ui::Node grid = ui::Grid(kColumns, kEntry, {}).Gap(kGap).Bind(content);
    return ui::Stack({ui::Scroll(grid)})
        .Size(kColumns * kEntry.x + (kColumns - 1) * kGap + 24, float(rows) * (kEntry.y + kGap));
}

void RouletteResultContent::Build(float popDelay) {
    const ui::Node icon = ui::Image(imgShopIcon).Size(130);
    ui::Content(*this, ui::Tile({icon, ui::Label(txName).FontSize(34).Color(Palette::Accent).FillX().Height(46)})
                           .Padding(10)
                           .Size(200, 220));
    Motion::PopIn(Host(), popDelay);
}

void RouletteResultContent::InitData(const PrizeData* row) {
    // `!row` comes first so that a null row is never read; `Show` then leaves the amount empty by
    // its own check.
    Show(row, !row || row->Rank != RouletteData::kNoPrizeRank);
}

void RouletteResultContent::Show(const PrizeData* row, bool withAmount) {
    imgShopIcon->SetSprite(row ? Sprite(row->ImagePath) : Sprite("UI/None"));
    txName->SetText(row && withAmount ? FormatNumber(row->RewardValue) : "");
}
