/*
 * Builds the tabs from one table and keeps a single one selected. A toggle switched on leads to
 * OnClickTab, which redraws every tab and then publishes the choice on onTab.
 */
#include "economy/market/objTabControl.h"

#include "strings/Market.h"

namespace {

constexpr std::array kTabs{
    std::pair{ESlimeMarketButton::DashBoard, Str::MarketTabDashboard},
    std::pair{ESlimeMarketButton::Limited, Str::MarketTabLimited},
    std::pair{ESlimeMarketButton::Market, Str::MarketTabMarket},
    std::pair{ESlimeMarketButton::Codex, Str::MarketTabCodex},
    std::pair{ESlimeMarketButton::Trade, Str::MarketTabTrade},
};

}  // namespace

void objTabControl::Build() {
    ui::Nodes tabs;
    // Room for all entries up front keeps them from moving while the nodes are bound to their
    // slots.
    uiTabs.reserve(kTabs.size());
    for (const auto& [id, caption] : kTabs) {
        UITabOnClick& tab = uiTabs.emplace_back(UITabOnClick{.onClickButton = id});
        const ui::Node marker = ui::Image("UI/Kit/Dot").Size(22).At(Anchor::Bottom, {0, 8}).Pivot(Anchor::Center);
        tabs.push_back(ui::Tab(tab.btSelect, caption).Name("tab" + EnumName(id)).Add(marker.Bind(tab.objSelect)));
    }
    ui::Content(*this, ui::Tabs(tabs));
    for (const UITabOnClick& tab : uiTabs) {
        tab.btSelect->onValueChanged.Subscribe(this, [this, id = tab.onClickButton](bool on) {
            if (on) OnClickTab(id);
        });
    }
    OnClickTab(ESlimeMarketButton::DashBoard);
}

void objTabControl::OnClickTab(ESlimeMarketButton settingTab) {
    for (const UITabOnClick& tab : uiTabs) {
        const bool selected = tab.onClickButton == settingTab;
        // A change made here must not come back through onValueChanged, or the handler would call
        // OnClickTab again.
        tab.btSelect->SetOn(selected, false);
        tab.objSelect->SetActive(selected);
    }
    onTab.Publish(settingTab);
}
