/*
 * Builds five equal tiles, each with an icon, a caption and a number, and writes a slime's stats
 * into them. Build ties a stat type to a label and Init ties the same label to a field, so the two
 * lists must be kept in step.
 */
#include "economy/slime/NFTSlimeStat.h"

#include "core/util/UIFunctionLib.h"

void NFTSlimeStat::Build() {
    const auto tile = [](ENFTSlimeStatType type, ui::Slot<Label> value) {
        // Zero width plus Grow shares the row evenly, whatever the length of a caption or number.
        return ui::Tile({
                            ui::Icon(SlimeLook::StatIcon(type), 52),
                            ui::Label(UIFunctionLib::GetStatString(type)).Muted().FontSize(22).Height(32),
                            ui::Label(value).Height(44),
                        })
            .Width(0)
            .Grow()
            .Padding(10, 12, 10, 16)
            .Gap(0);
    };
    using enum ENFTSlimeStatType;
    const ui::Nodes tiles{tile(hp, txHP), tile(attack, txATK), tile(speed, txSPD), tile(critical, txCRI),
                          tile(defence, txDEF)};
    ui::Content(*this, ui::Row(tiles).Gap(10).FillX());
}

void NFTSlimeStat::Init(const NFTStats& stats) {
    txHP->SetText(std::to_string(stats.hp));
    txATK->SetText(std::to_string(stats.attack));
    txSPD->SetText(std::to_string(stats.speed));
    txCRI->SetText(std::to_string(stats.critical));
    txDEF->SetText(std::to_string(stats.defence));
}
