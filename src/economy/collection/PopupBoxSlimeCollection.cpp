/*
 * Builds the collection screen and fills it through a chain of requests and answers. On start it
 * subscribes to the backend and only then sends its requests, so that even an immediate answer is
 * heard. `OnSerials` turns the wallet's serials into metadata rows for the loader, whose finished
 * list arrives in `OnSlimeList`. From there `Refilter` derives the grid from that list and the
 * toggles, while the detail area follows `curData`, which the filter or a tap sets. `EmptySlime`
 * switches between the empty state and the filled layout.
 */
#include "economy/collection/PopupBoxSlimeCollection.h"

#include "backend/PlayFabManager.h"
#include "backend/TitleData.h"
#include "core/player/UserManager.h"
#include "core/util/BusyVeil.h"
#include "economy/collection/CollectionRules.h"
#include "economy/slime/NFTLoadManager.h"
#include "economy/slime/SkillInfo.h"
#include "platform/base/Format.h"
#include "strings/Wallet.h"

namespace {

// How long the pointer stays blocked after the slimes have arrived and the grid has been filled.
constexpr double kUnblockSeconds = 2;

}  // namespace

void UICollectSlimeSlot::Build() {
    const ui::Node serial = ui::Outlined(txSerial).FontSize(26).At(Anchor::Bottom, {0, -6});
    ui::Content(*this,
                ui::Tappable({ui::Tile({ui::View<SlimeImageSet>().Bind(slimeImg).Fill()}).Padding(8).Fill(), serial})
                    .Name("btSlime")
                    .Fill()
                    .OnClick(this, &UICollectSlimeSlot::OnClickSlime));
}

void UICollectSlimeSlot::InitSmileData(const NFTData& nftData) {
    // Each call replaces the slot's own copy, so a tap selects the slime that the slot shows at
    // that time.
    _nftData = nftData;
    slimeImg->Init(nftData.metaData->properties);
    txSerial->SetText(Format("#{0}", nftData.nftID));
}

void UICollectSlimeSlot::OnClickSlime() {
    // A tap does nothing until the slot has both a slime and its popup; the popup sets itself as
    // `collection` when the cell is created.
    if (_nftData && collection) collection->Select(*_nftData);
}

