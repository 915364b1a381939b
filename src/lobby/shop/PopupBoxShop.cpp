/*
 * Shows the shop rows of one tab at a time beside the ticket and sapphire counts. OnStart
 * subscribes to the purchase, inventory and new-day events and then opens the tab asked for. News
 * of the buy list leads to OnClickTab, which rebuilds the rows, and news of the inventory leads to
 * _OnUIReflash, which rewrites the counts. OnShopDontouchPanel raises and lowers a panel that
 * stops taps while a purchase is under way.
 */
#include "lobby/shop/PopupBoxShop.h"

#include "backend/PlayFabManager.h"
#include "backend/TitleData.h"
#include "core/audio/AudioManager.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "lobby/shop/ShopContent.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/base/Lists.h"
#include "platform/base/Random.h"
#include "strings/Shop.h"

namespace {

// ActiveSlimeJump draws from one more than this count, so a change here needs a change there.
constexpr std::array kJumpers{"Lobby/VillagerRed", "Lobby/VillagerBlue", "Lobby/VillagerYellow"};

// A slime that breathes, and jumps when its animator plays "Jump".
ui::Node Jumper(Sprite sprite) {
    const ui::Node slime = ui::Image(sprite).Size(120, 120).Origin(Anchor::Bottom);
    Motion::Squish(*slime.object, 1.3f, 0.05f);
    // The squish works on the image and the jump on this outer node, so the two motions do not
    // overwrite each other.
    const ui::Node jumper = ui::Stack({slime}).Name("Jumper");
    Animator& jump = jumper.object->Add<Animator>(AnimatorGraph(
        {Clip("Idle", 1), Clip("Jump", 0.5f).Track("", Property::Y, {{0, 0}, {0.45f, -80}, {1, 0}}, Ease::Out)}));
    // The shop also opens over a paused run.
    jump.realTime = true;
    return jumper;
}

}  // namespace

void PopupBoxShop::Build() {
    ui::Nodes tabs;
    const std::array<std::tuple<PShopTab, StringId, StringId>, 3> kinds{
        {{PShopTab::Best, Str::ShopTabBest, Str::ShopTitleBest},
         {PShopTab::Sapphire, Str::ShopTabSapphire, Str::ShopTitleSapphire},
         {PShopTab::Convenience, Str::ShopTabConvenience, Str::ShopTitleConvenience}}};
    for (const auto& [tab, label, title] : kinds) {
        ShopTabButton& button = shopTabButtons.emplace_back(ShopTabButton{tab, title, {}});
        tabs.push_back(
            ui::Button(button.btTab, label).Name("btTab" + EnumName(tab)).Small().Width(260).OnClick(this, [this, tab] {
                OnClickTab(tab);
            }));
    }

    ui::Nodes slimes;
    for (const char* sprite : kJumpers) {
        slimes.push_back(Jumper(sprite));
        jumpers_.push_back(*slimes.back().object);
    }
    const ui::Node side = ui::Column({
                                         ui::Pill("UI/Shop/TicketIcon_00", txTicketCount),
                                         ui::Pill("UI/SA", txSappire),
                                         ui::Spacer(),
                                         ui::Row(slimes).Gap(-10),
                                     })
                              .Gap(18)
                              .Width(330)
                              .FillY();
    // Empty until OnClickTab puts the first rows in.
    const ui::Node rows = ui::Row({}).Bind(ScrollContent).Gap(22).Padding(12);
    ui::Dialog(*this, txTitle,
               {
                   ui::Row(tabs).Gap(16),
                   ui::Row({side, ui::Inset({ui::HorizontalScroll(rows).Bind(scroll_)}).Fill()}).Gap(24).Fill(),
                   ui::Solid(Palette::Ink.WithAlpha(0.01f)).Bind(objDontTouchPanel).Overlay().BlockInput().Hidden(),
               })
        .Large()
        .OnClose(this, &PopupBoxShop::OnClickClose);
}

