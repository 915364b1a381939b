/*
 * Decides from running totals which rooms are due and adds those not yet listed.
 */
#include "battle/mine/MineRules.h"

#include "platform/base/Lists.h"

namespace {

constexpr int kOpensByRound = 0;
constexpr int kOpensBySlot = 1;

}  // namespace

bool OpenDueRooms(std::vector<OpenRoom>& rooms, std::span<const Mining> table, int round, int slotUses) {
    const size_t before = rooms.size();
    for (const Mining& row : table) {
        const bool hasSlot = row.Type == kOpensBySlot && slotUses > 0;
        // A use is spent even if the row's room is open already: with 2 uses, each call covers the
        // first two slot rows.
        if (hasSlot) --slotUses;
        const bool isDue = hasSlot || (row.Type == kOpensByRound && round >= row.OpenStage);
        if (isDue && !FindBy(rooms, &OpenRoom::index, row.Index)) rooms.push_back({row.Index});
    }
    return rooms.size() > before;
}
