#include "economy/wallet/WalletLinkScrollView.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/system/Application.h"
#include "strings/Wallet.h"

void UIWalletLink::Build() {
    ui::Content(*this, ui::Tile({ui::Row({
                                             ui::Icon("UI/Icon/Book", 72),
                                             ui::Label(txName).FontSize(34).Left().Grow(),
                                             ui::IconButton("UI/Icon/Link", 84)
                                                 .Name("btJoinLink")
                                                 .Tone(Tone::Blue)
                                                 .OnClick(this, &UIWalletLink::OnClickJoinLink),
                                         })
                                     .Gap(20)
                                     .Fill()})
                           .Fill());
}

void UIWalletLink::InitData(const WalletLink& info) {
    txName->SetPlainText(info.Title);
    URL = Trim(info.URL);
}

bool UIWalletLink::IsWebAddress(const std::string& url) {
    return ::IsWebAddress(url);
}

void UIWalletLink::OnClickJoinLink() const {
    if (!IsWebAddress(URL)) return Log::Error("Not a web address: {0}", URL);
    Application::OpenUrl(URL);
}

WalletLinkScrollView::WalletLinkScrollView()
    : ListView({.cellSize = {kAuto, 130}, .emptyText = Str::WalletGuidesEmpty}) {}
