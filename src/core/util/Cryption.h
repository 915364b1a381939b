#pragma once

#include <string>
#include <string_view>

// AES-256-CBC without padding, under the settings "cryptionKey" and "cryptionVector". Input that would lose its tail
// or is not hex throws `std::invalid_argument`.
namespace Cryption {

// The text's bytes must fill whole blocks of 16; the result is lower-case hex.
std::string Encrypt(std::string_view text);
std::string Decrypt(std::string_view hex);
// Blanks are ignored.
std::string HexToByte(std::string_view hex);

}  // namespace Cryption
