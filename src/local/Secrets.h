#pragma once

#include <string>
#include <string_view>

namespace local {

// Lower-case hexadecimal of that many unguessable bytes. Unlike `Random`, it does not follow the seed.
std::string RandomHex(int byteCount);

// What is stored in place of a long, generated key: its SHA-256 under a salt. Too fast for passwords.
std::string HashKey(std::string_view salt, std::string_view key);

// What is stored in place of a password: its scrypt hash under a salt.
std::string HashPassword(std::string_view salt, std::string_view password);

}  // namespace local
