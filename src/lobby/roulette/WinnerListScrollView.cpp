/*
 * Fills the lists of recent winners for both the roulette and the expedition. The prize type is a
 * template parameter: it picks the table in which a winner's rank is looked up, and the row found
 * goes to `Fill`, which is the same code for both.
 */
#include "lobby/roulette/WinnerListScrollView.h"

#include "core/player/UserManager.h"
#include "lobby/roulette/DrawRules.h"
#include "platform/base/Format.h"
#include "strings/Draws.h"

namespace {

// The argument is never read. Its type alone chooses between the two overloads, which is why
// `InitData` can pass a null pointer.
const std::vector<RouletteData>& PrizeTable(const RouletteData*) {
    return UserManager::Ins().rouletteDatas;
}

const std::vector<ExpeData>& PrizeTable(const ExpeData*) {
    return UserManager::Ins().tourDatas;
}

}  // namespace

void WinnerListContentObject::Build() {
    ui::Content(*this,
                ui::Tile({ui::Row({
                                      ui::Image(imgReward).Size(72),
                                      ui::Label(txUserNickName).FontSize(30).Left().Grow(),
                                      ui::Label(txRewardValue).FontSize(30).Color(Palette::Accent).Right().Width(150),
                                  })
                              .Gap(18)
                              .Fill()})
                    .Padding(18, 6)
                    .Fill());
}

void WinnerListContentObject::Fill(const RouletteWinnerInfo& winner, const PrizeData* prize) {
    // The name doesn't come from the game's own tables, so it is set as plain text, unlike the
    // amount.
    txUserNickName->SetPlainText(winner.NickName);
    imgReward->SetSprite(prize ? Sprite(prize->ImagePath) : Sprite("UI/None"));
    txRewardValue->SetText(prize ? FormatNumber(prize->RewardValue) : "");
}

template <class Prize>
void WinnerLine<Prize>::InitData(const RouletteWinnerInfo& winner) {
    Fill(winner, DrawRules::FindPrize(PrizeTable(static_cast<const Prize*>(nullptr)), winner.Rank));
}

template <class Prize>
WinnerList<Prize>::WinnerList()
    : ListView<RouletteWinnerInfo, WinnerLine<Prize>>(
          {.cellSize = {kAuto, 92}, .spacing = {8, 8}, .emptyText = Str::DrawNoWinners}) {}

// The template bodies stand in this source file, so the types used elsewhere must be instantiated
// here or they won't link. A further prize type needs its two lines here and a `PrizeTable`
// overload.
template class WinnerLine<RouletteData>;
template class WinnerLine<ExpeData>;
template class WinnerList<RouletteData>;
template class WinnerList<ExpeData>;
