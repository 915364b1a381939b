/*
 * Lays out a tappable news row and, on a tap, hands its item and its own button to the callback
 * from InitData, so that the receiver can pass that button on to MarkIfItHas.
 */
#include "lobby/news/UINoticeList.h"

#include "platform/ui/Kit.h"

void UINoticeList::Build() {
    const ui::Node texts = ui::Column(
        {ui::Label(txTitle).FontSize(32).Left().FillX(), ui::Label(txDate).Muted().FontSize(26).Left().FillX()});
    ui::Content(*this, ui::Tappable({texts.Gap(0).FillX()})
                           .Bind(btList)
                           .Padding(30, 14, 30, 24)
                           .FillX()
                           .Height(136)
                           .Background("UI/Kit/Tile")
                           .OnClick(this, &UINoticeList::OnClickSelect));
    btList->SetSkin("UI/Kit/Tile", ui::Skin("Button", Tone::Gold));
}

void UINoticeList::InitData(TitleNewsItem item, Callback onClick) {
    titleNewsItem = std::move(item);
    actOnClick = std::move(onClick);
    txDate->SetText(titleNewsItem.Timestamp.ToString("MMM d, yyyy "));
    txTitle->SetText(titleNewsItem.Title);
}

void UINoticeList::OnClickSelect() {
    if (actOnClick) actOnClick(titleNewsItem, *btList);
}

void UINoticeList::MarkIfItHas(const Button& selected) const {
    // Compares addresses, not contents: the row that owns `selected` becomes unpressable, and
    // another row becomes pressable again.
    btList->SetInteractable(btList.Get() != &selected);
}
