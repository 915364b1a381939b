#pragma once

#include "platform/services/FirebaseAuth.h"
#include "platform/ui/Kit.h"

// What the popups of e-mail accounts have in common.
namespace EmailForm {

inline constexpr float kWidth = 800;

ui::Node Prompt(StringId text);
ui::Node Address(ui::Slot<InputField> field);
// Masked.
ui::Node Password(ui::Slot<InputField> field, StringId hint);

// What the player is told about a sign-in that did not succeed.
std::string SignInFailure(const AuthResult& result);

}  // namespace EmailForm
