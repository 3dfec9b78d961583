/*
 * Writes a small tree of JSON templates and scenes to disk, runs an engine over it, and checks the
 * objects that come out. The fixture creates the files before each test body and deletes them
 * after it, so an engine local to the body is gone before its assets are. The template test covers
 * nesting, overrides and refused names; the scene test steps an asynchronous load frame by frame.
 * The last test needs neither files nor engine.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "TestEngine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Script.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"

namespace {

// Records what Awake could see. childSeenInAwake is left out of ENG_FIELDS because it is a result
// of the run, not something a template sets.
class Marker : public eng::Script {
    ENG_SCRIPT(Marker, eng::Script)
    int value = 0;
    std::string label;
    std::string childSeenInAwake;
    ENG_FIELDS(value, label)
    void Awake() override {
        if (object()->childCount() > 0) childSeenInAwake = object()->child(0)->name();
    }
};
ENG_REGISTER(Marker)

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// The process id in the folder name keeps test processes running at the same time apart.
struct AssetsFixture : ::testing::Test {
    std::filesystem::path assets =
        std::filesystem::temp_directory_path() / ("homestead-assets-" + std::to_string(::getpid()));
    void SetUp() override {
        Write(assets / "Templates/Panel.json", R"({"name":"Panel","layer":5,
            "scripts":[{"type":"Marker","value":3,"label":"hi"}],
            "children":[{"name":"Bg","children":[{"name":"Text","scripts":[{"type":"Text","text":"Hello"}]}]},
                        {"template":"Obj/Cloud","name":"Cloud","position":[1,2,3]}]})");
        // The name differs from the one Panel gives and the object is inactive, so the test can
        // tell which value came from the place of use and which from this file.
        Write(assets / "Templates/Obj/Cloud.json", R"({"name":"CloudFx","active":false})");
        Write(assets / "Templates/Loop.json",
              R"({"name":"Loop","children":[{"template":"Loop"}]})");
        // Hidden has a scene file below but is not in this list, so its refusal cannot be put down
        // to a missing file.
        Write(assets / "Scenes/scenes.json", R"(["First","Second"])");
        // One object for each outcome of a scene change: kept by a call, destroyed, and kept by
        // its own flag.
        Write(assets / "Scenes/First.json", R"({"objects":[{"name":"Keep"},{"name":"Drop"},
                                                {"name":"Marked","keepAcrossLoads":true}]})");
        Write(assets / "Scenes/Second.json", R"({"objects":[{"template":"Panel"}]})");
        Write(assets / "Scenes/Hidden.json", R"({"objects":[]})");
    }
    void TearDown() override { std::filesystem::remove_all(assets); }
};

}  // namespace

TEST_F(AssetsFixture, TemplatesBuildTheirTreeScriptsAndFields) {
    TestEngine t(assets);
    eng::Object* panel = eng::Instantiate("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->layer(), 5);
    auto* m = panel->GetComponent<Marker>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->value, 3);
    EXPECT_EQ(m->label, "hi");
    EXPECT_EQ(m->childSeenInAwake, "Bg") << "Awake runs after the whole tree exists";
    EXPECT_EQ(panel->Find("Bg/Text")->GetComponent<eng::Text>()->text, "Hello");
    eng::Object* cloud = panel->Find("Cloud");
    ASSERT_NE(cloud, nullptr) << "a nested template takes the name given where it is used";
    EXPECT_FALSE(cloud->activeSelf());
    EXPECT_EQ(cloud->localPosition(), glm::vec3(1, 2, 3));

    EXPECT_EQ(eng::Instantiate("Missing"), nullptr);
    EXPECT_EQ(eng::Instantiate("../outside"), nullptr);
    // The outer object is still returned; only the endless nesting is cut off.
    EXPECT_NE(eng::Instantiate("Loop"), nullptr) << "a template naming itself stops, not hangs";
}

TEST_F(AssetsFixture, AsyncLoadHoldsActivationAndKeepsPersistentObjects) {
    TestEngine t(assets);
    ASSERT_TRUE(t->scenes().LoadScene("First"));
    t.scene().KeepAcrossLoads(t.scene().Find("Keep"));
    EXPECT_EQ(t->scenes().LoadSceneAsync("Hidden"), nullptr) << "only registered scenes load";

    auto load = t->scenes().LoadSceneAsync("Second");
    ASSERT_NE(load, nullptr);
    // Set before any frame runs, as the load could otherwise complete during the frames below.
    load->allowSceneActivation = false;
    EXPECT_EQ(t->scenes().LoadSceneAsync("First"), nullptr) << "one load at a time";
    // However many frames pass, a held load waits at 0.9 and First stays the active scene. Once
    // released, one frame finishes the switch.
    t->RunFrames(10);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(t->scenes().activeSceneName(), "First");

    load->allowSceneActivation = true;
    t->RunFrames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(t->scenes().activeSceneName(), "Second");
    EXPECT_NE(t.scene().Find("Keep"), nullptr);
    EXPECT_NE(t.scene().Find("Marked"), nullptr) << "kept by its scene's own mark";
    EXPECT_EQ(t.scene().Find("Drop"), nullptr);
    EXPECT_NE(t.scene().Find("Panel"), nullptr);
}

// "Json/../../x" starts inside the root but climbs two levels after going down one, so it ends
// outside.
TEST(Resources, PathsStayInsideTheAssetsRoot) {
    const std::pair<const char*, bool> cases[] = {{"Json/Item", true},     {"Obj/Npc/Guest", true},
                                                  {"../secret", false},    {"/etc/passwd", false},
                                                  {"Json/../../x", false}, {"", false},
                                                  {"a\\b", false}};
    for (auto [path, ok] : cases) EXPECT_EQ(eng::Resources::IsSafeRelative(path), ok) << path;
}
