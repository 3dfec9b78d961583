/*
 * Holds one size for the whole program; SetSize raises each side to at least 1, so dividing by it
 * never meets zero.
 */
#include "platform/ui/Screen.h"

#include <algorithm>

namespace eng {
namespace {

float gWidth = Screen::kDefaultWidth;
float gHeight = Screen::kDefaultHeight;

}  // namespace

float Screen::width() {
    return gWidth;
}

float Screen::height() {
    return gHeight;
}

void Screen::SetSize(float width, float height) {
    gWidth = std::max(1.0f, width);
    gHeight = std::max(1.0f, height);
}

}  // namespace eng
