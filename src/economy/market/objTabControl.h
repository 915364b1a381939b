#pragma once

#include <vector>

#include "economy/market/MarketRules.h"
#include "platform/ui/Kit.h"

struct UITabOnClick {
    ESlimeMarketButton onClickButton = ESlimeMarketButton::DashBoard;
    Ref<Toggle> btSelect;
    // The marker under the selected tab.
    Ref<GameObject> objSelect;
};

// The market's tab bar. The tapped tab is drawn selected with its marker, every other one plain; which panel a tab
// brings forward is up to the screen, which hears of the tap on `onTab`.
class objTabControl : public Component {
public:
    void Build();
    void OnClickTab(ESlimeMarketButton settingTab);

    std::vector<UITabOnClick> uiTabs;
    Subject<ESlimeMarketButton> onTab;
};
