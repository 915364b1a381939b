#pragma once

#include <vector>

#include "core/popup/PopupBoxBase.h"
#include "lobby/roulette/GameMoneyCounter.h"
#include "lobby/roulette/WinnerListScrollView.h"

// A start button: how many expeditions it sends, and its price.
struct ExpeButtonInfo {
    Ref<Button> btStart;
    int startCount = 1;
    Ref<Label> txStart;
};

// The expedition. The player pays Slime Stones to send the airship out once or ten times, the backend draws a rank
// for each, and the animation and result popups show the finds. It counts the player's Slime Stones and lists what
// everyone found today and the recent winners.
class PopupBoxTour : public PopupBoxBase {
public:
    static constexpr int kStartCounts[] = {1, 10};

    void Build() override;
    void OnStart() override;

    void OnClickTourStart(int count);
    // A tool of the test builds: the start question, then the voyage of a find of rank 1, with the fee counted down
    // on the screen alone. Nothing is sent, and the next read shows the balance again.
    void OnClickTourStartTest();

private:
    ui::Node BuildSide();
    ui::Node BuildAirship();
    ui::Node BuildStartButton(int count);

    void OnInventory(bool success);
    void OnTourInfo(bool success);
    void OnStartAnswer(bool success);
    void StartTour(int count);
    void GetVirtualCurrencySetText();
    void ButtonOnOff(int slimeStoneAmount);
    static void PopUpBoxYes(StringId desc);
    void OnClickProbabilityInfo();
    void AnimTest();
    void OnClickClose() { CloseSelf(); }

    int beforeAmount = 0;
    int expeFee = 0;
    std::vector<ExpeButtonInfo> expeButtonList;
    Ref<GameMoneyCounter> slimeStones;
    Ref<TourWinnerListScrollView> scriptScroll;
    WIDGET(Label, txTodaySlimeStone);
    WIDGET(GameObject, objNoWinner);
    WIDGET(Button, btProbability);
    WIDGET(Button, btTourStartTest);
};