void PopupBoxShop::OnStart() {
    UserManager& user = UserManager::Ins();
    PlayFabManager& backend = PlayFabManager::Ins();
    user.OnShopTabMove.Subscribe(this, &PopupBoxShop::OnClickTab);
    user.OnShopDontouchPanel.Subscribe(this, [this](bool block) { objDontTouchPanel->SetActive(block); });
    // Sapphire and store purchases answer through different subjects but are finished alike.
    backend.OnBuyItemCurrencyAck.Subscribe(this, &PopupBoxShop::OnPurchaseAnswer);
    backend.OnShopBuySaveAck.Subscribe(this, &PopupBoxShop::OnPurchaseAnswer);
    backend.OnGetInventoryInfo.Subscribe(this, [this](bool success) {
        if (success) _OnUIReflash();
    });
    // The day's limits and the tickets start again with a new day.
    user.OnDayStateRead.Subscribe(this, [this](EDayState part) {
        if (part == EDayState::ShopList) OnClickTab(currentTab);
        if (part == EDayState::Inventory) _OnUIReflash();
    });
    backend.OnGetShopBuyList.Subscribe(this, [this](bool success) {
        if (success) OnClickTab(currentTab);
    });
    _OnUIReflash();
    // StopOtherTab holds the shop to one tab by hiding the buttons of the others.
    if (param->StopOtherTab) {
        for (const ShopTabButton& button : shopTabButtons) {
            button.btTab->Host().SetActive(button.shopTab == param->BaseshopTab);
        }
    }
    OnClickTab(param->BaseshopTab);
}

void PopupBoxShop::_OnUIReflash() {
    // Without a ConstValue row the maximum keeps its former value, 5 at first, so two tickets then
    // read as 2/5.
    if (!TitleTable<ConstValue>().empty()) ticketMaxCount = TitleRow<ConstValue>().TicketMaxCount;
    const UserManager& user = UserManager::Ins();
    txTicketCount->SetText(Format("{0}/{1}", user.TicketCount(), ticketMaxCount));
    txSappire->SetText(FormatNumber(user.GetVirualCurrencyByType(ECurrency::SA)));
}

void PopupBoxShop::ActiveSlimeJump() {
    // The last draw makes all three jump.
    const int jump = Random::Range(0, 4);
    for (int i = 0; i < Count(jumpers_); ++i) {
        // A draw of 1 makes only the second slime jump, and a draw of 3 makes them all jump. A
        // slime whose object is gone is skipped.
        if ((jump == i || jump == 3) && jumpers_[i]) jumpers_[i]->Require<Animator>().Play("Jump");
    }
}

// Also the way to refresh: called with the current tab, it rebuilds the rows from the latest buy
// list.
void PopupBoxShop::OnClickTab(PShopTab tab) {
    ActiveSlimeJump();
    // A rebuild after a purchase keeps the place in the list.
    if (tab != currentTab) scroll_->SetOffset(0);
    currentTab = tab;
    for (const ShopTabButton& button : shopTabButtons) {
        const bool selected = button.shopTab == tab;
        button.btTab->SetInteractable(!selected);
        button.btTab->SetSkin(ui::Skin("Button", selected ? Tone::Gold : Tone::Muted),
                              ui::Skin("Button", selected ? Tone::Gold : Tone::Muted));
        if (selected) txTitle->SetText(button.titleStrNum);
    }

    // A copy, so that the shared table keeps its order. The stable sort leaves rows of equal
    // TapOrder in table order.
    std::vector<ShopInfo> table;
    std::ranges::copy_if(TitleTable<ShopInfo>(), std::back_inserter(table),
                         [tab](const ShopInfo& row) { return row.ShopTab == tab; });
    std::ranges::stable_sort(table, {}, &ShopInfo::TapOrder);
    // Row objects are made only when a tab needs more than exist. With 5 made and 3 needed, the
    // first 3 are refilled and the loop below hides the other 2; with 7 needed, 2 are added.
    for (size_t i = 0; i < table.size(); ++i) {
        if (i == rows_.size())
            rows_.push_back(ui::View<ShopContent>().Into(*ScrollContent).object->Require<ShopContent>());
        // InitData says whether the row is to be seen; one it turns down keeps its place in rows_
        // but is hidden.
        rows_[i]->Host().SetActive(rows_[i]->InitData(table[i]));
    }
    for (size_t i = table.size(); i < rows_.size(); ++i) rows_[i]->Host().SetActive(false);
}

// The rows are rebuilt and the touch block is lifted on failure too, or the shop would stay locked
// after a refused purchase.
void PopupBoxShop::OnPurchaseAnswer(bool success) {
    UserManager& user = UserManager::Ins();
    OnClickTab(currentTab);
    user.LoadingSetActive(false);
    user.OnShopDontouchPanel.Publish(false);
    if (!success) return;
    user.mailCheck = true;
    AudioManager::Ins().PlaySFX(PAudioSFX::Coin);
    Dialogs::Notice(Str::ShopPurchaseDone);
}
