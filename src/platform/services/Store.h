#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The app store, which takes the money for the shop rows priced in real money.
class Store {
public:
    struct Product {
        std::string productId;
        // As the shop shows them.
        std::string name;
        std::string price;
        // The player whom the purchase is for; the store writes it into the receipt.
        std::string playerId;
    };

    // A completed payment that the game has not yet confirmed as delivered.
    struct Payment {
        std::string receipt;
        std::string productId;
    };

    virtual ~Store() = default;

    // Asks the player to pay. `done` hears, on a later frame, the receipt of the payment, which the game's backend
    // checks with the store; a cancelled or failed payment has none.
    virtual void Purchase(const Product& product, std::function<void(std::optional<std::string> receipt)> done) = 0;

    // A payment stays with the store until the game confirms it, and the store hands it out again until then: the
    // game delivers these, at the latest on its next start.
    virtual std::vector<Payment> Unconfirmed(const std::string& playerId) = 0;
    // The game has delivered the payment, or gives up on one that it can never deliver.
    virtual void Confirm(const std::string& receipt) = 0;
};
