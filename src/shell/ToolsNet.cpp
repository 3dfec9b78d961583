/*
 * Signs messages and frames them for a byte stream. EncodePacket writes marker, length and
 * payload; DecodePackets takes one frame per call from a cache the caller keeps filling, so it is
 * called again until it returns nothing. MarkerAt decides where a frame may begin, both for
 * decoding and for DropBeforeFrame, which keeps the two in agreement.
 */
#include "shell/ToolsNet.h"

#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Engine.h"
#include "platform/services/Md5.h"

namespace Tools {

namespace {

constexpr size_t kHeader = 8;

int32_t ReadLe32(const std::vector<uint8_t>& bytes, size_t at) {
    // Assembled in unsigned arithmetic so that a top byte of 0x80 or more does not shift into a
    // sign bit. The caller must make sure that four bytes exist from `at`.
    uint32_t v = uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 |
                 uint32_t(bytes[at + 2]) << 16 | uint32_t(bytes[at + 3]) << 24;
    return static_cast<int32_t>(v);
}

void WriteLe32(std::vector<uint8_t>& out, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(v >> shift));
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

}  // namespace

int64_t GetTimestamp() {
    eng::DateTime now = eng::Engine::CurrentOrNull() ? eng::Engine::Current().clock().NowUtc()
                                                     : eng::Clock().NowUtc();
    const int64_t epoch = eng::DateTime::FromCivil(1970, 1, 1, 0, 0, 0).ticks;
    // Ticks per second over 1000 gives ticks per millisecond; the division drops any part of a
    // millisecond.
    return (now.UtcTicks() - epoch) / (eng::DateTime::kTicksPerSecond / 1000);
}

std::string GreateMD5(std::string_view msg) {
    return eng::Md5::Hex(msg);
}

std::string Encryption(std::string_view d, int64_t t, std::string_view v, std::string_view p,
                       std::string_view k) {
    std::string input;
    // The order of the parts is part of the signature, and t goes in as decimal text with no
    // separators.
    input.append(p).append(v).append(d).append(std::to_string(t)).append(k);
    return Lower(GreateMD5(input));
}

std::string ReEncryption(std::string_view d, int64_t t, std::string_view v, std::string_view k) {
    std::string input;
    input.append(v).append(d).append(std::to_string(t)).append(k);
    return GreateMD5(input);
}

// Five payload bytes give a 13-byte frame: 0A 00 00 00, 05 00 00 00, then the payload.
std::vector<uint8_t> EncodePacket(const std::vector<uint8_t>& data) {
    std::vector<uint8_t> frame;
    frame.reserve(kHeader + data.size());
    WriteLe32(frame, kFrameMarker);
    WriteLe32(frame, static_cast<int32_t>(data.size()));
    frame.insert(frame.end(), data.begin(), data.end());
    return frame;
}

// The position of the first marker, or the first of the last 3 bytes when there is none.
size_t MarkerAt(const std::vector<uint8_t>& cache) {
    // The loop stops with 3 bytes left, as ReadLe32 needs 4. Ten bytes without a marker give 7; a
    // cache of 3 or fewer gives 0.
    size_t q = 0;
    while (cache.size() - q > 3 && ReadLe32(cache, q) != kFrameMarker) ++q;
    return q;
}

std::optional<std::vector<uint8_t>> DecodePackets(std::vector<uint8_t>& cache) {
    if (cache.size() < kHeader) return std::nullopt;
    const size_t q = MarkerAt(cache);
    // The size is tested again because skipped bytes do not count towards the header.
    if (cache.size() - q < 4 + 4) return std::nullopt;
    const int32_t length = ReadLe32(cache, q + 4);
    // Tested before waiting for the payload: a negative length would turn huge as size_t, and the
    // wait would not end.
    if (length < 0 || length > kMaxFramePayload)
        throw BadFrameLength("frame length " + std::to_string(length));
    const size_t start = q + kHeader;
    if (cache.size() - start < size_t(length)) return std::nullopt;
    // The payload is copied out before the erase, which also removes the bytes ahead of the marker
    // and leaves later frames in place.
    std::vector<uint8_t> payload(cache.begin() + long(start), cache.begin() + long(start + length));
    cache.erase(cache.begin(), cache.begin() + long(start + length));
    return payload;
}

void DropBeforeFrame(std::vector<uint8_t>& cache) {
    if (cache.size() <= 3) return;
    cache.erase(cache.begin(), cache.begin() + long(MarkerAt(cache)));
}

std::string GetFileMd5(const std::string& filePath) {
    return eng::Md5::FileHex(filePath).value_or(std::string{});
}

std::string ByteArrayToHexString(const std::vector<uint8_t>& data) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    // Three characters per byte, counting the blank that also follows the last one.
    out.reserve(data.size() * 3);
    for (uint8_t b : data) {
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0xF]);
        out.push_back(' ');
    }
    return out;
}

}  // namespace Tools
