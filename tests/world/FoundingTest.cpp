// Map founding: the maker's scatter over its grid, and the founding panel's start, from the
// start-up scene into the home the objects then stand in.
#include <vector>

#include "platform/core/Notice.h"
#include "world/FoundPanel/FoundPanelCtrl.h"
#include "world/FoundPanel/FoundPanelManager.h"
#include "world/LightMove.h"
#include "world/RandomMapMaker.h"
#include "world/WorldFixture.h"

namespace {

// Checks how a map's objects are scattered, first on makers set up by hand and then through the
// founding panel. The panel's StarGame() reads ID and type, writes the map into the slot, arms a
// RandomMapMaker on GameMap and starts the load of the home, where the scatter takes place. The
// panel cases share the slot that OpenPanel() fills in, so that call comes first. Results are read
// by counting the Wildflower objects at the scene's root.
constexpr int kMeadow = 300;
constexpr int kFlower = 77;

std::vector<glm::vec3> Flowers(eng::Scene& scene) {
    std::vector<glm::vec3> at;
    // Destroyed objects stay among the roots until a later frame, so those already marked are left
    // out. The positions keep the roots' order, which the scatter cases rely on to tell the first
    // object from the last.
    for (const auto& root : scene.roots())
        if (root->name() == "Wildflower" && !root->destroyPending()) at.push_back(root->position());
    return at;
}

// A global, because the maker's noise is a plain function pointer and a lambda with captures would
// not fit.
std::vector<glm::vec2> noiseCalls;

float Low(float, float) {
    // Times the height of 10 used below this is 0.5, which counts as height 0, so nothing stands.
    return 0.05f;
}
float High(float x, float y) {
    noiseCalls.emplace_back(x, y);
    return 0.15f;
}

class Founding : public WorldFixture {
protected:
    // The start-up scene with a used slot in play and the founding panel open over the
    // save-slot panel, which has found "GameMap" and "Directional light".
    FoundPanelCtrl& OpenPanel() {
        slot = &StartWithSlot();
        UiManager& hub = *UiManager::_Instance;
        hub.InitArchivePanel();
        hub.InitFoundPanel();
        return *hub.FoundPanelManager->FoundPanelctrl;
    }
    void LoadToTheEnd() {
        for (int i = 0; i < 300 && engine->scenes().loading(); ++i) engine->RunFrames(1);
        // One frame more once the load is over, before the test looks at what stands in the new
        // scene.
        engine->RunFrames(1);
    }
    RandomMapMaker* Maker() {
        eng::Object* map = engine->scene().Find("GameMap");
        // Null means that nothing was founded, which the refusal cases check for.
        return map ? map->GetComponent<RandomMapMaker>() : nullptr;
    }

    ::Data* slot = nullptr;
};

}  // namespace

