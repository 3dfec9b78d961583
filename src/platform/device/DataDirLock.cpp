/*
 * Tries an exclusive lock without waiting and keeps the open descriptor only on success. Closing
 * that descriptor releases the lock.
 */
#include "platform/device/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) ::close(fd_);
}

DataDirLock::Outcome DataDirLock::Take(const std::filesystem::path& dir, std::string* error) {
    const std::filesystem::path file = dir / kFileName;
    // O_NOFOLLOW refuses a symbolic link, O_NONBLOCK avoids waiting on a pipe, and O_CLOEXEC keeps
    // executed programs from inheriting the lock.
    const int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | flags, 0600);
    // A folder that cannot be written may still hold the lock file of an earlier run.
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | flags);
    if (fd < 0) {
        if (error) *error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return Outcome::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may change errno.
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) {
            if (error) *error = "the data folder " + dir.string() + " is in use by another game";
            return Outcome::InUse;
        }
        if (error) *error = "cannot lock " + file.string() + ": " + std::strerror(why);
        return Outcome::Unavailable;
    }
    // The earlier lock goes only once the new one is held, so a failed Take keeps it.
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    return Outcome::Taken;
}

}  // namespace eng
