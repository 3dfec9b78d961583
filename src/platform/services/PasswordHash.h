#pragma once
// Salted one-way password hashing (Argon2id) for the accounts that registration makes. The
// stored form is the standard text "$argon2id$..." that carries its own salt and cost, so a
// check needs nothing but the stored text and the typed password.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class PasswordHash {
public:
    // How much work one hash costs. A login waits for one hash, so the default is the library's
    // interactive level; tests use the least it allows.
    struct Limits {
        unsigned long long operations;
        size_t memoryBytes;
    };
    static Limits Interactive();
    static Limits Minimum();
    static Limits Current();
    static void SetCurrent(Limits limits);

    // The stored form of `password` at the current limits; nullopt when the library fails
    // (out of memory).
    static std::optional<std::string> Hash(std::string_view password);
    // Whether `password` is the one `stored` was made from. Only the stored form above can
    // match; any other text never does.
    static bool Verify(std::string_view stored, std::string_view password);
    // Whether `stored` has the stored form's prefix.
    static bool IsHashed(std::string_view stored);
};

}  // namespace eng
