#pragma once

#include <cstdint>

#include "core/popup/PopupBoxBase.h"
#include "economy/exchange/ExchangeParams.h"
#include "economy/exchange/ExchangeRules.h"
#include "records/Config.h"

class HoldButton;

// Chooses how many tokens to get or give in one direction, within the balances, the allowance and the day's caps, and
// runs the exchange: buying tokens after a session check, spending them through the wallet key popup.
class PopupBoxExchangeTrade : public PopupWith<PopupBoxExchangeTradeParam> {
public:
    void Build() override;
    void OnStart() override;
    void OnFixedStep() override;

    void OnClickChangeCount(bool isPlus);
    void OnClickMax();
    void OnClickMin();
    void OnHoldClickPlus(bool isDown);
    void OnHoldClickMinus(bool isDown);

    // The limits as the balances stand now.
    ExchangeRules::Limits Limits() const;
    int Count() const { return iChangeTokenCount; }

private:
    void OnChangedValueCount(const std::string& text);
    void OnClickClose() { CloseSelf(); }
    void UIChangeButtonReflash();
    void UIReflashTotalOriCount();
    void ShowAllowanceLeft();
    void ShowCapLeft();
    void OnTotal(std::optional<int> total);
    void ExChangeToken();
    void SendAfterSessionCheck(bool onceOnly);
    void OnSessionAnswer(bool valid, bool onceOnly);
    void OnExchanged(bool success);
    int64_t AllowanceLeft() const;

    WIDGET(Label, txTitle);
    WIDGET(InputField, txTokenCount);
    WIDGET(Label, txTotalOriCount);
    WIDGET(Label, txOriToTokenExchangeCount);
    WIDGET(Label, txTotalOriExchangeCount);
    WIDGET(GameObject, objCantChanged);
    WIDGET(Button, objOnclickConfirm);
    WIDGET(Button, objMax);
    WIDGET(Button, objMin);
    WIDGET(Image, imgFrom);
    WIDGET(Image, imgTo);
    Ref<HoldButton> btPlus;
    Ref<HoldButton> btMinus;

    int iChangeTokenCount = 1;
    bool firstClickCheck = true;
    Ref<GameObject> objPopupBoxLoading;
    ConstValue constValueJson;
    int exchangeTokenCount = 0;
    // The day's total of this direction, as the exchange last read it; empty while it is unknown.
    std::optional<int> total_;
    bool isButtonDown = false;
    bool isPlus = false;
    uint8_t holdCount = 0;
    bool refreshing_ = false;
    Task sessionPatience_;
};
