#include "platform/device/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>
#include <utility>

namespace eng {
namespace {

namespace fs = std::filesystem;

FileResult Failure(std::string_view what, const fs::path& path, int error) {
    return FileResult{false, std::string(what) + " " + path.string() + ": " + std::strerror(error)};
}

// Closes the descriptor when it goes out of scope, unless Release()d.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

bool ReadAll(int fd, std::string& out) {
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) return true;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        out.append(chunk, size_t(n));
    }
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

fs::path DirectoryOf(const fs::path& path) {
    const fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

// A new, exclusively created file beside the target: "<dir>/.<name>.tmp-<random>".
// Created with mode 0666 so the process umask applies, as it would to the file written in place.
int CreateTemporary(const fs::path& path, fs::path& temporary) {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string suffix = std::to_string(::getpid()) + "-" + std::to_string(counter++) +
                                   "-" + std::to_string(random());
        temporary = DirectoryOf(path) / ("." + path.filename().string() + ".tmp-" + suffix);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

FileResult SyncDirectory(const fs::path& directory) {
    Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) return Failure("cannot open the directory", directory, errno);
    // Some file systems cannot sync a directory (EINVAL); there is nothing more to do on them.
    if (::fsync(dir.Get()) != 0 && errno != EINVAL)
        return Failure("cannot flush the directory", directory, errno);
    return FileResult{};
}

// Writes, syncs and closes the temporary file; the caller removes it on failure.
FileResult FillTemporary(int fd, const fs::path& temporary, std::string_view bytes, bool flush) {
    Descriptor file(fd);
    if (!WriteAll(file.Get(), bytes)) return Failure("cannot write", temporary, errno);
    if (flush && ::fsync(file.Get()) != 0) return Failure("cannot flush", temporary, errno);
    // close reports the errors of delayed writes on some file systems.
    if (::close(file.Release()) != 0) return Failure("cannot close", temporary, errno);
    return FileResult{};
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) return std::nullopt;
    std::string bytes;
    struct stat info {};
    if (::fstat(file.Get(), &info) == 0 && info.st_size > 0) bytes.reserve(size_t(info.st_size));
    if (!ReadAll(file.Get(), bytes)) return std::nullopt;
    return bytes;
}

FileResult WriteFileAtomically(const fs::path& path, std::string_view bytes, bool flush) {
    fs::path temporary;
    const int fd = CreateTemporary(path, temporary);
    if (fd < 0) return Failure("cannot create a temporary file for", path, errno);
    FileResult filled = FillTemporary(fd, temporary, bytes, flush);
    if (filled.ok && ::rename(temporary.c_str(), path.c_str()) != 0)
        filled = Failure("cannot rename the temporary file over", path, errno);
    if (!filled.ok) {
        ::unlink(temporary.c_str());
        return filled;
    }
    return flush ? SyncDirectory(DirectoryOf(path)) : FileResult{};
}

}  // namespace eng
