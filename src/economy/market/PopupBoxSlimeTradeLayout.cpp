/*
 * Builds the widgets of the NFT market and binds them to the members that the screen's logic
 * fills. Five pages lie on top of each other and ShowTab keeps one of them active. The dashboard
 * and the limited list are made at once, the other three when they are first needed. Because the
 * market page comes late, the filter code has to cope with its absence, whereas whatever the sale
 * answers write to directly must exist from the start.
 */
#include "backend/TitleData.h"
#include "core/util/BusyVeil.h"
#include "economy/market/PopupBoxSlimeTrade.h"
#include "economy/slime/SlimeLook.h"
#include "platform/animation/Motion.h"
#include "platform/base/Format.h"
#include "strings/Market.h"

namespace {

// A numbered line of the guide to buying; it holds no state and reacts to nothing.
ui::Node Step(int number, Sprite icon, StringId text) {
    const ui::Node badge = ui::Stack({ui::Image("UI/Kit/Round").Color(Palette::Accent).Fill(),
                                      ui::Outlined(std::to_string(number)).FontSize(40)})
                               .Size(76);
    return ui::Tile({ui::Row({badge, ui::Icon(icon, 72), ui::Body(text).FontSize(30).Left().Grow()}).Gap(20).FillX()})
        .FillX();
}

// A folding group of the filter panel: its heading folds it, and it starts open.
ui::Node Group(PopupBoxSlimeTrade& screen, int index, StringId title, const ui::Node& content) {
    // The heading stays outside the content that folds, so it can still be tapped to open the
    // group again. The index is passed to OnclickTabActive, which counts its groups from 1.
    const ui::Node heading =
        ui::Tappable({ui::Row({ui::Label(title).FontSize(30).Left().Grow(), ui::Icon("UI/Kit/Chevron", 32)}).FillX()})
            .Name("btFold" + std::to_string(index))
            .FillX()
            .Still()
            .OnClick(&screen, [&screen, index] { screen.OnclickTabActive(index); });
    return ui::Column({heading, content}).Gap(8).FillX();
}

}  // namespace

// Panels are built before the tab control is bound, so the pages may use tabControl in their tap
// handlers but not while they are being built.
void PopupBoxSlimeTrade::Build() {
    const ui::Node balance = ui::Row({ui::Pill("UI/Vemo", txVemotoken).Width(300),
                                      ui::IconButton("UI/Icon/Refresh", 76)
                                          .Name("btRefresh")
                                          .OnClick(this, &PopupBoxSlimeTrade::OnClickGetTokenBalance)})
                                 .Gap(10);
    // The text given here is only the first one; OnSaleWindow switches it between the end of this
    // sale and the opening of the next.
    const ui::Node clock =
        ui::Row({ui::Icon("UI/Icon/Clock", 52), ui::Label(txSaleClock, Str::MarketSaleEndsIn).FontSize(30),
                 ui::View<SaleCountdown>(true).Bind(saleClock)})
            .Gap(14);
    const ui::Node panels = ui::Stack({
                                          BuildDashboard().Bind(objDashboard).Fill(),
                                          BuildLimited().Bind(objLimited).Fill(),
                                          // Most visits stay on the first pages.
                                          ui::Later([this] {
                                              // The page has to be built before the reset, which
                                              // returns at once while nftMarketSlimeList is
                                              // unbound. The reset that OnStart makes does nothing
                                              // for that same reason, so this one gives the new
                                              // page its default filters and the list as it
                                              // stands.
                                              const ui::Node market = BuildMarket();
                                              OnClickFilterReset();
                                              return market;
                                          })
                                              .Bind(objMarket)
                                              .Fill(),
                                          ui::Later([this] { return BuildCodex(); }).Bind(objCodex).Fill(),
                                          ui::Later([this] { return BuildTrade(); }).Bind(objTrade).Fill(),
                                      })
                                .Fill();
    ui::Dialog(*this, Str::MarketTitle,
               {
                   ui::View<objTabControl>().Bind(tabControl).FillX(),
                   panels,
                   ui::Row({clock, ui::Spacer(), balance}).FillX(),
               })
        .Large()
        .Tone(Tone::Red)
        .OnClose(this, &PopupBoxSlimeTrade::OnClickClose);
    // ShowTab is called by hand as well, so that a single page is active before any tab has been
    // chosen.
    tabControl->onTab.Subscribe(this, &PopupBoxSlimeTrade::ShowTab);
    ShowTab(ESlimeMarketButton::DashBoard);

    // The two handles are separate because they end at different times: Unblock hides the waiting
    // part at once and may leave the touch block on for a while longer.
    TouchBlock(dontTouchPanel, objWaiting).Into(Host());
    // It starts hidden, and OnBuyAnswer activates it after a successful purchase. That activation
    // runs the effect's OnEnable, so one instance serves every purchase.
    ui::View<NFTBUY_Effect>().Bind(objBuyNFTAnim).Overlay().Hidden().Into(Host());
}

