/*
 * Plays a pretend rewarded video as a countdown panel, driven by one state value. A request moves
 * Empty to Loaded, a successful show moves Loaded to Showing, closing moves Showing to Played, and
 * Dispose returns Loaded or Played to Empty. Played still counts as a held video, so a new request
 * is ignored until Dispose has run. The tick registered with the engine counts the time down while
 * a panel is showing.
 */
#include "platform/services/DesktopAdClient.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/json/Json.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace eng {

namespace {
constexpr int kUiLayer = 5;
constexpr int kAboveEverything = 1000;
}  // namespace

DesktopAdClient::DesktopAdClient(Engine& engine) : AdClient(engine.Service<MainThreadQueue>()) {
    ReadSettings(engine);
    // The registered system captures this, so the client must live as long as the engine may run
    // it.
    engine.AddSystem(Phase::AfterUpdate, [this] { Tick(Time::deltaTime()); });
}

void DesktopAdClient::ReadSettings(Engine& engine) {
    std::ifstream in(engine.device().DataDir() / VideoSettings::kFileName);
    // Without a settings file the default stands and videos load.
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    VideoSettings settings;
    if (!json::Read(text.str(), settings)) {
        Log::Debug(std::string("videos: ") + VideoSettings::kFileName +
                   " is not readable; videos load");
        return;
    }
    loadsVideos_ = settings.loadVideos;
}

void DesktopAdClient::RequestVideo() {
    if (state_ != State::Empty) return;
    if (!loadsVideos_) {
        Log::Debug("rewardVideoAd load failed: no video to load");
        return;
    }
    state_ = State::Loaded;
    Log::Debug("rewardVideoAd loaded");
}

void DesktopAdClient::ShowVideo() {
    if (state_ != State::Loaded) {
        Log::Debug("rewardVideoAd show failed: no video is loaded");
        SetStatus(kLoadFirst);
        RequestVideo();
        return;
    }
    // On failure the state stays Loaded, so the same video can be shown later.
    if (!MakePanel()) {
        Log::Debug(std::string("rewardVideoAd show failed: no template ") + kTemplate);
        return;
    }
    state_ = State::Showing;
    remaining_ = kSeconds;
    // Fills in the count at once, so the panel does not wait for the first tick to read 5.
    ShowCountdown();
    Log::Debug("rewardVideoAd shown");
}

Object* DesktopAdClient::MakePanel() {
    Scene& scene = Engine::Current().scene();
    Object* canvas = scene.CreateObject("VideoCanvas");
    canvas->SetLayer(kUiLayer);
    canvas->AddComponent<Canvas>()->sortingOrder = kAboveEverything;
    Object* panel = Instantiate(kTemplate, canvas);
    if (!panel) {
        // Removes the canvas just made, or each failed show would leave an empty one on top of the
        // game.
        scene.Destroy(canvas);
        return nullptr;
    }
    canvas_ = canvas;
    panel_ = panel;
    if (Object* close = panel->Find("Bg/CloseBtn")) {
        close->SetActive(false);
        if (auto* button = close->GetComponent<Button>()) button->AddListener([this] { Close(); });
    }
    return panel;
}

void DesktopAdClient::Tick(float seconds) {
    if (state_ != State::Showing) return;
    if (!panel_) {  // the scene went away under the video: it is over
        EndShowing();
        return;
    }
    remaining_ = std::max(0.0f, remaining_ - seconds);
    ShowCountdown();
}

// Rounding up keeps a number in view until the end: 4.2 seconds left reads 5, 0.3 reads 1, and 0
// clears the text and brings up the close button.
void DesktopAdClient::ShowCountdown() {
    if (!panel_) return;
    if (Object* count = panel_->Find("Bg/Count"))
        if (auto* text = count->GetComponent<Text>())
            text->text = remaining_ > 0 ? std::to_string(int(std::ceil(remaining_))) : "";
    if (Object* close = panel_->Find("Bg/CloseBtn")) close->SetActive(remaining_ <= 0);
}

void DesktopAdClient::Close() {
    // Once the first tap has ended the video, the state is Played, so a second tap cannot report
    // it closed again.
    if (state_ != State::Showing || remaining_ > 0) return;
    EndShowing();
}

void DesktopAdClient::EndShowing() {
    if (canvas_) Engine::Current().scene().Destroy(canvas_.get());
    canvas_ = nullptr;
    panel_ = nullptr;
    state_ = State::Played;
    Log::Debug("rewardVideoAd closed");
    ReportClosed();
}

void DesktopAdClient::Dispose() {
    if (state_ == State::Showing) return;  // the video in view is dropped when it closes
    state_ = State::Empty;
}

}  // namespace eng
