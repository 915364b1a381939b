#pragma once

#include <string>

#include "platform/ui/Kit.h"

// The two masked fields in which the player types the wallet's recovery phrase or its private key, one of them.
// What is typed lives in these fields only: it is sent with one request and never logged or kept.
namespace WalletKeyForm {

// Exactly one of the two is filled; blanks count as filled, since the texts are sent as typed.
bool IsAcceptable(const std::string& mnemonic, const std::string& privateKey);
// The filled one. The backend tells a phrase from a key by itself, so either travels as the key.
std::string Secret(const std::string& mnemonic, const std::string& privateKey);

// The prompt, the two fields with their paste buttons and the hint that only one is to be filled.
ui::Node Fields(ui::Slot<InputField> mnemonic, ui::Slot<InputField> privateKey);

}  // namespace WalletKeyForm
