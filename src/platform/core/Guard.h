#pragma once
// The one boundary around every callback the engine runs: an exception ends that callback only,
// is written to the debug log with where it happened, and the next event runs.

#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace eng {

void LogCallbackFailure(const char* where, const char* what);

template <class F>
bool Guarded(const char* where, F&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& e) {
        LogCallbackFailure(where, e.what());
    } catch (...) {
        LogCallbackFailure(where, "unknown exception");
    }
    return false;
}

}  // namespace eng
