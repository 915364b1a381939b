#pragma once

#include <functional>
#include <optional>
#include <string>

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

    virtual ~Store() = default;

    // Asks the player to pay. `done` hears, on a later frame, the receipt of the payment, which the game's backend
    // checks with the store; a cancelled or failed payment has none.
    virtual void Purchase(const Product& product, std::function<void(std::optional<std::string> receipt)> done) = 0;
};
