#pragma once
// An icon of the tile overlay: its image, sprite, place and the nodes it belongs to.

#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/Ref.h"
#include "world/MapNode.h"

namespace eng {
class Image;
}

struct MapIcon {
    eng::Ref<eng::Image> image;
    bool isShow = false;
    int spIndex = 0;
    glm::vec3 pos{0.0f};
    glm::ivec2 key{0};
    std::vector<MapNode> parentNodes;
};
