// The terrain grid and its twin over a small terrain: the lines that follow the ground, the
// cell a click keys to, the highlight over that cell and its cache, and the honeycomb.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/TestEngine.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Terrain.h"
#include "platform/scene/Resources.h"
#include "world/MapGridCtr.h"
#include "world/MapGridManager.h"
#include "world/TerrainContentCheck.h"

namespace {

// A heightmap whose samples differ along x and z, so a swapped index shows.
eng::TerrainData Heightmap(int resolution, float spacing) {
    eng::TerrainData d;
    d.resolution = resolution;
    // The size is spacing times the sample count, not the count less one, so sample i sits at i *
    // spacing. With 33 samples at 0.5 the size is 16.5 and the last sample lies at 16.
    d.sizeX = d.sizeZ = spacing * float(resolution);
    d.heightScale = 2.0f;
    // Rows of z are outer and x is inner, so the sample at (x, z) is entry z * resolution + x. The
    // grid's arrays are read the same way, as [row][column].
    for (int z = 0; z < resolution; ++z)
        for (int x = 0; x < resolution; ++x) d.heights.push_back(0.01f * float(x) + 0.002f * z);
    return d;
}

class TerrainGrid : public ::testing::Test {
protected:
    TestEngine t;

    // A grid object with a terrain at `at`; the script is added before the object goes live.
    template <class Grid>
    Grid* MakeGrid(int resolution, int k, GridShapeType type = GridShapeType::Square,
                   glm::vec3 at = glm::vec3(0.0f), bool withTerrain = true) {
        auto object = std::make_unique<eng::Object>("GroundGrid");
        object->SetLocalPosition(at);
        if (withTerrain) object->AddComponent<eng::Terrain>()->SetData(Heightmap(resolution, 0.5f));
        auto* grid = object->AddComponent<Grid>();
        // The coefficient and shape are set while the object is still outside the scene, because
        // the lines are drawn by the time the frame below returns.
        grid->coefficient = k;
        grid->m_meshType = type;
        auto* collider = object->AddComponent<eng::BoxCollider>();
        // The 0.5 here has to match the spacing given to Heightmap, so that the box covers the
        // same square. The centre is half the size along x and z and 0 along y: for 33 samples the
        // box runs from 0 to 16.5 on both ground axes and is 0.1 thick on either side of the
        // object's origin.
        collider->size = {resolution * 0.5f, 0.2f, resolution * 0.5f};
        collider->center = collider->size * glm::vec3(0.5f, 0, 0.5f);
        // The scene takes ownership here. The returned grid pointer is borrowed and lasts as long
        // as the object stays in the scene.
        t.scene().Add(std::move(object));
        t->Frame(1.0f / 30);
        return grid;
    }

    // Counts the lines that hang under the grid object, independently of m_lines, so lines that
    // m_lines no longer holds would still show up.
    std::vector<const eng::LineRenderer*> Lines(const eng::Object& grid) {
        std::vector<const eng::LineRenderer*> out;
        for (auto& c : grid.children())
            if (auto* lr = c->GetComponent<eng::LineRenderer>()) out.push_back(lr);
        return out;
    }

