/*
 * Lists the price of each slime level beside a sample portrait and its star badge. Build makes the
 * rows and binds their labels; OnStart writes the prices from the player's loaded table.
 */
#include "battle/kickstart/PopupBoxKickstartinfo.h"

#include "battle/slimes/SlimeArt.h"
#include "core/player/UserManager.h"
#include "platform/base/Lists.h"
#include "strings/RunScreens.h"

void PopupBoxKickstartinfo::Build() {
    ui::Nodes rows;
    for (int level = 1; level <= Count(txPriceList); ++level) {
        const ui::Node row = ui::Row({
            ui::Icon(SlimePortrait(PSlimeProperty::Ice, level), 92),
            ui::Image(StarBadgePath(level)).Size(195, 54),
            ui::Spacer(),
            ui::Pill("UI/Gold", txPriceList[level - 1]).Width(210),
        });
        rows.push_back(ui::Tile({row.FillX()}).Padding(24, 10).FillX());
    }
    ui::Dialog(*this, Str::KickStartPrices, rows).Gap(10).Width(800).OnClose(this, &PopupBoxKickstartinfo::CloseSelf);
}

void PopupBoxKickstartinfo::OnStart() {
    const auto& grades = UserManager::Ins().kickStartSlimeProbabilities;
    // Row i of the table is taken as level i + 1, so the table has to be in order of grade.
    for (int i = 0; i < std::min(Count(txPriceList), Count(grades)); ++i) {
        txPriceList[i]->SetText(FormatNumber(grades[i].Price));
    }
}
