/*
 * Draws one icon with an optional count. Both InitData forms look for a picture in several places,
 * from the shared lookup to a fallback, and end in SetCount.
 */
#include "lobby/mail/UIItemObject.h"

#include "core/util/UIFunctionLib.h"
#include "platform/base/Format.h"
#include "platform/ui/Kit.h"

namespace {

// The classes of the items that the shared icon lookup does not know, and the currencies that it leaves bare.
Sprite OwnIcon(std::string_view itemClass) {
    if (itemClass == "heroslimeboost") return "UI/Icon/HeroBoost";
    if (itemClass == "mineboost") return "UI/Icon/MineBoost";
    if (itemClass == EnumName(EItemClass::infinitemap)) return "UI/Shop/Goods/Map";
    return "UI/Icon/Gift";
}

Sprite CurrencyIcon(ECurrency currency) {
    const Sprite icon = UIFunctionLib::GetIcon(currency);
    // The shared icon wins; otherwise the picture is looked up by the currency's enum name.
    return icon ? icon : Sprite::Find("UI/" + EnumName(currency));
}

}  // namespace

void UIItemObject::Build() {
    ui::Content(*this, ui::Inset({ui::Image(imgIcon, "UI/Icon/Gift").Size(76, 76),
                                  ui::Outlined(txCount).FontSize(26).At(Anchor::BottomRight, {-4, -2})})
                           .Size(104, 104));
}

void UIItemObject::InitData(const CatalogItem& item, int count) {
    Sprite icon;
    // The item id is tried as a currency before the class is looked at. If neither yields a
    // picture, OwnIcon decides, and its last resort is the gift.
    if (const auto currency = ParseEnum<ECurrency>(item.ItemId)) {
        icon = CurrencyIcon(*currency);
    } else if (const auto itemClass = ParseEnum<EItemClass>(item.ItemClass)) {
        icon = UIFunctionLib::GetIcon(*itemClass);
    }
    imgIcon->SetSprite(icon ? icon : OwnIcon(item.ItemClass));
    SetCount(count);
}

void UIItemObject::InitData(ECurrency currency, int count) {
    // Without a picture the icon stays as it was, which is the gift on a new object.
    if (const Sprite icon = CurrencyIcon(currency)) imgIcon->SetSprite(icon);
    SetCount(count);
}

void UIItemObject::SetCount(int count) {
    // Zero and negative counts clear the label.
    txCount->SetText(count > 0 ? Format("x{0}", count) : "");
}
