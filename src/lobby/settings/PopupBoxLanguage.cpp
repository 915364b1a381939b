/*
 * Wraps the picker in a dialog and passes its change on to whoever opened it.
 */
#include "lobby/settings/PopupBoxLanguage.h"

#include "core/popup/PopupBox.h"
#include "lobby/settings/LanguagePicker.h"
#include "strings/Settings.h"

void PopupBoxLanguage::Build() {
    Ref<LanguagePicker> picker;
    ui::Dialog(*this, Str::SettingsLanguageTab, {ui::View<LanguagePicker>().Bind(picker)})
        .OnClose(this, &PopupBoxLanguage::OnClickClose);
    picker->onChanged.Subscribe(this, [this] {
        // Published before AllClose, so the opener hears it while this popup still stands.
        param->subChange.Publish(true);
        PopupBox::Ins().AllClose();
    });
}
