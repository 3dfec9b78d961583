#pragma once
// A node of the tile overlay: its grid key, position and the keys of its four corner icons.

#include <glm/glm.hpp>
#include <vector>

struct MapNode {
    glm::ivec2 key{0};
    glm::vec2 pos{0.0f};
    bool isShow = false;
    std::vector<glm::ivec2> iconKeys;

    // The corner keys (x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1), in that order.
    void Init(int x, int y) { iconKeys = {{x, y}, {x + 1, y}, {x, y + 1}, {x + 1, y + 1}}; }
};
