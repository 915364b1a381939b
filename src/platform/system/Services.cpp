/*
 * Holds one service for each interface type, in the order they were provided; lookups search that
 * list and `Clear` empties it from the back.
 */
#include "platform/system/Services.h"

#include <stdexcept>
#include <vector>

#include "platform/base/Lists.h"

namespace Services {
namespace {

// The void pointer still destroys the service by its real type. It must come from a pointer to
// exactly `interface`, because `Get` casts it straight back.
struct Entry {
    std::type_index interface;
    std::shared_ptr<void> service;
};

std::vector<Entry> entries;

}  // namespace

void Store(std::type_index interface, std::shared_ptr<void> service) {
    // A replacement goes to the end, so it counts as the newest in `Clear`.
    std::erase_if(entries, [&](const Entry& entry) { return entry.interface == interface; });
    entries.push_back({interface, std::move(service)});
}

void* Lookup(std::type_index interface) {
    const Entry* entry = FindBy(entries, &Entry::interface, interface);
    if (!entry) throw std::logic_error(std::string("no service provides ") + interface.name());
    return entry->service.get();
}

void Clear() {
    while (!entries.empty()) entries.pop_back();
}

}  // namespace Services
