// The tile reveal overlay on a 1280 x 720 canvas: the lattice it builds, the sprite each tile
// picks from its revealed corners, and what a press reveals and draws.
#include <gtest/gtest.h>

#include "platform/TestEngine.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "world/TileMap.h"

namespace {

class TileOverlay : public ::testing::Test {
protected:
    TestEngine t;
    TileMap* map = nullptr;

    void SetUp() override {
        eng::Object* canvas = t.scene().CreateObject("Canvas");
        canvas->AddComponent<eng::Canvas>();
        auto trace = std::make_unique<eng::Object>("Trace");
        trace->AddComponent<eng::RectTransform>()->SetAnchors({0, 0}, {1, 1});
        trace->GetComponent<eng::RectTransform>()->Stretch();
        map = trace->AddComponent<TileMap>();
        for (int i = 0; i < 16; ++i) map->sps.push_back("Trace" + std::to_string(i));
        t.scene().Add(std::move(trace), canvas);
        t->Frame(1.0f / 30);
    }

    void Reveal(int i, int j) {
        MapNode& node = map->mapNodeDic.at({i, j});
        node.isShow = true;
        map->RefreshMapData(node);
    }
};

TEST_F(TileOverlay, BuildsTilesAndNodesOverTheScreen) {
    EXPECT_EQ(map->mapIconDic.size(), 40u * 22u);
    EXPECT_EQ(map->mapNodeDic.size(), 39u * 21u);
    EXPECT_EQ(map->listIconKeys.front(), glm::ivec2(0, 0));
    EXPECT_EQ(map->listIconKeys[1], glm::ivec2(0, 1)) << "i outer, j inner";
    EXPECT_EQ(map->mapIconDic.at({0, 0}).pos, glm::vec3(-640, -360, 0));
    EXPECT_EQ(map->mapNodeDic.at({0, 0}).pos, glm::vec2(-624, -344));
    EXPECT_EQ(map->mapIconDic.at({1, 1}).parentNodes.size(), 4u);
    EXPECT_EQ(map->mapIconDic.at({0, 0}).parentNodes.size(), 1u);
}

TEST_F(TileOverlay, ATilePicksItsSpriteFromItsRevealedCorners) {
    // Tile (5, 5): node (5, 5) is above right, (4, 5) above left, (5, 4) below right, (4, 4)
    // below left.
    Reveal(4, 5);
    EXPECT_EQ(map->mapIconDic.at({5, 5}).spIndex, 2);
    EXPECT_EQ(map->mapIconDic.at({5, 6}).spIndex, 8) << "the same node lies below left of it";
    Reveal(5, 5);
    Reveal(5, 4);
    Reveal(4, 4);
    EXPECT_EQ(map->mapIconDic.at({5, 5}).spIndex, 15);
    EXPECT_TRUE(map->isNeedRefresh);
    t->Frame(1.0f / 30);
    EXPECT_FALSE(map->isNeedRefresh);
    const MapIcon& tile = map->mapIconDic.at({5, 5});
    ASSERT_TRUE(tile.image);
    EXPECT_EQ(tile.image->sprite, "Trace15");
    EXPECT_EQ(tile.image->object()->name(), "image");
    EXPECT_FALSE(tile.image->raycastTarget);
    EXPECT_EQ(map->gameObject()->childCount(), 9u) << "the tiles around the four nodes";
}

TEST_F(TileOverlay, APressRevealsTheNearestNodeEvenFarAway) {
    // Below and left of every node: the first node in key order is the nearest.
    eng::Input::PressMouseButton(0, {1, 1});
    t->Frame(1.0f / 30);
    eng::Input::ReleaseMouseButton(0, {1, 1});
    t->Frame(1.0f / 30);
    EXPECT_TRUE(map->mapNodeDic.at({0, 0}).isShow);
    EXPECT_EQ(map->mapIconDic.at({0, 0}).image->sprite, "Trace1");
    EXPECT_EQ(map->mapIconDic.at({1, 1}).image->sprite, "Trace8");
    // A press at the screen's centre (canvas point (0, 0)) reveals the first of the nearest
    // nodes, at (-16, 8); its tiles' images sit on the lattice.
    eng::Input::PressMouseButton(0, {640, 360});
    t->Frame(1.0f / 30);
    eng::Input::ReleaseMouseButton(0, {640, 360});
    t->Frame(1.0f / 30);
    EXPECT_TRUE(map->mapNodeDic.at({19, 11}).isShow);
    EXPECT_FALSE(map->mapNodeDic.at({20, 11}).isShow);
    EXPECT_EQ(map->mapIconDic.at({20, 11}).image->object()->position(), glm::vec3(640, 352, 0));
}

}  // namespace
