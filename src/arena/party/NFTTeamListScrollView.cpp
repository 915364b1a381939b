/*
 * Lays slime cards out in a single row and marks those in the party: UpdateList keeps a copy of
 * the party, and InitList looks each card's slime up in it by Id.
 */
#include "arena/party/NFTTeamListScrollView.h"

#include "platform/base/Lists.h"
#include "strings/ArenaParty.h"

NFTTeamListScrollView::NFTTeamListScrollView()
    : ListView({.cellSize = kCellSize,
                .columns = 0,
                .rows = 1,
                .spacing = {18, 12},
                .padding = {10, 14, 10, 14},
                .childAlignment = Anchor::Left,
                .emptyText = Str::ArenaTeamNoSlimes}) {
    onCellCreated.Subscribe(this,
                            [](const Ref<ArenaNFTSlimeContent>& card) { card->SlimeUsingType = UsingPopupBox::Arena; });
}

void NFTTeamListScrollView::UpdateList(const std::vector<ArenaSlimeInfo>& infos,
                                       const std::vector<ArenaClassFilter>& slimeType,
                                       const std::vector<ArenaSlimeInfo>& BattleData) {
    // Set before SetItems, so that cells filled from then on are marked by the new party.
    party_ = BattleData;
    SetItems(FilterArenaSlimes(infos, slimeType, BattleData));
}

void NFTTeamListScrollView::InitList(GameObject& cell, int index) {
    ListView::InitList(cell, index);
    // An index outside the items has no slime to look up.
    if (!IsIndexOf(Items(), index)) return;
    cell.Require<ArenaNFTSlimeContent>().SetSelect(FindBy(party_, &ArenaSlimeInfo::Id, Items()[index].Id) != nullptr);
}
