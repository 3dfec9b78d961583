/*
 * Turns a caught callback failure into one debug log line.
 */
#include "platform/core/Guard.h"

namespace eng {

void LogCallbackFailure(const char* where, const char* what) {
    Log::Debug(std::string("Exception in ") + where + ": " + what);
}

}  // namespace eng
