/*
 * Lays out and fills the market's slime cards and opens the detail popup on a tap. A card's Build
 * places Picture in a frame and keeps that frame in card_; its InitData then passes the item to
 * ShowItem, which stores it for the popup and paints picture, serial, badge and frame.
 * UINFTSlimeFrame adds a plate and outline per class from a table that its Build fills, so Build
 * has to come before InitData.
 */
#include "economy/market/UINFTSlimeFrame.h"

#include "backend/TitleData.h"
#include "core/player/UserManager.h"
#include "core/popup/PopupBox.h"
#include "economy/market/PopupBoxSlimeInfo.h"
#include "platform/animation/Motion.h"
#include "platform/base/Format.h"
#include "platform/base/Lists.h"
#include "strings/Market.h"

namespace {

// What the class colour is darkened towards for the outline of a serial.
constexpr Color kOutlineShade = Palette::Ink;

}  // namespace

ui::Node NFTCardBase::Picture() {
    const ui::Node slime = ui::View<SlimeImageSet>(SlimeImageSet::Style{.breathes = true}).Bind(slimeImageSet).Fill();
    const ui::Node plate = ui::Stack({ui::Image(imgNumber, ui::Skin("Button", Tone::Muted)).Stretch().Fill(),
                                      ui::Outlined(txNumber).FontSize(28).Margin(22, 4, 22, 6)})
                               .At(Anchor::Bottom, {0, -4});
    return ui::Stack({slime, ui::Image(imgClass).Size(64).At(Anchor::TopLeft, {4, 4}), plate}).Fill();
}

// item.metaData is followed without a check, so it has to point to a record.
void NFTCardBase::ShowItem(const NFTData& item) {
    _nftData = item;
    const NFTProperties& nft = item.metaData->properties;
    slimeImageSet->Init(nft);
    txNumber->SetText(std::to_string(item.nftID));
    imgNumber->SetSprite(ui::Skin("Button", SlimeLook::ClassTone(nft.property)));
    imgClass->SetSprite(SlimeLook::ClassBadge(nft.property));
    if (card_) ui::NodeBase{card_.Get()}.SetBackground(ui::Skin("Card", SlimeLook::GradeTone(nft.grade)));
}

// Looks the grade up in the player's nftGradeCosts and gives 0 when no row has it; the sale card
// reads the title table instead.
int NFTCardBase::GradeCost(int grade) {
    const NFTGradeCost* cost = FindBy(UserManager::Ins().nftGradeCosts, &NFTGradeCost::Grade, grade);
    return cost ? cost->Cost : 0;
}

void NFTCardBase::OnClickSlime() {
    // One popup for each card: further taps do nothing while the first is held.
    if (popupBoxSlimeInfo) return;
    auto param = MakeParam<PopupBoxSlimeInfoParam>(PopupCanvasType::Popup_Middle, true);
    param->nftData = nftData();
    popupBoxSlimeInfo = PopupBox::Ins().Show(PopupBoxType::PopupBoxSlimeInfo, param);
}

void UINFTSlimeFrame::Build() {
    const ui::Node price = ui::Row({ui::Icon("UI/Vemo", 44), ui::Label(txCost).FontSize(34)}).Gap(8);
    const ui::Node breed = ui::Row({ui::Icon("UI/Icon/Gift", 30), ui::Outlined(txBreedCount).FontSize(24)})
                               .Gap(4)
                               .Padding(10, 2, 14, 8)
                               .Background(ui::Skin("Button", Tone::Muted))
                               .At(Anchor::TopRight, {-4, 6});
    // Classes count from 1, so the loop includes kClassCount itself. The outline lies 0.6 of the
    // way from the class colour to the shade.
    for (int value = 1; value <= SlimeLook::kClassCount; ++value) {
        ChangeClassInfo.push_back({.color = ESlimeColor(value),
                                   .calssImage = ui::Skin("Button", SlimeLook::ClassTone(value)),
                                   .outlineColor = Lerp(SlimeLook::ClassColor(value), kOutlineShade, 0.6f)});
    }
    const ui::Node card = ui::Card(Tone::Blue, {Picture().Add(breed)}, {price});
    card_ = card.Fill().object;
    ui::Content(*this, ui::Tappable({card}).Name("btSlime").Fill().OnClick(this, &NFTCardBase::OnClickSlime));
}

void UINFTSlimeFrame::InitData(const NFTData& item) {
    ShowItem(item);
    const auto info =
        std::ranges::find(ChangeClassInfo, ESlimeColor(item.metaData->properties.property), &UIChangeClassInfo::color);
    // A class outside the table keeps the plate ShowItem has just set and the outline the label
    // already had.
    if (info != ChangeClassInfo.end()) {
        imgNumber->SetSprite(info->calssImage);
        // A card reused for the same class leaves the label's style untouched.
        if (txNumber->Style().outlineColor != info->outlineColor)
            txNumber->EditStyle().outlineColor = info->outlineColor;
    }
    txBreedCount->SetText("0");
    const NFTGradeCost* cost =
        FindBy(TitleTable<NFTGradeCost>(), &NFTGradeCost::Grade, item.metaData->properties.grade);
    txCost->SetText(FormatNumber(cost ? cost->Cost : 0));
}
