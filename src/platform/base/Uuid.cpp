/*
 * Builds a version 4 UUID from sixteen secure random bytes, and throws rather than fall back on a
 * weaker source.
 */
#include "platform/base/Uuid.h"

#include <array>
#include <stdexcept>

#include <openssl/rand.h>

#include "platform/base/Format.h"

std::string NewUuid() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), int(bytes.size())) != 1) throw std::runtime_error("no random bytes are available");
    // The version and variant bits of a random UUID.
    bytes[6] = (bytes[6] & 0x0f) | 0x40;
    bytes[8] = (bytes[8] & 0x3f) | 0x80;

    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        // Two digits a byte, so dashes before bytes 4, 6, 8 and 10 give 8-4-4-4-12.
        text += Format("{0:x2}", int(bytes[i]));
    }
    return text;
}
