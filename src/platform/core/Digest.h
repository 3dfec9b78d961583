#pragma once
// A digest of bytes, to tell a file that was damaged after it was written from the one written.

#include <string>
#include <string_view>

namespace eng {

// The SHA-256 of the bytes as 64 lower-case hex digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace eng
