/*
 * Keeps one process-wide client pointer and resolves null to the shared recorder at each lookup.
 */
#include "platform/services/Analytics.h"

#include "platform/services/AnalyticsRecorder.h"

namespace eng {

namespace {
Analytics* current = nullptr;
}

Analytics& Analytics::Current() {
    return current ? *current : AnalyticsRecorder::Shared();
}

void Analytics::SetCurrent(Analytics* client) {
    current = client;
}

}  // namespace eng
