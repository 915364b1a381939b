#pragma once

#include <functional>
#include <string>

// The app store, which takes the money for the shop rows priced in real money.
class Store {
public:
    struct Product {
        std::string productId;
        // As the shop shows them.
        std::string name;
        std::string price;
    };

    virtual ~Store() = default;

    // Asks the player to pay. `done` hears, on a later frame, whether the product was paid for.
    virtual void Purchase(const Product& product, std::function<void(bool)> done) = 0;
};
