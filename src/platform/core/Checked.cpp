/*
 * Builds the message and throws for both At templates, which keep only the range check.
 */
#include "platform/core/Checked.h"

namespace eng {

void ThrowOutOfRange(const char* what, long long index, size_t size) {
    throw OutOfRange(std::string(what) + ": position " + std::to_string(index) +
                     " is outside a list of " + std::to_string(size));
}

}  // namespace eng
