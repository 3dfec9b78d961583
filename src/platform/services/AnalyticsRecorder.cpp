/*
 * Turns each analytics call into an event that goes two ways: as a JSON line to a file in the
 * engine's data directory, and into a vector that Count searches. The report methods fill in an
 * event and pass it to Record, which writes it out and then stores it. When the file cannot be
 * written, Append logs that and returns, so the event is still kept in memory.
 */
#include "platform/services/AnalyticsRecorder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"

namespace eng {

AnalyticsRecorder& AnalyticsRecorder::Shared() {
    static AnalyticsRecorder recorder;
    return recorder;
}

std::string AnalyticsRecorder::DeviceId() {
    // With no engine there is no device to ask, and the id comes back empty.
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->device().DeviceId() : std::string();
}

namespace {

AnalyticsEvent Named(const char* event, std::string_view id = {}) {
    AnalyticsEvent e;
    e.event = event;
    e.id = std::string(id);
    return e;
}

}  // namespace

void AnalyticsRecorder::MissionBegin(std::string_view missionId) {
    Record(Named("missionBegin", missionId));
}

void AnalyticsRecorder::MissionCompleted(std::string_view missionId) {
    Record(Named("missionCompleted", missionId));
}

void AnalyticsRecorder::ChargeRequest(std::string_view orderId, std::string_view item,
                                      double amount, std::string_view currency,
                                      double virtualAmount, std::string_view paymentType) {
    AnalyticsEvent e = Named("chargeRequest", orderId);
    e.item = std::string(item);
    e.currency = std::string(currency);
    e.payment = std::string(paymentType);
    e.amount = amount;
    e.virtualAmount = virtualAmount;
    Record(std::move(e));
}

void AnalyticsRecorder::ChargeSuccess(std::string_view orderId) {
    Record(Named("chargeSuccess", orderId));
}

void AnalyticsRecorder::SetLevel(int level) {
    AnalyticsEvent e = Named("level");
    e.level = level;
    Record(std::move(e));
}

void AnalyticsRecorder::SetAccountName(std::string_view name) {
    Record(Named("accountName", name));
}

int AnalyticsRecorder::Count(std::string_view event, std::string_view id) const {
    int n = 0;
    for (const auto& e : events_)
        if (e.event == event && (id.empty() || e.id == id)) ++n;
    return n;
}

void AnalyticsRecorder::Record(AnalyticsEvent event) {
    // Append has to run first, because the move below empties the event.
    Append(event);
    events_.push_back(std::move(event));
}

void AnalyticsRecorder::Append(const AnalyticsEvent& event) {
    // Reports are best effort: a data directory that cannot be written loses the line, not the
    // game.
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return;
    std::string line;
    if (!json::Write(event, line)) return;
    line += '\n';
    const std::filesystem::path file = engine->device().DataDir() / kFileName;
    // The size is checked before the new line is added, so a file of 1048575 bytes still takes one
    // whole line and is moved only by the next event.
    RotateIfFull(file);
    const int fd = OpenPrivateForWriting(file, true);
    const bool written = fd >= 0 && ::write(fd, line.data(), line.size()) == ssize_t(line.size());
    if (fd >= 0) ::close(fd);
    if (!written) Log::Debug("analytics: cannot append to " + std::string(kFileName));
}

void AnalyticsRecorder::RotateIfFull(const std::filesystem::path& file) {
    // The file would grow for as long as the game is played: at the cap it becomes the one old
    // file kept and a new one is begun.
    struct stat info {};
    // lstat looks at a link itself, not its target, so a link, a directory or a missing file is
    // never renamed here.
    if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    if (uint64_t(info.st_size) < kMaxFileBytes) return;
    std::filesystem::path old = file;
    old += kOldSuffix;
    // rename replaces an earlier old file in one step; if it fails, lines keep going to the full
    // file.
    if (::rename(file.c_str(), old.c_str()) != 0)
        Log::Debug("analytics: cannot move the full " + std::string(kFileName) + " aside");
}

}  // namespace eng
