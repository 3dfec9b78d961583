/*
 * Hashes the bytes in one OpenSSL call, throws if that fails, then spells the digest out as hex.
 */
#include "platform/core/Digest.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace eng {

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high four bits go first and zeros are kept, so byte 0x0A becomes "0a".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xF];
    }
    return hex;
}

}  // namespace eng
