/*
 * Hashes and checks passwords with libsodium's crypto_pwhash string format. The configured limits
 * apply only to new hashes: each stored string carries its own cost settings, so changing the
 * limits leaves older hashes verifiable.
 */
#include "platform/services/PasswordHash.h"

#include <sodium.h>

#include <stdexcept>

namespace eng {

namespace {

void EnsureSodium() {
    // sodium_init returns 1 when the library is already initialised, so only a negative result is
    // a failure.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium could not be initialised");
}

PasswordHash::Limits& Configured() {
    static PasswordHash::Limits limits = PasswordHash::Interactive();
    return limits;
}

}  // namespace

PasswordHash::Limits PasswordHash::Interactive() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordHash::Limits PasswordHash::Minimum() {
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

PasswordHash::Limits PasswordHash::Current() {
    return Configured();
}

void PasswordHash::SetCurrent(Limits limits) {
    Configured() = limits;
}

std::optional<std::string> PasswordHash::Hash(std::string_view password) {
    EnsureSodium();
    char out[crypto_pwhash_STRBYTES] = {};
    const Limits limits = Current();
    // This fails chiefly when the memory the limits ask for cannot be allocated.
    if (crypto_pwhash_str(out, password.data(), password.size(), limits.operations,
                          limits.memoryBytes) != 0)
        return std::nullopt;
    return std::string(out);
}

bool PasswordHash::Verify(std::string_view stored, std::string_view password) {
    // crypto_pwhash_STRBYTES counts the terminating zero, so text of that length or more cannot be
    // a valid hash.
    if (!IsHashed(stored) || stored.size() >= crypto_pwhash_STRBYTES) return false;
    EnsureSodium();
    std::string text(stored);  // the library reads a terminated string
    return crypto_pwhash_str_verify(text.c_str(), password.data(), password.size()) == 0;
}

bool PasswordHash::IsHashed(std::string_view stored) {
    return stored.starts_with(crypto_pwhash_argon2id_STRPREFIX);
}

}  // namespace eng
