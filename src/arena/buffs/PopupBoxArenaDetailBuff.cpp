/*
 * Shows a table of buff totals with a row for each slime class and a column for each stat. Build
 * makes the cells and records the class and stat of each one, and OnStart then sums the buffs from
 * the popup's parameter into them.
 */
#include "arena/buffs/PopupBoxArenaDetailBuff.h"

#include "arena/buffs/BuffLook.h"
#include "economy/slime/SlimeLook.h"
#include "records/ArenaSlimeInfo.h"
#include "strings/ArenaParty.h"

namespace {

// Shared by the headings and the cells, so that the columns line up.
constexpr float kCellWidth = 190;

}  // namespace

void PopupBoxArenaDetailBuff::Build() {
    // The empty 96 matches the width of the class badge that starts each row below.
    const ui::Node header = ui::Row({ui::Spacer().Width(96)}).Gap(10);
    for (const EBuffType type : BuffLook::kTypes) {
        header.Add(ui::Column({ui::Icon(BuffLook::StatIcon(type), 56), ui::Label(BuffLook::StatName(type)).Muted()})
                       .Width(kCellWidth));
    }
    const ui::Node table = ui::Column({header}).Gap(10);
    // Classes count from 1 here; badge 0 stands for all classes and gets no row.
    for (int color = 1; color <= SlimeLook::kClassCount; ++color) {
        const ui::Node row = ui::Row({ui::Icon(SlimeLook::ClassBadge(color), 80).Width(96)}).Gap(10);
        for (const EBuffType type : BuffLook::kTypes) {
            DetailBuffContent& cell = detailBuffList.emplace_back(DetailBuffContent{type, color});
            row.Add(ui::Tile({ui::Label(cell.label).Name("txPercent").FontSize(34)})
                        .Name(EnumName(ESlimeColor(color)) + EnumName(type))
                        .Size(kCellWidth, 84));
        }
        table.Add(row);
    }
    ui::Dialog(*this, Str::ArenaBuffTotalsTitle, {ui::Inset({table}).Padding(24, 18)})
        .Size(1320, 880)
        .OnClose(this, &PopupBoxArenaDetailBuff::OnClickClose);
}

void PopupBoxArenaDetailBuff::OnStart() {
    for (DetailBuffContent& cell : detailBuffList) {
        // The class number is cast to a buff colour, so the two enums must agree on their numbers.
        cell.percent = BuffPercent(param->arenaBuffInfo, EBuffColor(cell.slimeColor), cell.buffType);
        cell.label->SetText(BuffLook::Percent(cell.percent));
        // A total above zero takes the colour of its class, so the cells without a buff stay in
        // the background.
        cell.label->SetColor(cell.percent > 0 ? SlimeLook::ClassColor(cell.slimeColor) : Palette::Muted);
    }
}
