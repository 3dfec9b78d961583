#pragma once
// Whole-file reading and crash-safe replacement of a file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct FileResult {
    bool ok = true;
    std::string error;  // what failed and the system's reason; empty when ok
    explicit operator bool() const { return ok; }
};

// What reading a file found: no file, a file that cannot be read, or its bytes.
struct ReadResult {
    enum class Status { Missing, Unreadable, Read };
    Status status = Status::Missing;
    std::string bytes;  // the whole file when Read
    std::string error;  // why it could not be read ("Permission denied"); empty otherwise
    bool Exists() const { return status != Status::Missing; }
    bool IsRead() const { return status == Status::Read; }
};

// The one reader of the files the game keeps and is given: reads a regular file whole, up to
// maxBytes. Anything else that stands at the path (a directory, a FIFO, a device) and a larger
// file are Unreadable, as is a file the process may not read. It never blocks (a FIFO is opened
// without waiting for a writer and refused) and never throws. With followLinks false a symbolic
// link at the path is refused as well.
ReadResult ReadRegularFile(const std::filesystem::path& path, size_t maxBytes,
                           bool followLinks = true);

// The largest file ReadWholeFile reads.
inline constexpr size_t kReadWholeFileCap = size_t(64) << 20;

// The file's bytes (ReadRegularFile up to kReadWholeFileCap), or nothing when it is missing or
// cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Opens `path` for writing with mode 0600 (when it is created) without following a symbolic link
// at the path: append or truncate. The descriptor, or -1 with errno set.
int OpenPrivateForWriting(const std::filesystem::path& path, bool append);

// Replaces the file at path with bytes so that a reader (or a crash) sees either the old file or
// the new one, never a mix: the bytes go to a temporary file in the same directory, named
// ".<name>.tmp-<unique>" (callers may clear leftovers of a crash by that prefix), which is then
// renamed over the target; the new file has mode 0600, readable by this account alone. With flush,
// the temporary file is synced before the rename and the directory after it, so the new file
// survives a power loss once this returns. The rename is the commit point: any failure before it
// leaves the old file exactly as it was and removes the temporary file; only a failed directory
// sync comes after it, and it is reported with the file already replaced.
FileResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                               bool flush);

}  // namespace eng
