/*
 * Builds the rows and the error text that the e-mail popups share. Address and Password both go
 * through Field, so their icons and widths match.
 */
#include "lobby/account/EmailForm.h"

#include "platform/base/Format.h"
#include "strings/Login.h"

namespace EmailForm {
namespace {

ui::Node Field(Sprite icon, ui::Slot<InputField> field, StringId hint) {
    return ui::Row({ui::Icon(icon, 72), ui::InputField(field, hint)}).Width(kWidth);
}

}  // namespace

ui::Node Prompt(StringId text) {
    return ui::Body(text).FontSize(34).Width(kWidth);
}

ui::Node Address(ui::Slot<InputField> field) {
    return Field("UI/Icon/Mail", field, Str::EmailAddressHint);
}

ui::Node Password(ui::Slot<InputField> field, StringId hint) {
    const ui::Node row = Field("UI/Icon/Lock", field, hint);
    // Field fills the reference while it builds the row, so masking can only come after it.
    field.ref->SetMasked(true);
    return row;
}

std::string SignInFailure(const AuthResult& result) {
    return result.status == AuthStatus::Canceled ? "Sign-in canceled" : Format("Error : {0}", result.error);
}

}  // namespace EmailForm
