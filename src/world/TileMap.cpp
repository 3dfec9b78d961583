/*
 * Lays out tiles and the nodes between them once, then works in two stages: Update reveals the
 * node nearest the pointer and recomputes the sprite numbers of its tiles, and LateUpdate turns
 * those numbers into images when isNeedRefresh is set. Tiles and nodes find each other by key
 * through the two maps, so before OnInitMap has run a press finds no node.
 */
#include "world/TileMap.h"

#include "platform/core/Checked.h"
#include "platform/input/Input.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

ENG_REGISTER(TileMap)

namespace {

// Also the limit of the search: a node this far away or farther is not picked.
constexpr float kStartDistance = 100000.0f;

}  // namespace

void TileMap::Start() {
    if (!canvas) canvas = eng::Canvas::Of(gameObject());
    OnInitMap();
}

void TileMap::OnInitMap() {
    const int w = int(eng::Screen::width()), h = int(eng::Screen::height());
    const int s = imageSize;
    if (s <= 0) return;
    // Whole divisions throughout: 800 x 600 with size 32 gives 25 x 18 tiles from (-400, -300),
    // and the 24 units left over in height get no row.
    const glm::vec2 o(-(w / 2), -(h / 2));
    const int nx = w / s, ny = h / s;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            MapIcon icon;
            icon.key = {i, j};
            icon.pos = glm::vec3(o + glm::vec2(i * s, j * s), 0.0f);
            mapIconDic.emplace(icon.key, std::move(icon));
            listIconKeys.push_back({i, j});
        }
    // Half a tile, rounded up for odd sizes: 32 gives 16, 33 gives 17.
    const float half = float(s - s / 2);
    // Nodes lie between tiles, so there is one fewer each way: 25 x 18 tiles have 24 x 17 nodes.
    for (int i = 0; i + 1 < nx; ++i)
        for (int j = 0; j + 1 < ny; ++j) {
            MapNode node;
            node.key = {i, j};
            node.pos = o + glm::vec2(half) + glm::vec2(i * s, j * s);
            node.Init(i, j);
            // The tiles must already be in the map, as at() throws on an absent key. The copies
            // are taken before the node is moved into its own map, which may empty it.
            for (const glm::ivec2& k : node.iconKeys) mapIconDic.at(k).parentNodes.push_back(node);
            mapNodeDic.emplace(node.key, std::move(node));
            listNodeKeys.push_back({i, j});
        }
}

void TileMap::Update() {
    if (!eng::Input::GetMouseButton(0) || !canvas) return;
    auto local =
        eng::RectTransform::ScreenPointToLocalPoint(canvas->object(), eng::Input::mousePosition());
    if (!local) return;
    temp = *local;
    if (MapNode* node = NearestNode(temp)) {
        // Must come before the refresh: SpriteIndex counts only revealed nodes and would miss this
        // one.
        node->isShow = true;
        RefreshMapData(*node);
    }
}

MapNode* TileMap::NearestNode(glm::vec2 point) {
    MapNode* nearest = nullptr;
    float best = kStartDistance;
    for (const glm::ivec2& key : listNodeKeys) {
        MapNode& node = mapNodeDic.at(key);
        const float d = glm::distance(point, node.pos);
        // On a tie the node listed first wins.
        if (d < best) best = d, nearest = &node;
    }
    return nearest;
}

void TileMap::RefreshMapData(MapNode& mapNode) {
    for (const glm::ivec2& key : mapNode.iconKeys) {
        auto it = mapIconDic.find(key);
        if (it == mapIconDic.end()) continue;
        it->second.isShow = true;
        it->second.spIndex = SpriteIndex(it->second);
    }
    isNeedRefresh = true;
}

// The tile keeps copies of its nodes for their places; whether a node is revealed is read from
// the overlay's own node.
int TileMap::SpriteIndex(const MapIcon& icon) const {
    int index = 0;
    for (const MapNode& copy : icon.parentNodes) {
        auto node = mapNodeDic.find(copy.key);
        if (node == mapNodeDic.end() || !node->second.isShow) continue;
        const bool right = copy.pos.x > icon.pos.x, above = copy.pos.y > icon.pos.y;
        // Each corner adds its own power of two, so sums don't collide: revealed nodes above right
        // and below left give 1 + 8 = 9.
        index += above ? (right ? 1 : 2) : (right ? 4 : 8);
    }
    return index;
}

void TileMap::LateUpdate() {
    if (!isNeedRefresh) return;
    for (const glm::ivec2& key : listIconKeys) {
        MapIcon& icon = mapIconDic.at(key);
        if (!icon.isShow) continue;
        // The image is made when the tile first shows; later refreshes only change its sprite.
        if (!icon.image) {
            icon.image = GetImageFromPool({});
            icon.image->object()->SetLocalPosition(icon.pos);
        }
        // sps needs an entry for each number SpriteIndex can give, up to 15 when all four corners
        // are revealed.
        icon.image->sprite = eng::At(sps, icon.spIndex, "tile sprites");
    }
    isNeedRefresh = false;
}

eng::Image* TileMap::GetImageFromPool(const std::string&) {
    eng::Object* o = gameObject()->scene()->CreateObject("image", gameObject());
    o->SetLayer(gameObject()->layer());
    auto* rect = o->AddComponent<eng::RectTransform>();
    rect->sizeDelta = glm::vec2(float(imageSize));
    auto* image = o->AddComponent<eng::Image>();
    image->raycastTarget = false;
    image->stretch = true;
    return image;
}
