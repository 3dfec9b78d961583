#pragma once
// The game-analytics client: what the game reports about a player's progress and purchases.
// Game code reaches the client in use through Analytics::Current(); on this machine that is the
// stand-in AnalyticsRecorder, which writes JSON lines to the data directory.

#include <string>
#include <string_view>

namespace eng {

class Analytics {
public:
    virtual ~Analytics() = default;

    // The id the client knows this install by.
    virtual std::string DeviceId() = 0;
    virtual void MissionBegin(std::string_view missionId) = 0;
    virtual void MissionCompleted(std::string_view missionId) = 0;
    // A purchase paid in virtual currency (a rewarded video) was asked for, and later granted.
    virtual void ChargeRequest(std::string_view orderId, std::string_view item, double amount,
                               std::string_view currency, double virtualAmount,
                               std::string_view paymentType) = 0;
    virtual void ChargeSuccess(std::string_view orderId) = 0;
    virtual void SetLevel(int level) = 0;
    virtual void SetAccountName(std::string_view name) = 0;

    // The client in use: the one set last, or the recording stand-in.
    static Analytics& Current();
    // nullptr goes back to the stand-in. The caller keeps `client` alive while it is set.
    static void SetCurrent(Analytics* client);
};

}  // namespace eng
