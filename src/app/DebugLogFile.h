#pragma once
// The debug log of a run goes to debug.log in the data directory, started afresh each run.

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"

class DebugLogFile {
public:
    explicit DebugLogFile(const std::filesystem::path& file) : out_(file, std::ios::trunc) {
        sink_ = eng::Log::AddSink([this](std::string_view line) { out_ << line << std::endl; });
    }
    ~DebugLogFile() { eng::Log::RemoveSink(sink_); }
    DebugLogFile(const DebugLogFile&) = delete;
    DebugLogFile& operator=(const DebugLogFile&) = delete;

private:
    std::ofstream out_;
    int sink_ = 0;
};
