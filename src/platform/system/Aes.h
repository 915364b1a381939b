#pragma once

#include <string>
#include <string_view>

enum class AesDirection { Decrypt, Encrypt };

// AES-256 in CBC mode without padding. Throws `std::invalid_argument` unless the key has 32 bytes, the vector 16, and
// the data whole blocks of 16.
std::string AesCbc(AesDirection direction, std::string_view key, std::string_view vector, std::string_view data);