void PopupBoxSlimeCollection::Build() {
    ui::Nodes toggles;
    // Class numbers start at 1. The toggles are stored in this order, which is also the order in
    // which the grid groups the slimes later.
    for (int value = 1; value <= SlimeLook::kClassCount; ++value) {
        // Use `entry` within this pass only: the next `emplace_back` may move the entries and
        // leave the reference dangling.
        ColorTg& entry = colorToggle.emplace_back(ColorTg{.color = PNFTSlimeClass(value)});
        const Sprite badge = SlimeLook::ClassBadge(value);
        const ui::Node on =
            ui::Stack({ui::Image("UI/Kit/Round").Color(SlimeLook::ClassColor(value)).Fill(), ui::Icon(badge, 60)});
        const ui::Node off =
            ui::Stack({ui::Image("UI/Kit/Round").Fill(), ui::Icon(badge, 60).Color(Palette::White.WithAlpha(0.35f))});
        toggles.push_back(ui::Toggle(entry.tgColor, on, off).Name("tg" + EnumName(entry.color)).Size(84));
    }
    const ui::Node grid =
        ui::Column({ui::Row(toggles).Gap(12),
                    ui::Inset({ui::View<CollectSlimeListScrollView>().Bind(collectSlimeList).Fill()}).Fill()})
            .Gap(14)
            .Grow()
            .FillY()
            .Bind(objGrid);
    const ui::Node badge = ui::Row({ui::Outlined(txUID).FontSize(34)})
                               .Background(ui::Skin("Button", Tone::Purple))
                               .Padding(30, 4, 30, 14)
                               .Bind(imgUID)
                               .At(Anchor::Bottom, {0, 10});
    const ui::Node detail =
        ui::Column({
                       ui::Stack({ui::View<SlimeImageSet>(SlimeImageSet::Style{.breathes = true}).Bind(ImgSlime).Fill(),
                                  badge})
                           .Size(250),
                       ui::Tile({ui::Body(txSkillDes).FontSize(26).Left().Top().FillX().Height(64)}).FillX(),
                       ui::View<NFTSlimeStat>().Bind(stats),
                       ui::Button(Str::NftCollectionDetails)
                           .Name("btDetail")
                           .Icon("UI/Icon/Info")
                           .Tone(Tone::Blue)
                           .Width(380)
                           .OnClick(this, &PopupBoxSlimeCollection::OnClickDetail),
                   })
            .Gap(14)
            .Width(660)
            .Bind(objDetail);
    // Shares a stack with the grid and the details, so `EmptySlime` has to hide those when it
    // shows this.
    const ui::Node empty =
        ui::Inset(
            {ui::Column({ui::Icon("UI/Icon/Collection", 220), ui::Body(Str::NftCollectionEmpty).FontSize(36)}).Gap(20)})
            .Bind(objEmpty)
            .Overlay();
    const ui::Node balance = ui::Row({ui::Pill("UI/Vemo", txVemotoken).Width(300),
                                      ui::IconButton("UI/Icon/Refresh", 76)
                                          .Name("btRefresh")
                                          .OnClick(this, &PopupBoxSlimeCollection::OnClickGetTokenBalance)})
                                 .Gap(10);
    ui::Dialog(
        *this, Str::NftCollectionTitle,
        {ui::Stack({ui::Row({grid, detail}).Gap(28).Fill(), empty}).Fill(), ui::Row({ui::Spacer(), balance}).FillX()})
        .Large()
        .Tone(Tone::Blue)
        .OnClose(this, &PopupBoxSlimeCollection::OnClickClose);
    TouchBlock(dontTouchPanel, objWaiting).Into(Host());
    // Subscribing waits until the toggles exist and are bound. A change of one toggle redoes the
    // whole filter, so the handler has no use for the new value.
    for (const ColorTg& toggle : colorToggle) {
        toggle.tgColor->onValueChanged.Subscribe(this, [this](bool) { Refilter(); });
    }
    // Gives each new cell its way back to this popup; without it, taps on the slimes would have no
    // effect.
    collectSlimeList->onCellCreated.Subscribe(this, [this](Ref<UICollectSlimeSlot> cell) { cell->collection = this; });
}

void PopupBoxSlimeCollection::OnStart() {
    PlayFabManager& backend = PlayFabManager::Ins();
    UserManager::Ins().LoadingSetActive(false);
    dontTouchPanel->SetActive(true);
    detailInfoCheck = true;
    backend.OnGetNFTSerialNumbersAck.Subscribe(this, &PopupBoxSlimeCollection::OnSerials);
    // After a failed read the balance is unknown until the refresh button reads it again.
    backend.OnGetTokenBalanceAck.Subscribe(this, [this](bool success) {
        // With this pattern 1234.5 reads "1,234.5" and 0 reads "0".
        txVemotoken->SetText(success ? FormatNumber(UserManager::Ins().VemoTokenCount, "#,##0.##") : "-");
    });
    backend.UpdateSlimeList.Subscribe(this, &PopupBoxSlimeCollection::OnSlimeList);
    GetSellList();
    OnClickGetTokenBalance();
}

void PopupBoxSlimeCollection::GetSellList() {
    dontTouchPanel->SetActive(false);
    const UserManager& user = UserManager::Ins();
    // Without a linked wallet there is no account to ask about, so the empty state is final and no
    // request goes out.
    if (!user.IsWalletLinked()) return EmptySlime(true);
    EmptySlime(false);
    // Must come after `EmptySlime`, which hides this sign. It is a child of `dontTouchPanel`, so
    // it shows only because `EmptySlime(false)` has just turned that panel on.
    objWaiting->SetActive(true);
    PlayFabManager::Ins().GetNFTSerialNumbersReq(user.walletAccountID);
}

// With false, this prepares the layout for slimes that are still to come: the touch block goes on
// and stays until `OnSlimeList` lifts it. With true, nothing more is expected, so the block is
// lifted at once and the detail button is disarmed through `detailInfoCheck`.
void PopupBoxSlimeCollection::EmptySlime(bool empty) {
    objWaiting->SetActive(false);
    objEmpty->SetActive(empty);
    objDetail->SetActive(!empty);
    objGrid->SetActive(!empty);
    imgUID->SetActive(!empty);
    dontTouchPanel->SetActive(!empty);
    detailInfoCheck = !empty;
}

