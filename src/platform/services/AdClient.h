#pragma once
// The rewarded-video advertising client: one placement, at most one loaded video at a time.
// The game requests a video, shows it when an offer is taken and disposes it when it no longer
// wants it. When a shown video closes, watched or skipped alike, the client reports "closed";
// the report may start on any thread and reaches the closed callback on the main thread at the
// next frame start. Game code reaches the client in use through AdClient::Current(); on this
// machine that is the desktop stand-in, which shows a video panel of its own.
//
// A client is started once, at start-up. It initialises itself and reports itself ready, at once
// or much later and from any thread; the ready callback then runs on the main thread at the next
// frame start.

#include <functional>
#include <string>

namespace eng {

class MainThreadQueue;

class AdClient {
public:
    explicit AdClient(MainThreadQueue& mainThread) : mainThread_(mainThread) {}
    virtual ~AdClient() = default;
    AdClient(const AdClient&) = delete;
    AdClient& operator=(const AdClient&) = delete;

    // Initialises the client; `ready` runs on the main thread once it reports itself ready. A
    // client already started is not started again.
    void Start(std::function<void()> ready);
    bool Started() const { return started_; }
    bool IsReady() const { return ready_; }
    // Safe from any thread: the client is ready, and the ready callback runs at the next frame
    // start.
    void ReportReady();

    // Loads a video; ignored while a load is running or a video is held.
    virtual void RequestVideo() = 0;
    // Shows the loaded video. With none loaded it logs the error, puts the request to load one
    // first in the status text and requests a video; the caller is not told.
    virtual void ShowVideo() = 0;
    // Drops the loaded video, if any.
    virtual void Dispose() = 0;
    virtual bool HasVideo() const = 0;

    // Runs on the main thread once for every video that closed.
    void SetClosedCallback(std::function<void()> callback) { closed_ = std::move(callback); }
    bool HasClosedCallback() const { return bool(closed_); }
    // Safe from any thread: the callback runs at the next frame start.
    void ReportClosed();
    bool OnMainThread() const;

    // The client's one line of status for a scene that shows it.
    const std::string& status() const { return status_; }
    void SetStatus(std::string text) { status_ = std::move(text); }

    // The client in use: the one set last, or the current engine's desktop stand-in.
    static AdClient& Current();
    // nullptr goes back to the stand-in. The caller keeps `client` alive while it is set.
    static void SetCurrent(AdClient* client);

protected:
    // The client's own set-up, run by Start; it ends by reporting ready, now or later. The
    // stand-in has nothing to set up.
    virtual void Initialise() { ReportReady(); }
    MainThreadQueue& mainThread() { return mainThread_; }

private:
    MainThreadQueue& mainThread_;
    bool started_ = false;
    bool ready_ = false;
    std::function<void()> onReady_;
    std::function<void()> closed_;
    std::string status_;
};

}  // namespace eng
