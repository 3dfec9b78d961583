// The harbour's surveyed lots as a player meets them, flown to from the home: the grid lines on
// both lots, a touch on the square lot lighting its cell just above the ground, the same touch
// again showing the same cell, and the world map's trace left by a press.
#include <gtest/gtest.h>

#include "common/PlayedGame.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Terrain.h"
#include "world/MapGridManager.h"

namespace {

const std::string kData = HOMESTEAD_TEST_DATA;

TEST(TerrainGridInPlay, ATouchOnTheLotLightsItsCell) {
    PlayedGame::Setup setup;
    setup.boot = false;
    setup.clock = eng::DateTime::Parse("2026-12-27T11:00:00");
    PlayedGame game("grid", setup);
    ASSERT_EQ(game.PlayText("save " + kData + "/travel.save.json\n"), 0);
    ASSERT_TRUE(game.Boot());
    ASSERT_EQ(game.Play(kData + "/grid.play"), 0) << game.out.str();

    eng::Scene& scene = game.engine.scene();
    eng::Object* lot = scene.Find("GroundGrid");
    ASSERT_TRUE(lot);
    auto* grid = lot->GetComponent<MapGridManager>();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->ArrRow(), 33);
    EXPECT_EQ(lot->childCount(), 25u);
    EXPECT_TRUE(lot->Find("CreateLine 4  4"));
    eng::Object* honeycomb = scene.Find("SurveyLot");
    ASSERT_TRUE(honeycomb);
    EXPECT_EQ(honeycomb->childCount(), 4u) << "two bands of two lines";

    // The middle of cell (14, 14) of the lot, where the camera shows it.
    const glm::vec3 origin = lot->position();
    const glm::vec3 middle = origin + grid->Array()[17][17];
    const glm::vec3 screen = eng::Camera::main()->WorldToScreenPoint(middle);
    const std::string touch =
        "touch " + std::to_string(int(screen.x)) + " " + std::to_string(int(screen.y)) + "\n";
    ASSERT_EQ(game.PlayText(touch + "frames 2\n"), 0) << game.out.str();
    eng::Object* highlight = scene.Find("CreateMesh");
    ASSERT_TRUE(highlight);
    auto* filter = highlight->GetComponent<eng::MeshFilter>();
    ASSERT_TRUE(filter && filter->mesh);
    const std::shared_ptr<eng::Mesh> shown = filter->mesh;
    ASSERT_EQ(shown->vertexCount(), 64);
    // Every vertex 0.1 above the sample under it.
    const eng::TerrainData* data = lot->GetComponent<eng::Terrain>()->terrainData();
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
            const glm::vec3 v = highlight->position() + shown->vertices[size_t(i * 8 + j)];
            EXPECT_NEAR(v.y, origin.y + data->GetHeight(14 + j, 14 + i) + 0.1f, 1e-4f);
            EXPECT_NEAR(v.x, origin.x + (14 + j) * 0.5f, 1e-4f);
            EXPECT_NEAR(v.z, origin.z + (14 + i) * 0.5f, 1e-4f);
        }
    // The same touch again shows the same cell and makes no new mesh.
    ASSERT_EQ(game.PlayText(touch + "frames 2\n"), 0) << game.out.str();
    EXPECT_EQ(filter->mesh, shown);
    EXPECT_EQ(grid->meshCaches.size(), 1u);
    EXPECT_EQ(grid->meshCaches.begin()->second.size(), 1u);
}

}  // namespace
