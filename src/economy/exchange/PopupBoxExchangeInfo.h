#pragma once

#include "core/popup/PopupBoxBase.h"

// How the exchange works: the rate and tax, the limits, the hours and the wallet key.
class PopupBoxExchangeInfo : public PopupBoxBase {
public:
    void Build() override;

private:
    void OnClickClose() { CloseSelf(); }
};
