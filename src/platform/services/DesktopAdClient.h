#pragma once
// The advertising client on this machine: a "video" is a panel of our own over the game, built
// from the template "VideoPanel" (children "Bg/Count", a text, and "Bg/CloseBtn", a button) on
// a canvas of its own above every other. It counts down kSeconds, then shows the close button;
// closing it reports the video closed. Loading is immediate unless videos are switched off, by
// the setting "loadVideos": false in "videos.json" in the data directory or by SetLoadsVideos,
// in which case every load fails and no video is ever held.

#include <string>

#include "platform/json/Fields.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/services/AdClient.h"

namespace eng {

class Engine;

struct VideoSettings {
    static constexpr const char* kFileName = "videos.json";
    bool loadVideos = true;
    ENG_FIELDS(loadVideos)
};

class DesktopAdClient : public AdClient {
public:
    static constexpr float kSeconds = 5.0f;
    static constexpr const char* kTemplate = "VideoPanel";
    // The status text of a show attempt that found no video: "load the video first".
    static constexpr const char* kLoadFirst = "请先加载广告";

    explicit DesktopAdClient(Engine& engine);

    void RequestVideo() override;
    void ShowVideo() override;
    void Dispose() override;
    bool HasVideo() const override { return state_ == State::Loaded || state_ == State::Played; }

    void SetLoadsVideos(bool loads) { loadsVideos_ = loads; }
    bool LoadsVideos() const { return loadsVideos_; }
    bool IsShowing() const { return state_ == State::Showing; }
    // The video panel while it shows; nullptr otherwise.
    Object* panel() const { return panel_.get(); }
    // The close button's tap: ends the video once the countdown is over.
    void Close();

private:
    enum class State { Empty, Loaded, Showing, Played };

    void ReadSettings(Engine& engine);
    Object* MakePanel();
    void Tick(float seconds);
    void ShowCountdown();
    void EndShowing();

    State state_ = State::Empty;
    bool loadsVideos_ = true;
    float remaining_ = 0;
    Ref<Object> canvas_;
    Ref<Object> panel_;
};

}  // namespace eng
