// Changing scene behind the loading panel, on the real scenes: refused names, a second call
// while a load runs, and the notices that wait for the toast.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/core/Notice.h"
#include "shell/DataManager.h"
#include "shell/PendingNotices.h"
#include "shell/ToolsSave.h"
#include "shell/UiManager.h"

namespace {

class SceneLoading : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("homestead-loading-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        Tools::AccountStr.clear();
        eng::EngineOptions o;
        o.assetsDir = HOMESTEAD_ASSETS_DIR;
        o.dataDir = dir;
        engine = std::make_unique<eng::Engine>(o);
        eng::Notice::Clear();
    }
    void TearDown() override {
        engine.reset();
        Tools::AccountStr.clear();
        std::filesystem::remove_all(dir);
    }

    // Starts in "Initiate" with a used first slot in play, then enters "Main".
    void EnterMain() {
        ASSERT_TRUE(engine->scenes().LoadScene("Initiate"));
        engine->RunFrames(1);
        DataManager& dm = *DataManager::_Instance;
        dm.Curret = dm.acc.front();
        dm.Curret->AcctonDataId = 1;
        ::Data& slot = dm.Curret->AcctonData.at(0);
        slot.Type = 1;
        slot.AcctonArchive.assign(1, ::Archive{});
        ASSERT_TRUE(engine->scenes().LoadScene("Main"));
        engine->RunFrames(1);
    }

    int LoadPanels() const {
        int n = 0;
        for (auto& child : UiManager::_Instance->Canvas->children())
            n += child->name() == "LoadPanel" && !child->destroyPending();
        return n;
    }

    std::filesystem::path dir;
    std::unique_ptr<eng::Engine> engine;
};

}  // namespace

TEST_F(SceneLoading, AnUnknownSceneStartsNoLoadAndSaysSoInAToast) {
    EnterMain();
    UiManager& hub = *UiManager::_Instance;
    hub.InitLoadpanl("Nowhere");
    EXPECT_FALSE(engine->scenes().loading());
    EXPECT_EQ(LoadPanels(), 0) << "no loading panel is left on screen";
    EXPECT_TRUE(eng::Notice::Has("toast", "cannot be opened"));
    ASSERT_TRUE(hub.Ts);
    EXPECT_TRUE(hub.Ts->activeSelf());
    engine->RunSeconds(1.6);
    EXPECT_FALSE(hub.Ts->activeSelf()) << "the toast goes after 1.5 s";
    EXPECT_EQ(engine->scenes().activeSceneName(), "Main");
}

TEST_F(SceneLoading, ASecondCallWhileALoadRunsIsIgnored) {
    EnterMain();
    eng::Ref<UiManager> hub = UiManager::_Instance;
    hub->InitLoadpanl("Main");
    hub->InitLoadpanl("Main");
    EXPECT_EQ(LoadPanels(), 1);
    for (int i = 0; i < 80 && hub; ++i) engine->RunFrames(1);
    EXPECT_FALSE(hub) << "the scene was loaded anew";
    EXPECT_EQ(engine->scenes().activeSceneName(), "Main");
}

TEST_F(SceneLoading, NoticesFromBeforeTheToastAreShownOnEnteringAWorldScene) {
    PendingNotices::Push("The save file could not be read");
    EnterMain();
    EXPECT_TRUE(eng::Notice::Has("toast", "The save file could not be read"));
    EXPECT_TRUE(PendingNotices::Empty());
    EXPECT_TRUE(UiManager::_Instance->Ts->activeSelf());
}