    // Null covers three states alike: no highlight object yet, one without a filter, and a filter
    // without a mesh. Tests compare the returned pointer to tell a cached mesh from a new one.
    static const eng::Mesh* Shown(eng::Scene& scene) {
        eng::Object* o = scene.Find("CreateMesh");
        auto* filter = o ? o->GetComponent<eng::MeshFilter>() : nullptr;
        return filter ? filter->mesh.get() : nullptr;
    }
};

TEST_F(TerrainGrid, SquareLinesFollowTheGroundCellByCell) {
    auto* grid = MakeGrid<MapGridManager>(33, 8);
    ASSERT_EQ(grid->ArrRow(), 33);
    ASSERT_EQ(grid->ArrCol(), 33);
    ASSERT_EQ(grid->m_lines.size(), 5u);
    ASSERT_EQ(grid->m_lines[0].size(), 5u);
    auto lines = Lines(*grid->gameObject());
    ASSERT_EQ(lines.size(), 25u);
    // Neighbouring cells share their border samples, so a cell of 8 samples advances by 7. From 0
    // that gives 28 as the last start, and only 5 of the 33 samples are left for the cell there.
    const int starts[] = {0, 7, 14, 21, 28};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            eng::Object* line = grid->m_lines[r][c].get();
            ASSERT_TRUE(line) << r << " " << c;
            EXPECT_EQ(line->name(), "CreateLine " + std::to_string(r) + "  " + std::to_string(c));
            const auto& pts = line->GetComponent<eng::LineRenderer>()->positions();
            // Each outline starts at its cell's first sample and closes on it.
            EXPECT_EQ(pts.front(), grid->Array()[starts[r]][starts[c]]);
            EXPECT_EQ(pts.back(), pts.front());
            const size_t w = c < 4 ? 8 : 5, h = r < 4 ? 8 : 5;
            // The count is four more than the distinct samples on the rim, which leaves room for
            // the corners to be repeated where one side ends and the next begins. A full cell
            // gives 32 points for 28 rim samples, the last corner cell 20 for 16.
            EXPECT_EQ(pts.size(), 2 * (w + h)) << r << " " << c;
        }
    // The last cells span samples 28..32; heights follow the samples at (x = column, z = row).
    const auto& corner = grid->m_lines[4][4]->GetComponent<eng::LineRenderer>()->positions();
    // Point 4 ends the first side, which runs along x, so it is column 32 of row 28. Its height is
    // (0.32 + 0.056) * 2 = 0.752; with row and column swapped it would be (0.28 + 0.064) * 2 =
    // 0.688.
    EXPECT_EQ(corner[4], glm::vec3(32 * 0.5f, (0.32f + 0.056f) * 2.0f, 28 * 0.5f));
    const auto* lr = grid->m_lines[1][2]->GetComponent<eng::LineRenderer>();
    EXPECT_EQ(lr->shader, "Particles/Additive");
    EXPECT_EQ(lr->startColor, glm::vec4(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(lr->startWidth, 0.1f);
    EXPECT_TRUE(lr->useWorldSpace);
    // Loading again draws the grid anew in place of the old lines.
    grid->LoadMap();
    t->Frame(1.0f / 30);
    // Counted after a frame, by when the old lines have to be gone from the object; if they
    // stayed, there would be 50.
    EXPECT_EQ(Lines(*grid->gameObject()).size(), 25u);
}

TEST_F(TerrainGrid, ClickKeysTheCellAndCachesItsMesh) {
    auto* grid = MakeGrid<MapGridManager>(33, 8);
    // The click is at column 20.5 and row 3.5. Column 20.5 falls in the cell that spans 14 to 21
    // and row 3.5 in the one from 0 to 7, so the key is (0, 14): row first, and the cell's first
    // sample rather than its ordinal.
    const glm::vec3 click(20.5f * 0.5f, 0, 3.5f * 0.5f);
    EXPECT_EQ(grid->GetRowColByPos(click), MapGridManager::Key(0, 14));

    grid->CreatMesh(click);
    const eng::Mesh* mesh = Shown(t.scene());
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->vertexCount(), 64);
    // Eight samples a side enclose 7 by 7 squares, each made of two triangles with three indices.
    EXPECT_EQ(mesh->triangles.size(), 7u * 7u * 6u);
    // Vertices are stored row by row from the cell's first sample, so 0 and 63 are opposite
    // corners. Both are lifted 0.1 above the ground samples.
    EXPECT_EQ(mesh->vertices[0], grid->Array()[0][14] + glm::vec3(0, 0.1f, 0));
    EXPECT_EQ(mesh->vertices[63], grid->Array()[7][21] + glm::vec3(0, 0.1f, 0));
    // The slope is slight, so a correct normal is close to 1 in y, while triangles wound the other
    // way would give about -1.
    EXPECT_GT(mesh->normals().at(0).y, 0.9f) << "the cell faces up";
    EXPECT_EQ(grid->CurrenMesh().get(), mesh);

    // The same cell again shows the same mesh; another cell makes its own; back shows the first.
    grid->CreatMesh(click + glm::vec3(0.2f, 0, 0.2f));
    // The shifted click is at column 20.9 and row 3.9, still inside cell (0, 14). Comparing
    // pointers shows that the mesh was reused and not rebuilt with equal contents.
    EXPECT_EQ(Shown(t.scene()), mesh);
    grid->CreatMesh({15 * 0.5f, 0, 15 * 0.5f});
    EXPECT_NE(Shown(t.scene()), mesh);
    grid->CreatMesh(click);
    EXPECT_EQ(Shown(t.scene()), mesh);
    // The outer map is keyed by row, so this counts rows and not cells: the clicks used rows 0 and
    // 14. Two cells of one row would leave it at 1.
    EXPECT_EQ(grid->meshCaches.size(), 2u);
}

TEST_F(TerrainGrid, CellsThatDoNotFitAreRefused) {
    auto* grid = MakeGrid<MapGridManager>(33, 8);
    // Sample (29, 29) belongs to the cell that starts at 28. A full cell would need samples up to
    // 35 and the grid ends at 32, so the click gets a valid key but no mesh.
    const glm::vec3 lastCell(29 * 0.5f, 0, 29 * 0.5f);
    ASSERT_EQ(grid->GetRowColByPos(lastCell), MapGridManager::Key(28, 28));
    grid->CreatMesh(lastCell);
    EXPECT_TRUE(eng::Log::Contains("该区域不能选择！"));
    EXPECT_TRUE(grid->meshCaches.empty());
    EXPECT_FALSE(Shown(t.scene()));

    // Past the last sample the key reaches R: outside the grid, nothing read.
    eng::Log::Clear();
    const glm::vec3 beyond(40 * 0.5f, 0, 2);
    // The column is the second half of the key. Column 40 is not clamped to the grid, which lets
    // the border check recognise it; the row, at sample 4, is inside.
    ASSERT_GE(grid->GetRowColByPos(beyond).second, 33);
    grid->CreatMesh(beyond);
    EXPECT_TRUE(eng::Log::Contains("选择的区域已出边界！"));
    // Far before the first sample: the read fails, is logged and changes nothing.
    eng::Log::Clear();
    grid->CreatMesh({-20, 0, -20});
    // Only the prefix is checked, as the rest of the line comes from the failed read. The log was
    // cleared first, so an earlier refusal cannot satisfy this.
    EXPECT_TRUE(eng::Log::Contains("MapGridManager: "));
    EXPECT_TRUE(grid->meshCaches.empty());
}

TEST_F(TerrainGrid, AClickOnTheGroundLightsItsCellOverAMovedTerrain) {
    const glm::vec3 at(40, 2, 60);
    auto* grid = MakeGrid<MapGridManager>(33, 8, GridShapeType::Square, at);
    eng::Object* cam = t.scene().CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>();
    // Looking straight down from here, the screen's centre meets the ground at local (10.25,
    // 1.75), the same point of cell (0, 14) that the click test uses.
    cam->SetPosition(at + glm::vec3(10.25f, 30, 1.75f));
    cam->SetEulerAngles({90, 0, 0});
    t->Frame(1.0f / 30);
    // The lines lie on the terrain where it stands.
    EXPECT_EQ(grid->m_lines[0][0]->GetComponent<eng::LineRenderer>()->positions()[0], at);

    // A frame follows the press and another the release, so the click registers whichever of the
    // two the grid acts on.
    eng::Input::PressMouseButton(0, {640, 360});
    t->Frame(1.0f / 30);
    eng::Input::ReleaseMouseButton(0, {640, 360});
    t->Frame(1.0f / 30);
    eng::Object* highlight = t.scene().Find("CreateMesh");
    ASSERT_TRUE(highlight);
    ASSERT_TRUE(Shown(t.scene()));
    // The row is counted before it is indexed on the next line, since operator[] would insert an
    // empty row and make this check pass by itself.
    EXPECT_EQ(grid->meshCaches.count(0), 1u);
    EXPECT_EQ(grid->meshCaches[0].count(14), 1u) << "the cell under the screen's centre";
    const glm::vec3 first = highlight->position() + Shown(t.scene())->vertices[0];
    // Array() holds points relative to the terrain, whereas line points are in world space, so the
    // terrain's position is added here. The small tolerance absorbs rounding from adding the
    // offsets in a different order.
    EXPECT_LT(glm::distance(first, at + grid->Array()[0][14] + glm::vec3(0, 0.1f, 0)), 1e-4f);
}

TEST_F(TerrainGrid, CellPositionReadsTheHeightWhereThePointLies) {
    auto* grid = MakeGrid<MapGridManager>(33, 8);
    // Cell (0, 14): its middle is sample (row 4, column 18).
    const glm::vec3 p = grid->GetPositionByRw(0, 14);
    // The middle is the first sample plus half of k: 14 + 4 and 0 + 4. The height there is (0.18 +
    // 0.008) * 2 = 0.376, against 0.152 if row and column were swapped.
    EXPECT_FLOAT_EQ(p.x, 18 * 0.5f);
    EXPECT_FLOAT_EQ(p.z, 4 * 0.5f);
    EXPECT_FLOAT_EQ(p.y, grid->Array()[4][18].y);
}

TEST_F(TerrainGrid, HexagonLinesWalkTheirBands) {
    struct Case {
        int resolution;
        std::vector<float> columns;
    };
    // With a = 1 the slanted edge goes 3 columns across and 4 rows up or down, so it is 5 long,
    // like the flat edge from column 3 to 8. The closing point is at column 11, which 12 samples
    // hold and 10 do not, so the second walk stops at 8.
    for (const Case& c : {Case{12, {0, 3, 4, 5, 6, 7, 8, 11}}, Case{10, {0, 3, 4, 5, 6, 7, 8}}}) {
        TestEngine fresh;
        auto object = std::make_unique<eng::Object>("Lot");
        object->AddComponent<eng::Terrain>()->SetData(Heightmap(c.resolution, 0.5f));
        auto* grid = object->AddComponent<MapGridCtr>();
        grid->coefficient = 8;
        grid->m_meshType = GridShapeType::RegularHexagon;
        fresh.scene().Add(std::move(object));
        fresh->Frame(1.0f / 30);
        // This is integer division, 8 / 5 = 1, and the quotient replaces the field. Code that
        // reads coefficient after drawing gets the unit a, not the k that was set.
        EXPECT_EQ(grid->coefficient, 1) << "drawing divides k by 5";
        // Bands are 8a rows apart, so the next would be at row 12, past the end of both maps.
        ASSERT_EQ(grid->m_lines.size(), 1u) << "one band, at row 4";
        for (int side = 0; side < 2; ++side) {
            eng::Object* line = grid->m_lines[0][side].get();
            ASSERT_TRUE(line) << side;
            const auto& pts = line->GetComponent<eng::LineRenderer>()->positions();
            ASSERT_EQ(pts.size(), c.columns.size()) << c.resolution;
            for (size_t i = 0; i < pts.size(); ++i) {
                EXPECT_FLOAT_EQ(pts[i].x, c.columns[i] * 0.5f);
                // The two end points lie on the band's middle row, shared by both sides. The
                // points between them lie on row 0 for side 0 and on row 8 for side 1.
                const int row = i == 0 || (c.columns[i] == 11) ? 4 : (side == 0 ? 0 : 8);
                EXPECT_FLOAT_EQ(pts[i].z, row * 0.5f) << i;
                EXPECT_EQ(pts[i], grid->m_array[row][int(c.columns[i])]) << "on its sample";
            }
        }
    }
}

TEST_F(TerrainGrid, EveryHexagonBandHasItsLines) {
    auto* grid = MakeGrid<MapGridManager>(33, 10, GridShapeType::RegularHexagon);
    // a = 2, period 16: bands at rows 8 and 24, each with both lines.
    ASSERT_EQ(grid->m_lines.size(), 2u);
    for (auto& row : grid->m_lines)
        for (auto& line : row) EXPECT_TRUE(line);
    EXPECT_EQ(Lines(*grid->gameObject()).size(), 4u);
    // A click keys to the nearest centre; the honeycomb has no cell mesh of its own.
    EXPECT_EQ(grid->GetRowColByPos({8 * 0.5f, 0, 9 * 0.5f}), MapGridManager::Key(8, 11));
    grid->CreatMesh({8 * 0.5f, 0, 9 * 0.5f});
    EXPECT_TRUE(eng::Log::Contains("该区域不能选择！"));
}

TEST_F(TerrainGrid, BadSetUpsLogAndDrawNothing) {
    struct Case {
        bool twin;
        bool terrain;
        int k;
        GridShapeType type;
        const char* line;
    };
    // A hexagon coefficient of 4 would give a unit of 4 / 5 = 0, hence the limit of 5. The lines
    // all differ, so one logged by an earlier case cannot pass for this one.
    const Case cases[] = {
        {false, false, 8, GridShapeType::Square, "Terrian is null!"},
        {true, false, 8, GridShapeType::Square, "地形为空!"},
        {false, true, 1, GridShapeType::Square,
         "If the shape of mesh is square, coefficient must be bigger than 2!"},
        {true, true, 1, GridShapeType::Square, "网格基数必须大于2!"},
        {false, true, 4, GridShapeType::RegularHexagon,
         "If the shape of mesh is hexagon, coefficient must be at least 5!"},
        {true, true, 4, GridShapeType::RegularHexagon, "六边形网格基数必须不小于5!"},
        {false, true, 8, GridShapeType(7), "暂不支持此形状！ m_meshType： 7"},
    };
    for (const Case& c : cases) {
        TestEngine fresh;
        auto object = std::make_unique<eng::Object>("Lot");
        if (c.terrain) object->AddComponent<eng::Terrain>()->SetData(Heightmap(33, 0.5f));
        if (c.twin) {
            auto* g = object->AddComponent<MapGridCtr>();
            g->coefficient = c.k, g->m_meshType = c.type;
        } else {
            auto* g = object->AddComponent<MapGridManager>();
            g->coefficient = c.k, g->m_meshType = c.type;
        }
        eng::Object* o = fresh.scene().Add(std::move(object));
        fresh->Frame(1.0f / 30);
        EXPECT_TRUE(eng::Log::Contains(c.line)) << c.line;
        // Lines are children of the grid object, so a count of zero shows that drawing stopped
        // before the first line.
        EXPECT_EQ(o->childCount(), 0u) << c.line;
    }
}

}  // namespace

