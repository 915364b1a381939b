#pragma once

#include "platform/services/Store.h"

namespace local {

// Stands in for the app store with a `StoreSheet`, which charges nothing.
class LocalStore : public Store {
public:
    void Purchase(const Product& product, std::function<void(bool)> done) override;
};

}  // namespace local