void PopupBoxSlimeCollection::OnClickGetTokenBalance() {
    // This text stands until the balance answer, handled in `OnStart`, replaces it. Without a
    // linked wallet no answer will come, so the dash is set right away.
    txVemotoken->SetText(Str::WalletBalanceLoading);
    if (UserManager::Ins().IsWalletLinked()) {
        PlayFabManager::Ins().GetTokenBalanceReq();
    } else {
        txVemotoken->SetText("-");
    }
}

// The wallet's serials with the metadata of the title data go to the loader, which publishes their items; a failed
// answer shows the empty state.
void PopupBoxSlimeCollection::OnSerials(bool success) {
    if (!success) return EmptySlime(true);
    std::vector<NFTMetaData> held =
        CollectionRules::WalletRows(UserManager::Ins().nftSellSerialNum, TitleTable<NFTMetaData>());
    // Serials missing from the table have been dropped, so a wallet that holds some can still end
    // here. The case must be settled now, because the waiting sign would otherwise stay until the
    // loader publishes a list.
    if (held.empty()) return EmptySlime(true);
    Run(NFTLoadManager::NFTDataAddToList(std::move(held), ENFTList::NFTSellList));
}

// The loader publishes only a wallet that holds slimes, so an empty list has nothing left for the screen to show.
void PopupBoxSlimeCollection::OnSlimeList(const std::vector<NFTData>& list) {
    if (list.empty()) return CloseSelf();
    // Only the sign for waiting goes now; the invisible block around it stays for
    // `kUnblockSeconds` more.
    objWaiting->SetActive(false);
    sellTodayList = list;
    // Every class starts out switched on, so the `Refilter` below shows the whole wallet.
    for (const ColorTg& toggle : colorToggle) toggle.tgColor->SetOn(true, false);
    Refilter();
    After(kUnblockSeconds, [this] { dontTouchPanel->SetActive(false); });
}

void PopupBoxSlimeCollection::Refilter() {
    // A toggle that changes before the first list has arrived ends here and leaves the grid and
    // the selection alone.
    if (sellTodayList.empty()) return;
    std::vector<std::pair<int, bool>> classes;
    for (const ColorTg& toggle : colorToggle) classes.emplace_back(int(toggle.color), toggle.tgColor->IsOn());
    filterList = CollectionRules::OfClasses(sellTodayList, classes);
    collectSlimeList->UpdateList(filterList);
    // Each filter change moves the selection to the first slime shown, even when the one tapped
    // before is still in the grid.
    if (!filterList.empty()) curData = filterList.front();
    InitSlimeSlot();
}

void PopupBoxSlimeCollection::Select(const NFTData& data) {
    // `curData` is a copy, so the selection stays valid when `filterList` is rebuilt or no longer
    // contains the slime.
    curData = data;
    InitSlimeSlot();
}

void PopupBoxSlimeCollection::InitSlimeSlot() {
    if (!curData) return;
    const NFTProperties& nft = curData->metaData->properties;
    ImgSlime->Init(nft);
    // The badge shows the `uid` from the slime's properties, whereas the grid slot shows its
    // `nftID`.
    txUID->SetText(std::to_string(nft.uid));
    txSkillDes->SetText(SkillInfo(nft).Description());
    stats->Init(nft.stats);
}

void PopupBoxSlimeCollection::OnClickDetail() {
    // `detailInfoCheck` is false in the empty state, and `curData` is unset until the first slimes
    // arrive, so there is nothing to open in either case.
    if (!detailInfoCheck || !curData) return;
    // Built on first use, as most visits never open it.
    if (!slimeInfo) ui::View<UiSlimeDetailInfo>().Bind(slimeInfo).Overlay().Into(Host());
    // The back key only hides the panel, so a later click finds it already built and must show it
    // again and refill it with the slime selected now.
    slimeInfo->Host().SetActive(true);
    slimeInfo->InitDefaultInfo(*curData);
    slimeInfo->InitBasicInfo(*curData);
}
