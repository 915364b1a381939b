#include "economy/wallet/WalletKeyForm.h"

#include "strings/Wallet.h"

namespace WalletKeyForm {
namespace {

constexpr float kWidth = 860;

ui::Node Field(Sprite icon, ui::Slot<InputField> field, StringId hint, const char* pasteName) {
    const ui::Node input = ui::InputField(field, hint).Grow();
    field.ref->SetMasked(true);
    const Ref<InputField> target = field.ref;
    const ui::Node paste = ui::Button(Str::WalletKeyPaste).Name(pasteName).Small().Tone(Tone::Blue).Width(190);
    paste.object->Require<Button>().onClick.Subscribe(paste.object, [target] {
        if (!target) return;
        target->Focus();
        target->Paste();
    });
    return ui::Row({ui::Icon(icon, 72), input, paste}).Gap(16).Width(kWidth);
}

}  // namespace

bool IsAcceptable(const std::string& mnemonic, const std::string& privateKey) {
    return mnemonic.empty() != privateKey.empty();
}

std::string Secret(const std::string& mnemonic, const std::string& privateKey) {
    return privateKey.empty() ? mnemonic : privateKey;
}

ui::Node Fields(ui::Slot<InputField> mnemonic, ui::Slot<InputField> privateKey) {
    return ui::Column({
                          Field("UI/Icon/Book", mnemonic, Str::WalletPhraseField, "btPasteMnemonic"),
                          Field("UI/Icon/Key", privateKey, Str::WalletKeyField, "btPastePrivateKey"),
                          ui::Body(Str::WalletKeyOneField).Muted().Width(kWidth),
                      })
        .Gap(18);
}

}  // namespace WalletKeyForm
