#pragma once

#include <string>
#include <vector>

#include "platform/services/ItemInstance.h"
#include "records/Config.h"
#include "records/Inventory.h"

// Whether the schedule forbids a new run at that UTC time.
bool IsStartBlocked(const ManageData& schedule, DateTime now);

// The first item that grants the boost, or null.
const ItemInstance* FindBoostItem(const std::vector<ItemInstance>& items, EBuffName boost);
// Calendar days until the boost ends; 0 without the boost.
int BoostDaysLeft(const std::vector<ItemInstance>& items, EBuffName boost, DateTime now);
