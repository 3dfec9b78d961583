#pragma once
// One game at a time on a data folder: a second copy on the same folder would remove the first
// one's temporary files and the two would write over each other's saves. The lock is an advisory
// lock on ".lock" in the folder, held until the lock object goes (or the process ends, however it
// ends).

#include <filesystem>
#include <string>

namespace eng {

class DataDirLock {
public:
    static constexpr const char* kFileName = ".lock";

    enum class Outcome {
        Taken,        // this game has the folder
        InUse,        // another game holds it
        Unavailable,  // the folder cannot hold a lock file (read-only, not a folder): no lock
    };

    DataDirLock() = default;
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    // Takes the lock of `dir` without waiting; `error` says why when it is not Taken.
    Outcome Take(const std::filesystem::path& dir, std::string* error);

private:
    int fd_ = -1;
};

}  // namespace eng
