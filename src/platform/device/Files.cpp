#include "platform/device/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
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

// Reads to the end, refusing more than maxBytes (the file may grow while it is read).
bool ReadAll(int fd, std::string& out, size_t maxBytes) {
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) return true;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (out.size() + size_t(n) > maxBytes) {
            errno = EFBIG;
            return false;
        }
        out.append(chunk, size_t(n));
    }
}

ReadResult Unreadable(std::string why) {
    ReadResult result;
    result.status = ReadResult::Status::Unreadable;
    result.error = std::move(why);
    return result;
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a directory";
    if (S_ISFIFO(mode)) return "it is a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
    if (S_ISSOCK(mode)) return "it is a socket";
    return "it is not a regular file";
}

ReadResult ReadOpened(int fd, size_t maxBytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Unreadable(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return Unreadable(KindOf(info.st_mode));
    if (info.st_size < 0 || uint64_t(info.st_size) > maxBytes)
        return Unreadable("it is larger than " + std::to_string(maxBytes) + " bytes");
    // Opened without waiting: reads of a regular file block as usual from here on.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    ReadResult result;
    result.bytes.reserve(size_t(info.st_size));
    if (!ReadAll(fd, result.bytes, maxBytes)) return Unreadable(std::strerror(errno));
    result.status = ReadResult::Status::Read;
    return result;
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
// Created with mode 0600: the game's files are the player's alone, whatever the umask.
int CreateTemporary(const fs::path& path, fs::path& temporary) {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string suffix = std::to_string(::getpid()) + "-" + std::to_string(counter++) +
                                   "-" + std::to_string(random());
        temporary = DirectoryOf(path) / ("." + path.filename().string() + ".tmp-" + suffix);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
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

ReadResult ReadRegularFile(const fs::path& path, size_t maxBytes, bool followLinks) {
    try {
        const int flags =
            O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (followLinks ? 0 : O_NOFOLLOW);
        Descriptor file(::open(path.c_str(), flags));
        if (file.Get() < 0) {
            // No file can be there when a folder on the way is a file.
            if (errno == ENOENT || errno == ENOTDIR) return ReadResult{};
            if (errno == ELOOP && !followLinks) return Unreadable("it is a symbolic link");
            return Unreadable(std::strerror(errno));
        }
        return ReadOpened(file.Get(), maxBytes);
    } catch (const std::exception& e) {
        return Unreadable(e.what());
    }
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    ReadResult read = ReadRegularFile(path, kReadWholeFileCap);
    if (!read.IsRead()) return std::nullopt;
    return std::move(read.bytes);
}

int OpenPrivateForWriting(const fs::path& path, bool append) {
    // Opened without waiting so that a FIFO at the path cannot stop the game; it is refused.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK |
                      (append ? O_APPEND : 0);
    Descriptor file(::open(path.c_str(), flags, 0600));
    if (file.Get() < 0) return -1;
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) return -1;
    if (!S_ISREG(info.st_mode)) {
        errno = EINVAL;
        return -1;
    }
    if (!append && ::ftruncate(file.Get(), 0) != 0) return -1;
    const int status = ::fcntl(file.Get(), F_GETFL);
    if (status >= 0) ::fcntl(file.Get(), F_SETFL, status & ~O_NONBLOCK);
    return file.Release();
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
