#pragma once

#include <span>
#include <string>
#include <string_view>

// Two lower-case digits for each byte.
std::string ToHex(std::span<const unsigned char> bytes);

// The digest as 64 hexadecimal digits.
std::string Sha256(std::string_view data);
