#pragma once
// A screen rectangle in pixels: x, y is the lower-left corner (y up, like every screen point).

#include <glm/glm.hpp>

namespace eng {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(glm::vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    // The same rectangle with the origin at the top-left (what SDL draws): y counted down.
    Rect FromTop(float screenHeight) const { return {x, screenHeight - y - height, width, height}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace eng