ui::Node PopupBoxSlimeTrade::BuildDashboard() {
    const ui::Node stall = ui::Icon("UI/Market/Stall", 380);
    Motion::Bob(*stall.object, 10, 2.6f);
    // The count is written by ShowOnSaleCount once today's list has arrived.
    const ui::Node hero = ui::Card(Tone::Red, {stall}, {ui::Outlined(txOnSale).FontSize(36).FillX().Height(60)});
    // Both shortcuts on this page go through the tab control rather than calling ShowTab, so the
    // chosen tab and the visible page stay in step.
    const ui::Node legend =
        ui::Tappable({ui::Tile({ui::Row({ui::Icon("UI/Icon/Crown", 80),
                                         ui::Body(Str::MarketLimitedIntro).FontSize(30).Left().Grow(),
                                         ui::Icon("UI/Icon/Next", 56)})
                                    .Gap(18)
                                    .FillX()})
                          .FillX()})
            .Name("btSeeLimited")
            .FillX()
            .OnClick(this, [this] { tabControl->OnClickTab(ESlimeMarketButton::Limited); });
    const ui::Node browse =
        ui::Button(Str::MarketTabMarket).Name("btBrowse").Icon("UI/Icon/Market").Width(420).OnClick(this, [this] {
            tabControl->OnClickTab(ESlimeMarketButton::Market);
        });
    const ui::Node text =
        ui::Column({ui::Body(Str::MarketWelcome).FontSize(36).Left().FillX(), legend, browse}).Gap(28);
    return ui::Row({hero.Size(520, 560), text.Grow()}).Gap(40).Padding(20, 10).Name("Dashboard");
}

// This page must not be put off like the market page: OnLimitedList updates its list without
// checking that it exists, and the answer may come before the player has opened the tab.
ui::Node PopupBoxSlimeTrade::BuildLimited() {
    return ui::Column(
               {
                   ui::Row({ui::Icon("UI/Icon/Crown", 56), ui::Label(Str::MarketLimitedIntro).FontSize(32)}).Gap(14),
                   ui::Inset({ui::View<NFTLimitedSlimeListScrollView>().Bind(NFTLimitedSlimeList).Fill()}).Fill(),
               })
        .Gap(12)
        .Name("Limited");
}

// Call this once for each screen, as it appends to uiTradeFilterStatContents without clearing it;
// a second call would double the ranges that go into the filter.
ui::Node PopupBoxSlimeTrade::BuildFilters() {
    ui::Nodes stats;
    for (const ENFTSlimeStatType type : SlimeLook::kStats) {
        // Bind fills this reference, so the row can be stored only after the view has been made.
        // The rows keep the order of SlimeLook::kStats, and OnClickFilterApply passes their ranges
        // on in that order.
        Ref<UITradeFilterStatContent> row;
        stats.push_back(ui::View<UITradeFilterStatContent>(type).Bind(row).FillX());
        uiTradeFilterStatContents.push_back(row);
    }
    // The numbers 1 to 4 must match the places in OnclickTabActive's array, or a heading would
    // fold another group. The grade and class selectors are bound twice, once as the selector that
    // is read and once as the object that folds. Folding only hides a group: OnClickFilterApply
    // still reads its settings.
    const ui::Node groups =
        ui::Column(
            {
                Group(*this, 1, Str::MarketGrade,
                      ui::View<SlimeGradeSelect>().Bind(SGradeSelect).Bind(SlimeLayoutGroup)),
                Group(*this, 2, Str::MarketClass,
                      ui::View<SlimeClassSelect>().Bind(SClasSelect).Bind(ClassLayoutGroup)),
                Group(*this, 3, Str::MarketBreedCount,
                      ui::Body(Str::MarketBreedNote).Muted().FillX().Bind(BreedLayoutGroup)),
                Group(*this, 4, Str::MarketStats,
                      ui::Column({ui::Body(Str::MarketStatsNote).Muted().FillX(), ui::Column(stats).Gap(6).FillX()})
                          .FillX()
                          .Bind(StatLayoutGroup)),
            })
            .Gap(18)
            .FillX()
            .Bind(FilterParent);
    // These sit beside the scrolling area, not in it, so they stay in reach however far the groups
    // are scrolled.
    const ui::Node buttons = ui::Row({
        ui::Button(Str::MarketReset)
            .Name("btReset")
            .Muted()
            .Small()
            .Grow()
            .OnClick(this, &PopupBoxSlimeTrade::OnClickFilterReset),
        ui::Button(Str::MarketApply)
            .Name("btApply")
            .Small()
            .Grow()
            .OnClick(this, &PopupBoxSlimeTrade::OnClickFilterApply),
    });
    return ui::Column({ui::Inset({ui::Scroll(groups.Padding(8))}).Fill(), buttons.Gap(12).FillX()})
        .Gap(12)
        .Width(470)
        .FillY();
}

