// Changing scene behind the loading panel, on the real scenes: refused names, a second call
// while a load runs, and the notices that wait for the toast.
#include "common/GameFixture.h"
#include "platform/core/Notice.h"
#include "shell/DataManager.h"
#include "shell/PendingNotices.h"
#include "shell/ToolsSave.h"
#include "shell/UiManager.h"

namespace {

class SceneLoading : public GameFixture {
protected:
    // Starts in "Initiate" with a used first slot in play, then enters "Main".
    void EnterMain() {
        StartWithSlot();
        ASSERT_TRUE(engine->scenes().LoadScene("Main"));
        engine->RunFrames(1);
    }

    int LoadPanels() const {
        int n = 0;
        for (auto& child : UiManager::_Instance->Canvas->children())
            n += child->name() == "LoadPanel" && !child->destroyPending();
        return n;
    }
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
