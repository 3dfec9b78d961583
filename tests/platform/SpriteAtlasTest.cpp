// The icon atlas's index: what is written reads back, and a fault anywhere refuses the atlas
// with the file named, leaving every sprite to its labelled rectangle.
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <fstream>
#include <vector>

#include "ScratchDir.h"
#include "platform/json/Json.h"
#include "platform/scene/Resources.h"
#include "platform/ui/SpriteAtlas.h"

namespace {

using eng::SpriteAtlas;

// A 128 x 64 sheet under dir/Sprites/Sheet0.png.
void WriteSheet(const std::filesystem::path& dir) {
    // stb opens the output file but makes no folders, so Sprites has to exist first. WriteIndex
    // writes into the same folder without creating it, so a test calls this helper before that
    // one.
    std::filesystem::create_directories(dir / "Sprites");
    std::vector<unsigned char> pixels(128 * 64 * 4, 200);
    // The last argument is the row stride, 128 pixels of 4 bytes, or 512. A failed ASSERT here
    // leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(
        stbi_write_png((dir / "Sprites/Sheet0.png").c_str(), 128, 64, 4, pixels.data(), 128 * 4));
}

// The two sprites split the sheet in halves. The panel ends exactly on the right edge, 64 + 64 =
// 128, so moving it by a single pixel is enough to make it invalid.
SpriteAtlas::Index TwoSprites() {
    SpriteAtlas::Index index;
    index.sheets = {"Sheet0"};
    index.sprites = {{"Icon/Coin/1", 0, {0, 0, 64, 64}, {}},
                     {"UI/Panel", 0, {64, 0, 64, 64}, {12, 10, 12, 14}}};
    return index;
}

void WriteIndex(const std::filesystem::path& dir, const SpriteAtlas::Index& index) {
    std::string text;
    ASSERT_TRUE(eng::json::Write(index, text));
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // index is complete on disk before Load reads it.
    std::ofstream(dir / "Sprites/Atlas.json") << text;
}

TEST(SpriteAtlas, TheWrittenIndexReadsBackWithEveryRectangleAndBorder) {
    ScratchDir dir;
    WriteSheet(dir.path());
    WriteIndex(dir.path(), TwoSprites());
    SpriteAtlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.Load(eng::Resources(dir.path()), &error)) << error;
    ASSERT_EQ(atlas.sheets().size(), 1u);
    EXPECT_EQ(atlas.sheets()[0].width, 128);
    EXPECT_EQ(atlas.sheets()[0].height, 64);
    const SpriteAtlas::Sprite* coin = atlas.Find("Icon/Coin/1");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ((std::vector<int>{coin->x, coin->y, coin->width, coin->height}),
              (std::vector<int>{0, 0, 64, 64}));
    // The coin was written with an empty border, the panel with four non-zero ones.
    EXPECT_FALSE(coin->sliced());
    const SpriteAtlas::Sprite* panel = atlas.Find("UI/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->x, 64);
    EXPECT_EQ(panel->border, (std::array<int, 4>{12, 10, 12, 14}));
    EXPECT_EQ(atlas.Find("Icon/Coin/2"), nullptr);
}

// Each case starts from the valid two-sprite atlas and breaks one thing, so the error can only
// come from that fault.
TEST(SpriteAtlas, AFaultRefusesTheWholeAtlasAndNamesTheFile) {
    struct Case {
        const char* name;
        // Captureless lambdas convert to this plain function pointer. A case may change the index
        // before it is written, or damage the files already in the folder.
        void (*spoil)(SpriteAtlas::Index& index, const std::filesystem::path& dir);
        const char* file;    // named in the error
        const char* reason;  // part of the error
    };
    // The shifted panel ends at 65 + 64 = 129 on a sheet 128 wide.
    const Case cases[] = {
        {"a rectangle past the sheet's right edge",
         [](SpriteAtlas::Index& i, const std::filesystem::path&) { i.sprites[1].rect[0] = 65; },
         "Sprites/Atlas.json", "outside Sheet0.png"},
        {"a rectangle above the sheet",
         [](SpriteAtlas::Index& i, const std::filesystem::path&) { i.sprites[0].rect[1] = -1; },
         "Sprites/Atlas.json", "outside"},
        {"a duplicate name",
         [](SpriteAtlas::Index& i, const std::filesystem::path&) {
             i.sprites[1].name = "Icon/Coin/1";
         },
         "Sprites/Atlas.json", "listed twice"},
        {"a sheet that is not a PNG",
         [](SpriteAtlas::Index&, const std::filesystem::path& d) {
             // Opening the stream truncates the good PNG. The index stays valid, so the error has
             // to name the sheet and not Atlas.json.
             std::ofstream(d / "Sprites/Sheet0.png") << "not a picture";
         },
         "Sprites/Sheet0.png", "not a readable PNG"},
        {"a missing sheet",
         [](SpriteAtlas::Index& i, const std::filesystem::path&) { i.sheets = {"Sheet9"}; },
         "Sprites/Sheet9.png", "missing"},
        {"a sheet number past the list",
         [](SpriteAtlas::Index& i, const std::filesystem::path&) { i.sprites[0].sheet = 1; },
         "Sprites/Atlas.json", "names sheet 1"},
        {"borders wider than the rectangle",
         [](SpriteAtlas::Index& i, const std::filesystem::path&) {
             // 40 + 30 = 70, more than the 64 pixels of the panel.
             i.sprites[1].border = {40, 0, 30, 0};
         },
         "Sprites/Atlas.json", "border"},
        {"a sheet path leaving the assets",
         [](SpriteAtlas::Index& i, const std::filesystem::path&) { i.sheets = {"../Sheet0"}; },
         "Sprites/../Sheet0.png", "missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so a sheet or index spoiled by one does not reach the next.
        ScratchDir dir;
        WriteSheet(dir.path());
        // This puts a real PNG where "../Sheet0" leads from Sprites. Without it that case would
        // fail merely because no file was there, and would prove nothing about the path.
        std::filesystem::copy_file(dir / "Sprites/Sheet0.png", dir / "Sheet0.png");
        SpriteAtlas::Index index = TwoSprites();
        // Runs between the two writes: the sheet must exist for a case to overwrite it, and
        // changes to the index must be made before it is saved.
        c.spoil(index, dir.path());
        WriteIndex(dir.path(), index);
        SpriteAtlas atlas;
        std::string error;
        EXPECT_FALSE(atlas.Load(eng::Resources(dir.path()), &error));
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_FALSE(atlas.loaded());
        EXPECT_EQ(atlas.Find("Icon/Coin/1"), nullptr) << "no sprite of a refused atlas is used";
    }
}

TEST(SpriteAtlas, AnIndexThatIsNotJsonOrMissingIsNamed) {
    ScratchDir dir;
    WriteSheet(dir.path());
    SpriteAtlas atlas;
    std::string error;
    EXPECT_FALSE(atlas.Load(eng::Resources(dir.path()), &error));
    EXPECT_EQ(error, "Sprites/Atlas.json: file is missing");
    std::ofstream(dir / "Sprites/Atlas.json") << R"({"sheets": "Sheet0"})";
    // The same atlas object is loaded again after its first failure. The earlier message has no
    // "sheets" in it, so a match below must come from this load, where a string stands in place of
    // the list.
    EXPECT_FALSE(atlas.Load(eng::Resources(dir.path()), &error));
    EXPECT_NE(error.find("Sprites/Atlas.json: sheets"), std::string::npos) << error;
}

}  // namespace
