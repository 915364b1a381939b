#include "economy/wallet/PopupBoxWalletBan.h"

#include "core/strings/JsonManager.h"
#include "strings/Common.h"
#include "strings/Wallet.h"

void PopupBoxWalletBan::Build() {
    ui::Dialog(*this, Str::NoticeTitle,
               {
                   ui::Icon("UI/Icon/Lock", 130),
                   ui::Body(txDesc).FontSize(36).Width(860),
                   ui::Button(Str::Yes).Name("btOk").OnClick(this, &PopupBoxWalletBan::OnClickClose),
               })
        .OnClose(this, &PopupBoxWalletBan::OnClickClose);
}

Subject<>& PopupBoxWalletBan::OnShown() {
    static Subject<> shown;
    return shown;
}

void PopupBoxWalletBan::OnStart() {
    const DateTime start = param->startTime;
    const DateTime end = start.AddDays(param->banDayTime);
    txDesc->SetText(Tr(Str::WalletBanPeriod, start.Year(), start.Month(), start.Day(), start.Hour(), start.Minute(),
                       end.Year(), end.Month(), end.Day(), end.Hour(), end.Minute()));
    OnShown().Publish();
}
