#pragma once
// The server protocol's helpers of Tools: the timestamp, the signatures and the framing. A frame
// is a little-endian 32-bit marker 10, a little-endian 32-bit payload length N and N bytes of
// the envelope's UTF-8 JSON.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tools {

inline constexpr int32_t kFrameMarker = 10;
// The largest payload a frame may announce; a larger or negative length ends the link.
inline constexpr int32_t kMaxFramePayload = 1 << 20;

// A frame announced a length below 0 or over kMaxFramePayload.
struct BadFrameLength : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Milliseconds from 1970-01-01T00:00:00Z to now on the engine's UTC clock.
int64_t GetTimestamp();
// The MD5 of the bytes of `msg` as 32 upper-case hexadecimal digits.
std::string GreateMD5(std::string_view msg);
// The request signature: MD5 of p + v + d + t + k, lower case.
std::string Encryption(std::string_view d, int64_t t, std::string_view v, std::string_view p,
                       std::string_view k);
// The reply signature: MD5 of v + d + t + k, upper case.
std::string ReEncryption(std::string_view d, int64_t t, std::string_view v, std::string_view k);
// The frame around `data`.
std::vector<uint8_t> EncodePacket(const std::vector<uint8_t>& data);
// Takes the payload of the first complete frame out of `cache` (with any bytes before its
// marker) and returns it; nothing, and `cache` as it was, while no complete frame is there.
// Throws BadFrameLength for a length out of range.
std::optional<std::vector<uint8_t>> DecodePackets(std::vector<uint8_t>& cache);
// Drops the bytes before the first place a frame can begin (a marker, or the last 3 bytes, which
// may start one); DecodePackets would drop them with the next frame, so what it returns is the
// same, and bytes that never hold a frame do not pile up.
void DropBeforeFrame(std::vector<uint8_t>& cache);
// The MD5 of a file's bytes as 32 lower-case hexadecimal digits ("" when it cannot be read).
std::string GetFileMd5(const std::string& filePath);
// Each byte as two upper-case hexadecimal digits and a blank: "0A 1F ".
std::string ByteArrayToHexString(const std::vector<uint8_t>& data);

}  // namespace Tools
