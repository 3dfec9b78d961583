/*
 * Computes MD5 digests through OpenSSL's EVP interface and spells them as hexadecimal. Hex and
 * FileHex share one digest routine and differ in the digit table they pass, which sets the letter
 * case.
 */
#include "platform/services/Md5.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace eng {

namespace {

std::string ToHex(const unsigned char* bytes, size_t count, const char* digits) {
    std::string out;
    out.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        // The high four bits come first, so byte 0x3A becomes "3A".
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 0xF]);
    }
    return out;
}

std::string Digest(std::string_view bytes, const char* digits) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> md{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), md.data(), &size, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 digest failed");
    return ToHex(md.data(), size, digits);
}

std::string LowerCase(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string Md5::Hex(std::string_view bytes) {
    return Digest(bytes, "0123456789ABCDEF");
}

std::optional<std::string> Md5::FileHex(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return Digest(bytes, "0123456789abcdef");
}

bool Md5::SameHex(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads the same number of bytes from both sides, so unequal lengths must be
    // turned away first.
    if (a.size() != b.size()) return false;
    const std::string x = LowerCase(a);
    const std::string y = LowerCase(b);
    return CRYPTO_memcmp(x.data(), y.data(), x.size()) == 0;
}

}  // namespace eng
