#pragma once
// Rewarded videos: the offer every offering panel makes, the order id of an offer, the handler
// that pays the pending reward when a video closes, and the max-energy reward.
//
// An offer, after its panel's own guard: in the desktop development environment it grants its
// reward at once (no order id, no analytics, no video, the pending state untouched); otherwise
// it arms the kind in UiManager::dreamType, makes the order id, reports the charge request and
// shows the video. Offers that store an extra value compose the steps themselves (the
// offline-earnings offer stores UiManager::Tim before the order id, the unlock-step offer
// UiManager::keji after the report).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "shell/AdRewardKind.h"

class MainPanelCtrl;

namespace Tools {

// The code the offer of `kind` reports as item, currency and payment type; empty outside 1..10.
std::string_view AdItemCode(AdRewardKind kind);

// The desktop development environment (--dev): offers grant at once.
bool IsDevEnvironment();

// "<device id>_<UTC date and time>_<0..98>", or "Tovek+<UTC date and time>_<0..98>" when the
// analytics client knows no device id; stored in UiManager::OdID and returned. The debug log
// gets the id with the device id left out.
std::string MakeOdID();

// The steps of an offer outside the development environment.
void ArmRewardedVideo(AdRewardKind kind);
void ReportChargeRequest(AdRewardKind kind);
void ShowRewardedVideo();

// The whole offer for a kind without an extra value; `reward` is the kind's reward routine,
// which only the development environment runs from here.
void OfferRewardedVideo(AdRewardKind kind, const std::function<void()>& reward);

// At start-up: hooks the closed-video handler to the advertising client in use and starts the
// client, which asks for the first video when it reports itself ready, so the first offer finds
// a video loaded.
void StartRewardedVideos();

// Hooks the closed-video handler to the advertising client in use and asks for its first video;
// does nothing for a client already hooked (as one started at start-up is).
void ConnectRewardedVideos();

// What a closed video (watched or skipped) does: drops it, asks for the next one and pays the
// pending kind through the panel on which the offer was made.
void AdRewardDispatch();

// Whether a video of `kind` would pay anything now: an unlock step stored for kind 2, a gift on
// the gift pop-up for kind 3, earnings stored for kind 4; the other kinds always pay.
bool AdRewardWaiting(AdRewardKind kind);

// A build-chain step of the HUD controller (MainPanelCtrl::Bu pays for the next build step,
// MainPanelCtrl::FreeBu takes it free). False, with a debug line, when the scene has no HUD.
bool RunBuildStep(void (MainPanelCtrl::*step)());

// Kind 2: unlock step `k` (1..24) taken free; anything but `type` 2 or a step outside 1..24 does
// nothing.
void AdReb(int type, int k);

// Kind 4: ten times the offline earnings `Tim` stored at the offer, through the coin rules.
void AdLx(int64_t Tim);

// Kind 1: the energy maximum rises by 10 up to 9999, the energy fills up, and a toast says so.
void MaxEnergyReward();

}  // namespace Tools
