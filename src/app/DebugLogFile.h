#pragma once
// The debug log of a run goes to debug.log in the data directory, started afresh each run. It is
// the player's alone (0600) and a symbolic link standing in its place is not followed.

#include <filesystem>

class DebugLogFile {
public:
    explicit DebugLogFile(const std::filesystem::path& file);
    ~DebugLogFile();
    DebugLogFile(const DebugLogFile&) = delete;
    DebugLogFile& operator=(const DebugLogFile&) = delete;

private:
    int fd_ = -1;
    int sink_ = 0;
};
