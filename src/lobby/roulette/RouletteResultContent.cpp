#include "lobby/roulette/RouletteResultContent.h"

#include "platform/base/Format.h"

void RouletteResultContent::Build(float popDelay) {
    const ui::Node icon = ui::Image(imgShopIcon).Size(130);
    ui::Content(*this, ui::Tile({icon, ui::Label(txName).FontSize(34).Color(Palette::Accent).FillX().Height(46)})
                           .Padding(10)
                           .Size(200, 220));
    Motion::PopIn(Host(), popDelay);
}

void RouletteResultContent::InitData(const PrizeData* row) {
    Show(row, !row || row->Rank != RouletteData::kNoPrizeRank);
}

void RouletteResultContent::Show(const PrizeData* row, bool withAmount) {
    imgShopIcon->SetSprite(row ? Sprite(row->ImagePath) : Sprite("UI/None"));
    txName->SetText(row && withAmount ? FormatNumber(row->RewardValue) : "");
}
