#pragma once

#include <optional>

#include "battle/popups/PopupParams.h"
#include "core/popup/PopupBoxBase.h"

// In sapphires; unset while the shop has no row for the revive.
std::optional<float> RevivePrice();

// Sells the revive, and leads to the shop when the sapphires do not suffice.
class PopupBoxRevive : public PopupWith<PopupBoxReviveParam> {
public:
    void Build() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void OnClickRevive();
    void OnClickBuySa();

    WIDGET(Label, txTitle);
    WIDGET(Label, txDesc);
    WIDGET(Label, txBuySa);
    WIDGET(Label, txRevive);
    WIDGET(Label, txGainSa);
    WIDGET(Label, txUsingSa);
    WIDGET(Label, txMySa);
    WIDGET(Button, btBuySa);
    WIDGET(Button, btRevive);
};
