/*
 * Fills a dialog that explains how a wallet's NFT grade raises the day's token allowance. Build
 * lays out the widgets and binds them to the fields, so it has to run before OnStart, which writes
 * the texts and sprites. Both the player's bonus and the four table lines are worked out as a
 * row's count less that of grade 0.
 */
#include "economy/exchange/PopupBoxNFTBoostTx.h"

#include <algorithm>

#include "core/player/UserManager.h"
#include "core/strings/JsonManager.h"
#include "economy/slime/SlimeLook.h"
#include "strings/Exchange.h"

namespace {

// The grade given here picks only the badge; OnStart writes the text, so the label paired with a
// grade in Build must get the line of that same grade there.
ui::Node GradeLine(int grade, ui::Slot<Label> line) {
    return ui::Row({ui::Icon(SlimeLook::GradeBadge(grade), 56), ui::Label(line).FontSize(30).Left().Grow()})
        .Gap(14)
        .Width(440);
}

// The day's allowance at a grade; 0 for a grade that the table lacks.
int CountAt(const std::vector<ExchangeTokenCount>& table, int grade) {
    // The search goes by grade and not by position, so the table's rows may come in any order; of
    // two rows with one grade, the first counts.
    const auto row = std::ranges::find(table, grade, &ExchangeTokenCount::Grade);
    return row == table.end() ? 0 : row->Count;
}

}  // namespace

void PopupBoxNFTBoostTx::Build() {
    ui::Dialog(
        *this, Str::ExchangeNftBoostTitle,
        {
            ui::Body(txTop).FontSize(32).Width(960),
            ui::Tile({ui::Row({ui::Image(imgGrade).Size(96), ui::Label(txMid).FontSize(40)}).Gap(20).Bind(objMidTop),
                      ui::Body(txBot).FontSize(32).Color(Palette::Good).Width(900)})
                .Width(960),
            ui::Label(txBonusTitle).FontSize(34).Color(Palette::Accent),
            ui::Grid(2, {460, 72},
                     {GradeLine(4, txLegendary), GradeLine(3, txUnique), GradeLine(2, txRare), GradeLine(1, txNormal)}),
        })
        .OnClose(this, &PopupBoxNFTBoostTx::OnClickClose);
}

// The figures come from the allowance table, so that they hold whatever its counts are.
void PopupBoxNFTBoostTx::OnStart() {
    const UserManager& user = UserManager::Ins();
    const std::vector<ExchangeTokenCount>& table = user.exchangeTokenCountList;
    // Grade 0 is the allowance without a bonus. With 100 at grade 0 and 250 at grade 3, the grade
    // 3 line reads 100 + 150, and a player of that grade is told of a bonus of 150.
    const int base = CountAt(table, 0);
    const ExchangeTokenCount& row = user.exchangeTokenCount;

    txTop->SetText(Str::NftAllowanceIntro);
    objMidTop->SetActive(row.Grade != 0);
    if (row.Grade != 0) {
        txMid->SetText(SlimeLook::GradeName(row.Grade));
        txBot->SetText(Tr(Str::NftAllowanceBonus, row.Count - base));
    } else {
        txBot->SetText(Str::NftAllowanceNoBonus);
    }
    // Also runs for grade 0, where the image lies inside objMidTop and so stays hidden with it.
    imgGrade->SetSprite(SlimeLook::GradeBadge(row.Grade));
    const auto line = [&](int grade) {
        return Format("{0} : {1} + {2}", SlimeLook::GradeName(grade), base, CountAt(table, grade) - base);
    };
    txLegendary->SetText(line(4));
    txUnique->SetText(line(3));
    txRare->SetText(line(2));
    txNormal->SetText(line(1));
    txBonusTitle->SetText(Str::NftAllowanceTableTitle);
}
