#include "local/wallet/WalletWindow.h"

#include "local/StandIn.h"
#include "local/backend/Ledger.h"
#include "platform/base/Format.h"
#include "platform/system/Application.h"
#include "strings/Common.h"
#include "strings/StandIns.h"

namespace local {
namespace {

constexpr double kCopiedSeconds = 1.5;

}  // namespace

WalletWindow::WalletWindow(std::shared_ptr<LocalBackend> backend, Keyring keyring, bool asksToAttach,
                           std::string dAppUid)
    : backend_(std::move(backend)),
      keyring_(std::move(keyring)),
      asksToAttach_(asksToAttach),
      dAppUid_(std::move(dAppUid)) {}

void WalletWindow::Build() {
    StandInWindow(
        *this, Str::WalletAppTitle,
        {
            Account(),
            ui::Inset({
                          CopyRow("btCopyKey", "UI/Icon/Key", Str::WalletAppKey, &WalletAccount::key),
                          ui::Divider(),
                          CopyRow("btCopyMnemonic", "UI/Icon/Book", Str::WalletAppMnemonic, &WalletAccount::mnemonic),
                      })
                .Gap(10)
                .FillX(),
            StandInNote(Str::WalletAppStandIn),
            AttachRequest().With([this](GameObject& request) { request.SetActive(asksToAttach_); }),
        })
        .OnClose(this, &WalletWindow::Close)
        .Width(1120)
        .Gap(20);
    Host().Add<StandInBackKey>().onBack.Subscribe(this, &WalletWindow::Close);
}

ui::Node WalletWindow::Account() {
    const auto change = [this](void (Keyring::*step)()) {
        return [this, step] {
            (keyring_.*step)();
            ShowAccount();
        };
    };
    return ui::Row({
                       ui::Icon("UI/Icon/Wallet", 140),
                       ui::Column({ui::Label(txAccountId).FontSize(52), ui::Pill("UI/Vemo", txBalance).Width(320)})
                           .Align(Anchor::Left)
                           .Gap(10)
                           .Grow(),
                       ui::Column({
                                      ui::Button(btNextAccount, Str::WalletAppNextAccount)
                                          .Tone(Tone::Cream)
                                          .Small()
                                          .FillX()
                                          .OnClick(this, change(&Keyring::SelectNext)),
                                      ui::Button(Str::WalletAppNewAccount)
                                          .Name("btNewAccount")
                                          .Tone(Tone::Cream)
                                          .Small()
                                          .FillX()
                                          .OnClick(this, change(&Keyring::AddAccount)),
                                  })
                           .Width(300)
                           .Gap(8),
                   })
        .FillX();
}

ui::Node WalletWindow::CopyRow(const char* buttonName, Sprite icon, StringId caption,
                               std::string WalletAccount::* field) {
    const ui::ButtonNode copy =
        ui::Button(Str::WalletAppCopy).Name(buttonName).Tone(Tone::Blue).Small().Icon("UI/Icon/Copy", 44).Width(280);
    copy.OnClick(this, [this, field, button = Ref(copy.Get())] {
        Application::SetClipboard(keyring_.Selected().*field);
        button->SetText(Str::WalletAppCopied);
        AfterReal(kCopiedSeconds, [button] { button->SetText(Str::WalletAppCopy); });
    });
    return ui::Row({ui::Icon(icon), ui::Label(caption).Left().Grow(), ui::Label("••••••••••••").Muted(), copy}).FillX();
}

ui::Node WalletWindow::AttachRequest() {
    const auto attach = [this] {
        const std::string& wallet = keyring_.Selected().id;
        backend_->Administer([&](Context& context) { Ledger(context).ApproveAttach(wallet, dAppUid_); });
        onAttach.Publish(wallet);
        Close();
    };
    return ui::Column({
        ui::Body(Str::WalletAppAttachQuestion),
        ui::Row({
                    ui::Button(Str::No).Name("btDecline").Muted().OnClick(this, &WalletWindow::Close),
                    ui::Button(btAttach, Str::WalletAppAttach).Icon("UI/Icon/Link").OnClick(this, attach),
                })
            .Gap(36),
    });
}

// Each title has a ledger of its own, which learns of the account when it is first shown there.
void WalletWindow::ShowAccount() {
    const WalletAccount& account = keyring_.Selected();
    std::optional<Tokens> balance;
    const bool isStored = backend_->Administer([&](Context& context) {
        Ledger ledger(context);
        if (ledger.OpenWallet(account.id, account.key, account.mnemonic)) balance = ledger.Balance(account.id);
    });
    const bool isUsable = isStored && balance;
    txAccountId->SetPlainText(account.id);
    txBalance->SetText(isUsable ? Format("{0:#,##0.##}", balance->ToDouble()) : "-");
    btAttach->SetInteractable(isUsable);
    btNextAccount->Host().SetActive(keyring_.HasSeveral());
}

void WalletWindow::Close() {
    if (Host().IsDoomed()) return;
    Host().Destroy();
    Application::OnPause().Publish(false);
}

}  // namespace local
