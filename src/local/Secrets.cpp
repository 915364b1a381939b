/*
 * Makes random hexadecimal strings and the two kinds of salted hash, with OpenSSL supplying the
 * random bytes and scrypt; a failure there throws instead of giving a weaker result.
 */
#include "local/Secrets.h"

#include <array>
#include <stdexcept>
#include <vector>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/base/Format.h"
#include "platform/system/Sha256.h"

namespace local {

std::string RandomHex(int byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    if (RAND_bytes(bytes.data(), byteCount) != 1) throw std::runtime_error("the system has no random bytes");
    return ToHex(bytes);
}

// The salt's length goes in front so that different pairs cannot give the same text: salt "a:b"
// with key "c" hashes "3:a:b:c", while salt "a" with key "b:c" hashes "1:a:b:c".
std::string HashKey(std::string_view salt, std::string_view key) {
    return Sha256(Format("{0}:{1}:{2}", salt.size(), salt, key));
}

std::string HashPassword(std::string_view salt, std::string_view password) {
    // scrypt needs about 128 * 32768 * 8 bytes here, which is 32 MiB and a little more, so a
    // higher cost or block size also needs a higher limit. Changing the cost, block size or lanes
    // changes the hash, and stored ones no longer match.
    constexpr uint64_t kCost = 1 << 15, kBlockSize = 8, kLanes = 1, kMemoryLimit = 64 << 20;
    std::array<unsigned char, 32> hash;
    if (EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                       salt.size(), kCost, kBlockSize, kLanes, kMemoryLimit, hash.data(), hash.size()) != 1) {
        throw std::runtime_error("the password cannot be hashed");
    }
    return ToHex(hash);
}

}  // namespace local
