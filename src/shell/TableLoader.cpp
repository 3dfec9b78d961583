/*
 * Builds the debug-log line that names a rejected table and the reason.
 */
#include "shell/TableLoader.h"

#include "platform/core/Log.h"

void TableLoader::LogUnreadable(std::string_view resource, std::string_view reason) {
    eng::Log::Debug("table " + std::string(resource) + " left empty: " + std::string(reason));
}
