#include "app/DebugLogFile.h"

#include <unistd.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/device/Files.h"

DebugLogFile::DebugLogFile(const std::filesystem::path& file)
    : fd_(eng::OpenPrivateForWriting(file, false)) {
    if (fd_ < 0) return;  // the game runs on without a log file
    sink_ = eng::Log::AddSink([this](std::string_view line) {
        std::string text(line);
        text += '\n';
        // Best effort: a full disk loses log lines, never the game.
        if (::write(fd_, text.data(), text.size()) < 0) return;
    });
}

DebugLogFile::~DebugLogFile() {
    if (fd_ < 0) return;
    eng::Log::RemoveSink(sink_);
    ::close(fd_);
}
