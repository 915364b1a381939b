/*
 * Shows four fixed points of text about the exchange, all laid out in Build, with no data to load
 * and nothing to refresh.
 */
#include "economy/exchange/PopupBoxExchangeInfo.h"

#include "strings/Exchange.h"

namespace {

// The fixed width gives all tiles equal edges whatever the length of their text, which grows into
// the space beside the icon.
ui::Node Point(Sprite icon, StringId text) {
    return ui::Tile({ui::Row({ui::Icon(icon, 64), ui::Body(text).FontSize(28).Left().Grow()}).Gap(20).FillX()})
        .Width(1000);
}

}  // namespace

void PopupBoxExchangeInfo::Build() {
    ui::Dialog(*this, Str::ExchangeInfoTitle,
               {
                   ui::Column({
                                  Point("UI/Icon/Exchange", Str::ExchangeInfoRate),
                                  Point("UI/Icon/Clock", Str::ExchangeInfoLimit),
                                  Point("UI/Icon/Notice", Str::ExchangeInfoHours),
                                  Point("UI/Icon/Key", Str::ExchangeInfoKey),
                              })
                       .Gap(10),
               })
        .OnClose(this, &PopupBoxExchangeInfo::OnClickClose);
}
