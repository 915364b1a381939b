#include "local/Secrets.h"

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

#include <openssl/rand.h>
#include <openssl/sha.h>

#include "platform/base/Format.h"

namespace local {
namespace {

std::string ToHex(std::span<const unsigned char> bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

}  // namespace

std::string RandomHex(int byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    if (RAND_bytes(bytes.data(), byteCount) != 1) throw std::runtime_error("the system has no random bytes");
    return ToHex(bytes);
}

std::string HashKey(std::string_view salt, std::string_view key) {
    const std::string text = Format("{0}:{1}:{2}", salt.size(), salt, key);
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return ToHex(digest);
}

}  // namespace local
