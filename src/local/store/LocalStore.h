#pragma once

#include <memory>

#include "local/backend/LocalBackend.h"
#include "platform/services/Store.h"

namespace local {

// Stands in for the app store with a `StoreSheet`, which charges nothing. Each payment leaves a receipt in the store's
// record, where the backend looks it up.
class LocalStore : public Store {
public:
    explicit LocalStore(std::shared_ptr<LocalBackend> backend) : backend_(std::move(backend)) {}

    void Purchase(const Product& product, std::function<void(std::optional<std::string> receipt)> done) override;
    std::vector<Payment> Unconfirmed(const std::string& playerId) override;
    void Confirm(const std::string& receipt) override;

private:
    std::shared_ptr<LocalBackend> backend_;
};

}  // namespace local
