#pragma once
// MD5 digests as hexadecimal text, for the server client's message signatures. MD5 is what the
// server speaks; it is no protection for anything stored here.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Md5 {
public:
    // The digest of `bytes` as 32 upper-case hexadecimal digits.
    static std::string Hex(std::string_view bytes);
    // The digest of a file's bytes as 32 lower-case hexadecimal digits; nullopt when the file
    // cannot be read.
    static std::optional<std::string> FileHex(const std::filesystem::path& path);
    // Whether two digests in hexadecimal are the same, whatever the letter case, in a time that
    // depends only on their lengths.
    static bool SameHex(std::string_view a, std::string_view b);
};

}  // namespace eng
