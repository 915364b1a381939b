#pragma once

#include <functional>

#include "platform/services/Store.h"
#include "platform/ui/Node.h"

namespace local {

// The store stand-in's card over the game: the product, its price, and a pay button that charges nothing. Every way
// of closing but that button is a cancel.
class StoreSheet : public Component {
public:
    StoreSheet(Store::Product product, std::function<void(bool)> done)
        : product_(std::move(product)), done_(std::move(done)) {}
    void Build();

private:
    void Close(bool paid);

    Store::Product product_;
    std::function<void(bool)> done_;
    WIDGET(Label, txProductName);
    WIDGET(Label, txProductPrice);
    WIDGET(Button, btPay);
    WIDGET(Button, btCancelPay);
};

}  // namespace local
