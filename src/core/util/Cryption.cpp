/*
 * Turns text into hex-coded cipher text and back; both directions share one AES call that reads
 * the key and vector from the settings each time.
 */
#include "core/util/Cryption.h"

#include <charconv>
#include <stdexcept>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/system/Aes.h"
#include "platform/system/Settings.h"

namespace Cryption {
namespace {

std::string Run(AesDirection direction, std::string_view bytes) {
    return AesCbc(direction, Settings::Get("cryptionKey"), Settings::Get("cryptionVector"), bytes);
}

}  // namespace

std::string Encrypt(std::string_view text) {
    std::string hex;
    // Where `char` is signed, the cast keeps a byte such as 0xF0 from counting as a negative
    // number; it comes out as "f0".
    for (const char byte : Run(AesDirection::Encrypt, text)) hex += Format("{0:x2}", uint8_t(byte));
    return hex;
}

std::string Decrypt(std::string_view hex) {
    return Run(AesDirection::Decrypt, HexToByte(hex));
}

std::string HexToByte(std::string_view hex) {
    const std::string digits = ReplaceAll(hex, " ", "");
    std::string bytes;
    for (size_t i = 0; i < digits.size(); i += 2) {
        const std::string_view pair = std::string_view(digits).substr(i, 2);
        uint8_t byte = 0;
        // Both characters must be consumed: "4g" stops after one, and an odd last digit forms a
        // pair of one, so both throw.
        if (std::from_chars(pair.begin(), pair.end(), byte, 16).ptr - pair.begin() != 2)
            throw std::invalid_argument("not valid hex");
        bytes += char(byte);
    }
    return bytes;
}

}  // namespace Cryption
