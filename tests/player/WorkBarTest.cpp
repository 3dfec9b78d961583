// The work bar of a timed work: it fills once per period and starts again, stops the work when
// its target asks, is used up or gone, starts empty after a cancel, and the crouch button
// cancels it.
#include "platform/ui/Slider.h"
#include "player/ReadPanel/ReadPanelCtrl.h"
#include "player/ReadPanel/ReadPanelManager.h"
#include "player/WorkFixture.h"

namespace {

class WorkBar : public WorkFixture {
protected:
    BotanyInteraction& StartTimed() {
        BotanyInteraction& res = Resource(kTimedRow);
        res.TimesNumber = -1;
        move->PlayerWork();
        EXPECT_TRUE(ReadPanelManager::Running());
        return res;
    }
    ReadPanelCtrl& Bar() { return *ReadPanelManager::CtrlOfHub(); }
    float Filled() {
        return UiManager::_Instance->ReadPanel->FindComponent<eng::Slider>("Bg/Slider")->value();
    }
    // The work has stopped: the clip's bool off, the bar hidden, and a moment later the clip's
    // end has freed the figure.
    void ExpectStopped() {
        EXPECT_FALSE(Body().GetBool("Chop"));
        EXPECT_FALSE(ReadPanelManager::Running());
        Play(0.5f);
        EXPECT_FALSE(move->isBusy);
        EXPECT_TRUE(Body().IsInState("Idle"));
    }
};

TEST_F(WorkBar, FillsOverThePeriodAndStartsAgainWhileTheTargetLasts) {
    StartTimed();
    Play(2);
    EXPECT_NEAR(Filled(), 0.5f, 0.02f);
    Play(1.9f);
    EXPECT_GT(Filled(), 0.95f);
    Play(0.2f);
    EXPECT_LT(Filled(), 0.1f);
    for (int period = 0; period < 3; ++period) {
        Play(4);
        EXPECT_TRUE(ReadPanelManager::Running());
    }
    EXPECT_TRUE(Body().GetBool("Chop"));
}

TEST_F(WorkBar, AResourceAskingToStopEndsTheWorkAtItsPeriodsEnd) {
    BotanyInteraction& res = StartTimed();
    Play(1);
    res.Number = 1;
    Play(2.9f);
    EXPECT_TRUE(ReadPanelManager::Running());
    Play(0.2f);
    ExpectStopped();
}

TEST_F(WorkBar, AUsedUpOrVanishedTargetEndsTheWorkAtOnce) {
    BotanyInteraction& res = StartTimed();
    Play(1);
    res.toilstate = Toilstate::ToilFalse;
    engine->RunFrames(1);
    ExpectStopped();

    move->go = Resource(kTimedRow).gameObject();
    move->PlayerWork();
    ASSERT_TRUE(ReadPanelManager::Running());
    Play(1);
    eng::Destroy(move->go.get());
    engine->RunFrames(2);
    ExpectStopped();
}

TEST_F(WorkBar, TheCrouchButtonCancelsTheWorkAndTheNextBarStartsEmpty) {
    StartTimed();
    Play(2.3f);
    hud->Skill();
    ExpectStopped();
    EXPECT_EQ(move->switcher, Switch::Crouch);  // the button then crouches as always
    hud->Skill();

    move->PlayerWork();
    ASSERT_TRUE(ReadPanelManager::Running());
    EXPECT_EQ(Filled(), 0);
    EXPECT_EQ(Bar().time, 0);
    Play(1);
    EXPECT_NEAR(Filled(), 0.25f, 0.02f);
}

TEST_F(WorkBar, AnInstantRowHidesTheSliderAndFillsNothing) {
    Resource(kInstantRow);
    UiManager::_Instance->InitReadPanel();
    Bar().ReadCountDown(Row(kInstantRow, 0, "Pick"), move->go.get());
    EXPECT_FALSE(UiManager::_Instance->ReadPanel->Find("Bg/Slider")->activeSelf());
    Play(1);
    EXPECT_EQ(Bar().time, 0);
}

}  // namespace
