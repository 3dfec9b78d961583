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

// The file's bytes, or nothing when it cannot be opened or read (missing, a directory, no access).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Replaces the file at path with bytes so that a reader (or a crash) sees either the old file or
// the new one, never a mix: the bytes go to a temporary file in the same directory, named
// ".<name>.tmp-<unique>" (callers may clear leftovers of a crash by that prefix), which is then
// renamed over the target. With flush, the temporary file is synced before the rename and the
// directory after it, so the new file survives a power loss once this returns.
// The rename is the commit point: any failure before it leaves the old file exactly as it was
// and removes the temporary file; only a failed directory sync comes after it, and it is reported
// with the file already replaced.
FileResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                               bool flush);

}  // namespace eng
