#pragma once

#include <span>
#include <vector>

#include "records/InfiniteMode.h"

struct OpenRoom {
    // The `Index` of its `Mining` row.
    int index = 0;
    bool isWorking = false;
};

// Appends the rooms that the round and the uses of the mine-slot item open. Returns whether there were any.
bool OpenDueRooms(std::vector<OpenRoom>& rooms, std::span<const Mining> table, int round, int slotUses);

// Which of the gold piles shows: one size more for every two workers, and -1 for none.
constexpr int GoldPileFor(int workers) {
    return (workers + 1) / 2 - 1;
}
