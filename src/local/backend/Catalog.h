#pragma once

#include "platform/services/BackendRecords.h"

namespace local {

// A row of the table "Catalog": the item as the client sees it, and how the backend grants it.
// An item with neither uses nor days is owned once and for good.
struct Catalog : CatalogItem {
    // The item that a grant adds to, when it is not this one: "ticket.5" adds five uses to "ticket.1".
    std::string StacksOn;
    // What one grant adds to the remaining uses.
    int Uses = 0;
    // What one grant adds to the item's life.
    int Days = 0;
    RECORD(Catalog, ItemId, ItemClass, DisplayName, Container, StacksOn, Uses, Days)
};

}  // namespace local
