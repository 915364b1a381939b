/*
 * Checks the sizes and then runs the whole buffer through OpenSSL's AES-256-CBC in one call, in
 * the direction asked for.
 */
#include "platform/system/Aes.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

std::string AesCbc(AesDirection direction, std::string_view key, std::string_view vector, std::string_view data) {
    if (key.size() != 32 || vector.size() != 16)
        throw std::invalid_argument("AES needs a key of 32 bytes and a vector of 16");
    if (data.size() % 16 != 0) throw std::invalid_argument("the data does not fill whole blocks of 16 bytes");

    const auto bytes = [](std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); };
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string result(data.size(), '\0');
    int written = 0;
    // The order matters: `EVP_CipherInit` resets the context, so padding is turned off after it.
    // With padding off and whole blocks, the update puts out every block at once, so no final call
    // is needed and 32 bytes in give 32 bytes out.
    if (!EVP_CipherInit(context.get(), EVP_aes_256_cbc(), bytes(key), bytes(vector),
                        direction == AesDirection::Encrypt) ||
        !EVP_CIPHER_CTX_set_padding(context.get(), 0) ||
        !EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(result.data()), &written, bytes(data),
                          int(data.size()))) {
        throw std::runtime_error("AES failed");
    }
    return result;
}
