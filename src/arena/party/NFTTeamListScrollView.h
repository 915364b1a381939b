#pragma once

#include "arena/cards/ArenaNFTSlimeContent.h"
#include "core/list/ListView.h"
#include "records/ArenaTeamList.h"

// The party editor's list of owned and rented slimes, as cards that mark the party's members.
class NFTTeamListScrollView : public ListView<ArenaSlimeInfo, ArenaNFTSlimeContent> {
public:
    static constexpr Vec2 kCellSize{ArenaNFTSlimeContent::kFullSize.x, ArenaNFTSlimeContent::kFullSize.y + 14};

    NFTTeamListScrollView();

    // Shows the slimes that the filters let through, in the order given.
    void UpdateList(const std::vector<ArenaSlimeInfo>& infos, const std::vector<ArenaClassFilter>& slimeType,
                    const std::vector<ArenaSlimeInfo>& BattleData);

protected:
    void InitList(GameObject& cell, int index) override;

private:
    std::vector<ArenaSlimeInfo> party_;
};
