#pragma once
// The analytics stand-in: every report becomes one JSON line appended to "analytics.jsonl" in the
// data directory of the current engine, and stays in memory for tests to read. The file is the
// player's alone (0600), a symbolic link in its place is not followed, and at kMaxFileBytes it
// becomes "analytics.jsonl.1" (replacing the older one) and a new file is begun.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/json/Fields.h"
#include "platform/services/Analytics.h"

namespace eng {

struct AnalyticsEvent {
    std::string event;  // "missionBegin", "missionCompleted", "chargeRequest", ...
    std::string id;     // mission id, order id or account name
    std::string item;
    std::string currency;
    std::string payment;
    double amount = 0;
    double virtualAmount = 0;
    int level = 0;
    ENG_FIELDS(event, id, item, currency, payment, amount, virtualAmount, level)
};

class AnalyticsRecorder : public Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kOldSuffix = ".1";
    static constexpr size_t kMaxFileBytes = size_t(1) << 20;

    static AnalyticsRecorder& Shared();

    std::string DeviceId() override;
    void MissionBegin(std::string_view missionId) override;
    void MissionCompleted(std::string_view missionId) override;
    void ChargeRequest(std::string_view orderId, std::string_view item, double amount,
                       std::string_view currency, double virtualAmount,
                       std::string_view paymentType) override;
    void ChargeSuccess(std::string_view orderId) override;
    void SetLevel(int level) override;
    void SetAccountName(std::string_view name) override;

    const std::vector<AnalyticsEvent>& events() const { return events_; }
    // How many recorded events are of that kind with that id (any id when `id` is empty).
    int Count(std::string_view event, std::string_view id = {}) const;
    void Clear() { events_.clear(); }

private:
    void Record(AnalyticsEvent event);
    void Append(const AnalyticsEvent& event);
    static void RotateIfFull(const std::filesystem::path& file);

    std::vector<AnalyticsEvent> events_;
};

}  // namespace eng
