/*
 * Fills a scrolling list with the prizes of a table and their odds. OnStart picks the table by the
 * popup's parameter, DrawRules::ByRank returns it as a sorted copy, and Fill makes a line for each
 * row. The summed weight comes from UserManager beside the table, and the two have to belong
 * together for the percentages to be right.
 */
#include "lobby/roulette/PopupBoxProbabilityInfo.h"

#include "core/player/UserManager.h"
#include "core/strings/JsonManager.h"
#include "lobby/roulette/DrawRules.h"
#include "platform/base/Format.h"
#include "platform/base/Lists.h"
#include "strings/Draws.h"

void ProbabilityInfoContent::Build() {
    ui::Content(*this, ui::Tile({ui::Row({
                                             ui::Image(imgShopIcon).Size(80),
                                             ui::Label(txName).FontSize(32).Left().Grow(),
                                             ui::Label(txRate).FontSize(34).Color(Palette::Accent).Right().Width(170),
                                         })
                                     .Gap(20)
                                     .Fill()})
                           .Padding(22, 8)
                           .FillX()
                           .Height(104));
}

// The name's text is the pattern, so a name that places the amount itself is free to.
void ProbabilityInfoContent::InitData(const PrizeData& row, int totalRate) {
    // A reward of 1500 reads as the name followed by "x 1,500"; braces in the translated name are
    // taken as placeholders.
    txName->SetText(Format(Tr(row.String) + " x {0:#,##0}", row.RewardValue));
    imgShopIcon->SetSprite(Sprite(row.ImagePath));
    txRate->SetText(DrawRules::RateText(row.Rate, totalRate));
}

void PopupBoxProbabilityInfo::Build() {
    ui::Dialog(*this, Str::DrawOdds, {ui::Inset({ui::Scroll(ui::Column({}).Gap(10).Bind(ScrollContent))}).Fill()})
        .Size(1000, 900)
        .OnClose(this, &PopupBoxProbabilityInfo::CloseSelf);
}

void PopupBoxProbabilityInfo::OnStart() {
    if (param->probabilityInfoType == EProbabilityInfo::Expedition) {
        ExpeditionProbability();
    } else if (param->probabilityInfoType == EProbabilityInfo::Roulette) {
        RouletteProbability();
    }
}

void PopupBoxProbabilityInfo::RouletteProbability() {
    const UserManager& user = UserManager::Ins();
    Fill(DrawRules::ByRank(user.rouletteDatas), user.totalRate);
}

void PopupBoxProbabilityInfo::ExpeditionProbability() {
    const UserManager& user = UserManager::Ins();
    Fill(DrawRules::ByRank(user.tourDatas), user.tourTotalRate);
}

void PopupBoxProbabilityInfo::Fill(const std::vector<PrizeData>& rows, int totalRate) {
    for (int i = 0; i < Count(rows); ++i) {
        // Lines are added to the column that Build bound, without clearing it, so a second call
        // would list the prizes twice.
        const ui::Node line = ui::Stack({}).Name("Rank" + std::to_string(rows[i].Rank)).FillX().Into(*ScrollContent);
        ProbabilityInfoContent& content = line.object->Add<ProbabilityInfoContent>();
        // Build comes first, because InitData writes into the widgets that it creates.
        content.Build();
        content.InitData(rows[i], totalRate);
        objContents.push_back(line.object);
    }
}
