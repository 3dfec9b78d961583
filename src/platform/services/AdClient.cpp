#include "platform/services/AdClient.h"

#include "platform/core/Engine.h"
#include "platform/services/DesktopAdClient.h"
#include "platform/services/MainThreadQueue.h"

namespace eng {

namespace {
AdClient* current = nullptr;
}

void AdClient::Start(std::function<void()> ready) {
    if (started_) return;
    started_ = true;
    onReady_ = std::move(ready);
    Initialise();
}

void AdClient::ReportReady() {
    mainThread_.Post([this] {
        if (ready_) return;  // a client reports ready once
        ready_ = true;
        if (onReady_) onReady_();
    });
}

void AdClient::ReportClosed() {
    // The callback is read on the main thread, so a client set up after the report still gets it.
    mainThread_.Post([this] {
        if (closed_) closed_();
    });
}

bool AdClient::OnMainThread() const {
    return mainThread_.IsMainThread();
}

AdClient& AdClient::Current() {
    return current ? *current : Engine::Current().Service<DesktopAdClient>();
}

void AdClient::SetCurrent(AdClient* client) {
    current = client;
}

}  // namespace eng