ui::Node PopupBoxSlimeTrade::BuildMarket() {
    // The order of the options must match kSorts in Function_Button, which goes by place: the
    // third option arrives as 2 and sorts by lowest ID. The first must remain the lowest price,
    // since a reset puts the dropdown back to 0 and the sort to LPrice.
    const ui::Node sort = ui::Dropdown(DDmarket, {Str::MarketSortLowestPrice, Str::MarketSortHighestPrice,
                                                  Str::MarketSortLowestId, Str::MarketSortHighestId})
                              .OnChange(this, &PopupBoxSlimeTrade::Function_Button);
    const ui::Node list =
        ui::Column({
                       ui::Row({ui::Icon("UI/Icon/Sort", 52), sort, ui::Spacer()}).Gap(12).FillX(),
                       ui::Inset({ui::View<NFTMarketSlimeListScrollView>().Bind(nftMarketSlimeList).Fill()}).Fill(),
                   })
            .Gap(12)
            .Grow()
            .FillY();
    return ui::Row({BuildFilters(), list}).Gap(20).Name("Market");
}

// One row for each grade in the title data, so a new grade there appears without a change here;
// with an empty table only the introduction is left.
ui::Node PopupBoxSlimeTrade::BuildCodex() {
    ui::Nodes rows;
    for (const GradeStatRange& grade : TitleTable<GradeStatRange>()) {
        ui::Nodes cells{ui::Icon(SlimeLook::GradeBadge(grade.Grade), 72),
                        ui::Label(SlimeLook::GradeName(grade.Grade)).FontSize(32).Left().Width(220)};
        // The same stat order as in the filter rows. The value read with true stands before the
        // one read with false: 10 and 20 would show as 10~20.
        for (const ENFTSlimeStatType type : SlimeLook::kStats) {
            cells.push_back(
                ui::Row({ui::Icon(SlimeLook::StatIcon(type), 44),
                         ui::Label(Format("{0}~{1}", grade.GetStats(type, true), grade.GetStats(type, false)))
                             .FontSize(28)})
                    .Gap(6)
                    .Grow());
        }
        rows.push_back(ui::Tile({ui::Row(cells).Gap(12).FillX()}).FillX().Name("Grade" + std::to_string(grade.Grade)));
    }
    return ui::Column({ui::Label(Str::MarketCodexIntro).FontSize(34), ui::Column(rows).Gap(14).FillX()})
        .Gap(24)
        .Padding(30, 10)
        .Name("Codex");
}

// A fixed guide with nothing bound in it, so it can be built late without any other code having to
// check for it.
ui::Node PopupBoxSlimeTrade::BuildTrade() {
    return ui::Column({
                          Step(1, "UI/Icon/Wallet", Str::MarketStepWallet),
                          Step(2, "UI/Icon/Key", Str::MarketStepKey),
                          Step(3, "UI/Icon/Collection", Str::MarketStepCollect),
                      })
        .Gap(20)
        .Padding(120, 20)
        .FillX()
        .Name("Trade");
}
