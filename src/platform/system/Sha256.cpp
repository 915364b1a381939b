/*
 * Hashes a buffer with OpenSSL and writes bytes as hexadecimal text.
 */
#include "platform/system/Sha256.h"

#include <array>

#include <openssl/sha.h>

std::string ToHex(std::span<const unsigned char> bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // The high half comes first: 163 is 10 * 16 + 3 and gives "a3".
    for (const unsigned char byte : bytes) text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

std::string Sha256(std::string_view data) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data());
    return ToHex(digest);
}
