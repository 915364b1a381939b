#pragma once

#include "core/popup/PopupBoxBase.h"
#include "records/Config.h"
#include "records/Tokens.h"

// Trades tokens against Darazadezu and slime stones in four directions. It shows the balances, the wallet, the rate and
// the allowance, and keeps the rules that hold before a quantity is chosen: the opening hours, the cool-down after
// buying tokens with Darazadezu and the day's cap of slime stones. Each direction opens the quantity popup.
class PopupBoxExchange : public PopupBoxBase {
public:
    void Build() override;
    void OnStart() override;

    void OnClickOriToToken();
    void OnClickTokenToOri();
    void OnClickSlimeStoneToToken();
    void OnClickTokenToSlimeStone();
    void OnClickGetTokenBalance();

private:
    ui::Node BuildStatus();
    ui::Node BuildDirections();
    void OnClickWalletLink();
    void OnClickExchangeInfo();
    void OnClickDetailRate();
    void OnClickClose() { CloseSelf(); }

    void ShowWalletInfo();
    void ShowBalances();
    void ShowCoolDown();
    void ShowRates();
    void SetExchangeLook(bool enabled);
    void OnTokenBalance(bool success);
    void OnExchanged(bool success);
    void OnSerialNumbers(bool success);
    void OpenTrade(ETokenExchangeType type, int ratio, std::optional<int> total);
    Routine CoolDownTimer();

    WIDGET(Label, txWalletInfo);
    WIDGET(Label, txRatio);
    WIDGET(Label, txTokenCount);
    WIDGET(GameObject, objWalletRegister);
    WIDGET(Label, txDarazadezu);
    WIDGET(Label, txSlimeStone);
    WIDGET(Label, txOriToTokenOriCount);
    WIDGET(Label, txTokenToOriOriCount);
    WIDGET(Button, btExchange);
    WIDGET(Label, txBtExchange);
    WIDGET(GameObject, objOnNFT);
    WIDGET(GameObject, objOffNFT);

    // The day's totals as the backend last told them; empty while a read has failed.
    std::optional<int> totalExchangeTokenCount;
    std::optional<int> totalExchangeSlimeStoneCount;
    TokenInfo tokenInfoJson{.ExchangeRatio = 100, .Tax = 5};
    ConstValue constValueJson;
    bool isTokenReq = false;
    bool coolingDown_ = false;
};
