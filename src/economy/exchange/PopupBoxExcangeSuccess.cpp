/*
 * Shows the two sides of a finished exchange as picture and amount. Build binds four empty
 * widgets, and OnStart fills them from the param, choosing by direction which count stands on
 * which side.
 */
#include "economy/exchange/PopupBoxExcangeSuccess.h"

#include "platform/base/Format.h"
#include "strings/Common.h"
#include "strings/Exchange.h"

namespace {

constexpr const char* kOri = "UI/OR";
constexpr const char* kToken = "UI/Vemo";
constexpr const char* kSlimeStone = "UI/SS";

// The image and the label are left empty here; the slots let OnStart reach them later.
ui::Node Side(StringId caption, ui::Slot<Image> image, ui::Slot<Label> amount) {
    return ui::Tile({ui::Label(caption).Muted(), ui::Image(image).Size(150), ui::Label(amount).FontSize(48)})
        .Size(340, 330);
}

}  // namespace

void PopupBoxExcangeSuccess::Build() {
    ui::Dialog(*this, Str::ExchangeDoneTitle,
               {
                   ui::Row({Side(Str::ExchangePaid, imgPay, txPay), ui::Icon("UI/Icon/Next", 72),
                            Side(Str::ExchangeReceived, imgTake, txTake)})
                       .Gap(30),
                   ui::Button(Str::Yes).Name("btOk").OnClick(this, &PopupBoxExcangeSuccess::OnClickClose),
               })
        .OnClose(this, &PopupBoxExcangeSuccess::OnClickClose);
}

void PopupBoxExcangeSuccess::OnStart() {
    // Thousands are grouped, so 1050 reads "1,050".
    const std::string ori = Format("{0:#,##0}", param->iOriCount);
    const std::string tokens = Format("{0:#,##0}", param->iTokenCount);
    const auto show = [this](Sprite pay, const std::string& paid, Sprite take, const std::string& taken) {
        imgPay->SetSprite(pay);
        txPay->SetText(paid);
        imgTake->SetSprite(take);
        txTake->SetText(taken);
    };
    switch (param->type) {
        // Three tokens bought at 105 each show 315 on the paid side and 3 on the received side.
        case ETokenExchangeType::OriToToken: return show(kOri, ori, kToken, tokens);
        case ETokenExchangeType::TokenToOri: return show(kToken, tokens, kOri, ori);
        // The quantity popup fills both counts with the same number for slime stones, as they
        // trade one for one. Either text therefore fits either side here and in the next case.
        case ETokenExchangeType::SlimeStoneToToken: return show(kSlimeStone, tokens, kToken, ori);
        case ETokenExchangeType::TokenToSlimeStone: return show(kToken, tokens, kSlimeStone, ori);
        case ETokenExchangeType::None: return;
    }
}
