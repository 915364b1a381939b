#pragma once

#include <vector>

#include "core/popup/PopupBoxBase.h"
#include "lobby/roulette/GameMoneyCounter.h"
#include "lobby/roulette/Roulette.h"
#include "lobby/roulette/WinnerListScrollView.h"

// A spin button: its count, and the looks that tell whether the spin can be paid.
struct RouletteButtonInfo {
    Ref<Button> btSpin;
    int spinCount = 1;
    Ref<Label> txSpin;
};

// The roulette. The player pays Darazadezu for one or ten spins, the backend draws a rank for each, the wheel turns
// to the best one and the result lists them all. It also counts the player's currencies and lists recent winners.
class PopupBoxRoulette : public PopupBoxBase {
public:
    static constexpr int kSpinCounts[] = {1, 10};

    void Build() override;
    void OnStart() override;
    // The wheel turns under the touch block, and then shows what was won.
    bool TakeBackKey() override { return dontTouchPanel->IsActive(); }
    void Close() override;

    // What a spin button does; `Game.cpp` never calls these, the buttons and tests do.
    void OnClickSpin(int spinCount);
    void OnClickSpinRoulette(int count, bool oneMoreCheck);
    void ButtonInteractableOnOff(bool interactable);
    // A tool of the test builds: ten spins sent at once, without the checks, the question or the loading popup. The
    // backend still checks them, and the answer turns the wheel as any spin's does.
    void OnClickConfirm();

private:
    ui::Node BuildSpinButton(int count);
    ui::Node BuildSide();

    void OnInventory(bool success);
    void OnRouletteInfo(bool success);
    void OnSpinAnswer(bool success);
    void OnSpent(int spent);
    void EndOfSpin(const RoulettePieceData& piece);
    void GetVirtualCurrencySetText();
    void ButtonOnOff(int oriAmount);
    static void PopUpBoxYes(StringId desc);
    void OnClickProbability();
    void OnClickRewardTest();
    void OnClickClose() { CloseSelf(); }
    GameMoneyCounter* Counter(ECurrency currency);

    int RouletteSpinFee = 0;
    int spinCount = 0;
    std::vector<RouletteButtonInfo> SpinButtonList;
    std::vector<Ref<GameMoneyCounter>> gameMoneyList;
    Ref<Roulette> roulette;
    Ref<WinnerListScrollView> winnerListScrollView;
    WIDGET(Label, txRouletteInfo);
    WIDGET(GameObject, objNoWinner);
    WIDGET(GameObject, dontTouchPanel);
    WIDGET(Button, btProbability);
    WIDGET(Button, btRewardTest);
    WIDGET(Button, btSpinTenTest);
    WIDGET(GameObject, testTools);
};