TEST_F(Founding, TheScatterTakesEverySpotOfItsGridWhoseEvenHeightIsAboveNought) {
    StartNewGame();
    EnterMain();
    struct Case {
        const char* what;
        float areaX, areaY, originX;
        float (*noise)(float, float);
        size_t objects;
        float firstX, lastX, lastZ;
    };
    // Both ends of the grid count: 0, 2, .. 10 is 6 spots a side and 36 in all. With spacing 4
    // along z only 0, 4 and 8 fit, giving 6 x 3 = 18. An origin of 5.7 starts the columns at 5 and
    // is added again for the position: 5 + 5.7 = 10.7 up to 15 + 5.7 = 20.7.
    const Case cases[] = {
        {"footprint 1 x 1: 0, 2, .. 10 both ways", 1, 1, 0, High, 36, 0, 10, 10},
        {"noise 0.05: height 0, nothing", 1, 1, 0, Low, 0, 0, 0, 0},
        {"footprint 1.9 x 2.5: spacing 2 along x, 4 along z", 1.9f, 2.5f, 0, High, 18, 0, 10, 8},
        {"origin x 5.7: columns from 5, standing at 10.7", 1, 1, 5.7f, High, 36, 10.7f, 20.7f, 10},
        {"footprint 0.5: still 2 apart, not endless", 0.5f, 0.5f, 0, High, 36, 0, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Object* map = engine->scene().CreateObject("Maker");
        auto* maker = map->AddComponent<RandomMapMaker>();
        maker->_width = maker->_depth = 10;
        maker->_maxHeight = 10;
        maker->_AreaX = c.areaX;
        maker->_AreaY = c.areaY;
        maker->_originX = c.originX;
        maker->_originY = 2;
        maker->WorldObjectId = kFlower;
        maker->noise = c.noise;
        // Flowers already in the scene are counted first, so that only those added behind them are
        // examined.
        const size_t before = Flowers(engine->scene()).size();
        EXPECT_EQ(maker->Scatter(), int(c.objects));
        const std::vector<glm::vec3> all = Flowers(engine->scene());
        ASSERT_EQ(all.size() - before, c.objects);
        // With no objects made, all[before] would lie past the end.
        if (c.objects) {
            EXPECT_FLOAT_EQ(all[before].x, c.firstX);
            EXPECT_FLOAT_EQ(all.back().x, c.lastX);
            EXPECT_FLOAT_EQ(all.back().z, c.lastZ);
            // The height from the noise only decides whether something stands at a spot; the
            // object itself is placed at the origin's y.
            for (size_t i = before; i < all.size(); ++i) ASSERT_FLOAT_EQ(all[i].y, 2);
        }
        // Destroy only marks the object, so the roots can be walked meanwhile; the frame below
        // removes it before the next case counts.
        for (const auto& root : engine->scene().roots())
            if (root->name() == "Wildflower") eng::Destroy(root.get());
        eng::Destroy(map);
        engine->RunFrames(1);
    }
    // The noise is read at the spot plus the seed, over the relief.
    eng::Object* map = engine->scene().CreateObject("Maker");
    auto* maker = map->AddComponent<RandomMapMaker>();
    maker->noise = High;
    maker->_seedX = 3;
    maker->_seedZ = 5;
    // The cases above called High many times, and exactly one call is expected here.
    noiseCalls.clear();
    EXPECT_EQ(maker->HeightAt(4, 6), 2) << "0.15 x 10 is 1, raised to the even 2";
    ASSERT_EQ(noiseCalls.size(), 1u);
    // (4 + 3) / 8 along x and (6 + 5) / 8 along z.
    EXPECT_FLOAT_EQ(noiseCalls[0].x, 7.0f / 8);
    EXPECT_FLOAT_EQ(noiseCalls[0].y, 11.0f / 8);
    maker->_isPerlinNoiseMap = false;
    maker->_maxHeight = 0.5f;
    EXPECT_EQ(maker->HeightAt(4, 6), 0) << "plain heights below 1 stand nothing";
}

TEST_F(Founding, TheMeadowIsFoundedIntoTheHomeOnceAndTheHomeRowOnlyEntersIt) {
    FoundPanelCtrl& panel = OpenPanel();
    eng::Object* content =
        engine->scene().Find("Canvas/FoundPanel/Bg/Scroll View/Viewport/Content");
    ASSERT_NE(content, nullptr);
    ASSERT_NE(content->Find("Map100"), nullptr);
    ASSERT_NE(content->Find("Map300"), nullptr);

    panel.ID = kMeadow;
    panel.type = 0;
    panel.StarGame();
    // Written by StarGame itself, before the load has ended.
    EXPECT_EQ(slot->AcctonMapId, kMeadow);
    EXPECT_TRUE(engine->scenes().loading());
    RandomMapMaker* maker = Maker();
    ASSERT_NE(maker, nullptr);
    // Armed means set up but not yet scattered; that waits until the home is loaded.
    EXPECT_TRUE(maker->armed());
    EXPECT_FLOAT_EQ(maker->_width, 12);
    EXPECT_FLOAT_EQ(maker->_depth, 12);
    EXPECT_FLOAT_EQ(maker->_maxHeight, 2);
    EXPECT_EQ(maker->WorldObjectId, kFlower);
    EXPECT_EQ(maker->MapId, kMeadow);
    EXPECT_FLOAT_EQ(maker->_AreaX, 1);
    EXPECT_EQ(engine->scene().Find("GameMap")->position(), glm::vec3(88, 2, 49));
    auto* pulse = engine->scene().Find("Directional light")->GetComponent<LightMove>();
    ASSERT_NE(pulse, nullptr);
    EXPECT_FALSE(pulse->iskai) << "added, not started";
    EXPECT_TRUE(Flowers(engine->scene()).empty()) << "nothing stands in the start-up scene";

    LoadToTheEnd();
    ASSERT_EQ(engine->scenes().activeSceneName(), "Main");
    const std::vector<glm::vec3> flowers = Flowers(engine->scene());
    // The maker's own noise is used here, so only a lower bound can be given for the number.
    EXPECT_GT(flowers.size(), 5u);
    for (const glm::vec3& at : flowers) {
        // GameMap's position is the origin and counts twice, as in the 5.7 case: columns 88 to 100
        // along x stand at 176 to 188, and 49 to 61 along z at 98 to 110.
        EXPECT_GE(at.x, 176);
        EXPECT_LE(at.x, 188);
        EXPECT_GE(at.z, 98);
        EXPECT_LE(at.z, 110);
    }
    // Scattering disarms the maker, which is why the second load of the home below stays bare.
    EXPECT_FALSE(Maker()->armed());

    UiManager::_Instance->InitLoadpanl("Main");
    LoadToTheEnd();
    EXPECT_TRUE(Flowers(engine->scene()).empty()) << "scattered once, not on every start";
}

TEST_F(Founding, TheStartDoesNothingForAnUnknownMapAndTellsOfASlotWithoutARecord) {
    FoundPanelCtrl& panel = OpenPanel();
    // Whatever opening the panel announced is dropped, so the empty list below speaks for StarGame
    // alone.
    eng::Notice::Clear();
    panel.ID = 999;
    panel.type = 0;
    panel.StarGame();
    EXPECT_FALSE(engine->scenes().loading());
    EXPECT_EQ(Maker(), nullptr);
    EXPECT_TRUE(eng::Notice::All().empty());

    // The slot stays but holds no record. The refusal must come before the slot's map is written
    // and a maker is added.
    slot->AcctonArchive.clear();
    panel.ID = kMeadow;
    panel.StarGame();
    EXPECT_FALSE(engine->scenes().loading());
    EXPECT_EQ(Maker(), nullptr);
    EXPECT_EQ(slot->AcctonMapId, 0);
    EXPECT_TRUE(eng::Notice::Has("toast", "Choose a slot first"));
}

TEST_F(Founding, OfTwoPlansForAMapTheFirstWithAFootprintedObjectIsUsed) {
    FoundPanelCtrl& panel = OpenPanel();
    auto& plans = Tables().maprandom;
    ::MapRandom unfootprinted = plans.at(0);
    unfootprinted.NpcId = 9000;  // a world object beyond the footprint table
    unfootprinted.LandX = 4;
    ::MapRandom second = plans.at(0);
    second.LandX = 6;
    // The three plans differ in LandX, 4, 6 and the table's own 12, so the maker's width tells
    // which one was taken. The list is built from copies before the old table is replaced.
    plans = {unfootprinted, second, plans.at(0)};
    panel.ID = kMeadow;
    panel.StarGame();
    ASSERT_NE(Maker(), nullptr);
    EXPECT_FLOAT_EQ(Maker()->_width, 6);
}

TEST_F(Founding, TheHomesRowLoadsTheHomeAndLeavesTheSlotAsItWas) {
    FoundPanelCtrl& panel = OpenPanel();
    // Any value but 0 or 100 will do: a write by StarGame would then show.
    slot->AcctonMapId = 7;
    panel.ID = 100;
    panel.type = 1;
    panel.StarGame();
    EXPECT_TRUE(engine->scenes().loading());
    EXPECT_EQ(slot->AcctonMapId, 7);
    EXPECT_EQ(Maker(), nullptr);
    LoadToTheEnd();
    EXPECT_EQ(engine->scenes().activeSceneName(), "Main");
    EXPECT_TRUE(Flowers(engine->scene()).empty());
}