namespace {

// The content check over a small assets folder: the shipped lots pass, a missing heightmap and
// one short of samples are named with the scene that uses them.
TEST(TerrainContent, HeightmapsExistAndFillTheirSquare) {
    TestEngine t;
    namespace fs = std::filesystem;
    fs::create_directories(t.dir / "Scenes");
    fs::create_directories(t.dir / "Terrain");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the check reads it. Resolution 3 calls for 9 heights and the file has 4.
    std::ofstream(t.dir / "Terrain/Short.json")
        << R"({"resolution": 3, "sizeX": 3, "sizeZ": 3, "heights": [0, 0, 0, 0]})";
    std::ofstream(t.dir / "Scenes/Lots.json")
        << R"({"objects": [{"name": "A", "scripts": [{"type": "Terrain", "heightmap": "Terrain/Gone"}]},
                           {"name": "B", "scripts": [{"type": "Terrain", "heightmap": "Terrain/Short"}]}]})";
    auto problems = CheckTerrains(eng::Resources(t.dir));
    ASSERT_EQ(problems.size(), 2u);
    // The scene is named relative to the assets folder and without its extension. The problems
    // come in the order of the objects, A before B.
    EXPECT_EQ(problems[0].file, "Scenes/Lots");
    EXPECT_EQ(problems[0].reason, "heightmap Terrain/Gone does not exist");
    EXPECT_EQ(problems[1].reason, "heightmap Terrain/Short is not a full square of samples");
    EXPECT_TRUE(CheckTerrains(eng::Resources(HOMESTEAD_ASSETS_DIR)).empty());
}

}  // namespace
