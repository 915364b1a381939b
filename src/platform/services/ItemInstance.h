#pragma once

#include <optional>
#include <string>

#include "platform/base/Record.h"

// One item of a player's inventory on the backend.
struct ItemInstance {
    std::string ItemId;
    std::string ItemInstanceId;
    std::string ItemClass;
    std::string DisplayName;
    std::optional<int> RemainingUses;
    std::optional<DateTime> PurchaseDate;
    std::optional<DateTime> Expiration;
    RECORD(ItemInstance, ItemId, ItemInstanceId, ItemClass, DisplayName, RemainingUses, PurchaseDate, Expiration)
};
