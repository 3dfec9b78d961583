#pragma once
// The tile reveal overlay: a lattice of square image tiles over the canvas, hidden until the
// player presses near them. Each press reveals the node nearest the pointer, which uncovers its
// four tiles; a tile shows one of 16 sprites chosen by which of its four corner nodes are
// revealed (1 above right, 2 above left, 4 below right, 8 below left). The tiles take no taps.
//   { "type": "TileMap", "sps": ["Trace0", ..., "Trace15"], "imageSize": 32 }

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"
#include "world/MapIcon.h"
#include "world/MapNode.h"

namespace eng {
class Canvas;
class Image;
}  // namespace eng

class TileMap : public eng::Script {
    ENG_SCRIPT(TileMap, eng::Script)
public:
    struct KeyLess {
        bool operator()(const glm::ivec2& a, const glm::ivec2& b) const {
            return a.x != b.x ? a.x < b.x : a.y < b.y;
        }
    };

    std::vector<std::string> sps;
    int imageSize = 32;
    eng::Ref<eng::Canvas> canvas;
    std::map<glm::ivec2, MapNode, KeyLess> mapNodeDic;
    std::map<glm::ivec2, MapIcon, KeyLess> mapIconDic;
    std::vector<glm::ivec2> listIconKeys, listNodeKeys;
    bool isNeedRefresh = false;
    glm::vec2 temp{0.0f};
    ENG_FIELDS(sps, imageSize)

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void OnInitMap();
    void RefreshMapData(MapNode& mapNode);
    eng::Image* GetImageFromPool(const std::string& sp);

private:
    MapNode* NearestNode(glm::vec2 point);
    int SpriteIndex(const MapIcon& icon) const;
};
