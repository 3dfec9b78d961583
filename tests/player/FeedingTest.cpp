// The feeding panel over a shipped cow pen on the real "Main" scene: what it shows from the Feed
// rows, what it marks red, and what Raise pays and refuses; the figure's Use on the cow opens it.
#include <gtest/gtest.h>

#include <string>

#include "items/ItemTools.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/DWnu.h"
#include "player/PenFixture.h"
#include "player/RaisePanel/RaisePanelCtrl.h"
#include "player/RaisePanel/RaisePanelManager.h"
#include "player/RaisePanel/RaisePanelView.h"
#include "shell/ToolsUi.h"

namespace {

// Red marks what is short. Black is the normal colour of the energy text, and white that of the
// feed's count and picture.
constexpr glm::vec4 kRed{1, 0, 0, 1}, kBlack{0, 0, 0, 1}, kWhite{1, 1, 1, 1};

// Every test starts with one Feed row for the cow and one cow standing in its pen. Open fills the
// panel through Refresh, the test may then change the stock or the animal, and Raise either pays
// for everything or leaves all of it as it was. The energy, the held feed, the pen's record and
// the notice are shared by all the cases of a loop, so each case sets the ones it depends on
// before it acts.
class Feeding : public PenFixture {
protected:
    static constexpr int kFeed = 2, kFeedCount = 3, kEnergy = 5, kOut = 37;

    void SetUp() override {
        // The base fixture goes first, since the tables, the record and the scene are used right
        // after it. The shipped Feed rows are then replaced by a single known one, so the expected
        // amounts do not depend on the game's data.
        PenFixture::SetUp();
        Tables().feed.clear();
        Tables().feed.push_back(Row(1, RaisePanelCtrl::kCow, kFeed, kFeedCount, kEnergy));
        // The pen's record is added before the pen is placed; it is the entry that the tests read
        // as Placed()[0].
        AddRecord(kCowPen);
        cow = &Place(kCowPen);
    }
    // The leading colons name the global table type. The product, its count of 1 and the time of
    // 30 are the same in every row, so rows differ only in id, animal kind, feed item, feed count
    // and energy.
    static ::Feed Row(int id, int kind, int item, int count, int ep) {
        ::Feed r;
        r.Id = id;
        r.NpcId = kind;
        r.OutP = kOut;
        r.OutPN = 1;
        r.InP = item;
        r.InPN = count;
        r.Time = 30;
        r.Name = 1;
        r.Ep = ep;
        return r;
    }
    // The panel opened for the cow as kind `kind`, as the figure's Use opens it.
    RaisePanelCtrl& Open(int kind = RaisePanelCtrl::kCow) {
        UiManager::_Instance->InitRaisePanel();
        RaisePanelCtrl& ctrl = *RaisePanelManager::CtrlOfHub();
        // The kind and the animal are set before Refresh, which looks up the Feed row by kind and
        // sets the two flags that say whether feed and energy suffice.
        ctrl.NpcID = kind;
        ctrl.Npc = cow->gameObject();
        ctrl.Refresh();
        return ctrl;
    }
    // The view is reached through the hub's panel manager, so the panel has to have been opened
    // first.
    RaisePanelView& View() { return *UiManager::_Instance->RaisePanelManager->RaisePanelview; }
    bool Shown() { return UiManager::_Instance->RaisePanel->activeSelf(); }
    // Nothing paid: the energy and the feed as given, the cow still wandering, the record idle.
    void ExpectNothingPaid(int energy, int feed) {
        EXPECT_EQ(Record().PlayerPower, energy);
        EXPECT_EQ(Held(kFeed), feed);
        EXPECT_EQ(Placed()[0].isManufacture, 0);
        EXPECT_NE(cow->Zt, PenAnimal::kReturning);
    }

    // Set by SetUp once the pen is placed; the scene owns the animal, not the fixture.
    PenAnimal* cow = nullptr;
};

// Having exactly enough is enough: 5 energy and 3 feed are both paid down to 0. When both are
// short, the notice is the one for feed (511), so feed is checked before energy, although both are
// marked red.
TEST_F(Feeding, TheChecksMarkWhatIsShortAndRaisePaysOnlyWhenBothHold) {
    struct Case {
        const char* what;
        int energy, feed;
        glm::vec4 epColour, feedColour;
        int toast;  // 0: fed
    };
    const Case cases[] = {
        {"exactly the energy and the feed", kEnergy, kFeedCount, kBlack, kWhite, 0},
        {"energy short", kEnergy - 1, kFeedCount, kRed, kWhite, 513},
        {"feed short", kEnergy, kFeedCount - 1, kBlack, kRed, 511},
        {"both short", kEnergy - 1, kFeedCount - 1, kRed, kRed, 511},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case feeds the cow, which sets its record to 1 and sends it home, so both are
        // put back to idle before each case.
        Placed()[0].isManufacture = 0;
        cow->Zt = PenAnimal::kWandering;
        Record().PlayerPower = c.energy;
        Held(kFeed) = c.feed;
        // An old notice would otherwise be read as the answer to this case's Raise.
        eng::Notice::Clear();
        RaisePanelCtrl& ctrl = Open();
        EXPECT_EQ(View().Ep->color, c.epColour);
        EXPECT_EQ(View().InPNum->color, c.feedColour);
        EXPECT_EQ(View().InP->color, c.feedColour);
        EXPECT_EQ(View().Ep->text, Tools::StrHin(555) + "5");
        EXPECT_EQ(View().Time->text, Tools::StrHin(677) + "30" + Tools::StrHin(526));
        EXPECT_EQ(View().OutPNum->text, "1");
        EXPECT_FALSE(View().OutP->sprite.empty());
        ctrl.Raise();
        if (c.toast) {
            EXPECT_EQ(Toast(), Tools::StrHin(c.toast));
            // A refusal pays neither part, even when only one was short, and leaves the panel
            // open.
            ExpectNothingPaid(c.energy, c.feed);
            EXPECT_TRUE(Shown());
            continue;
        }
        EXPECT_EQ(Toast(), "");
        EXPECT_EQ(Record().PlayerPower, 0);
        EXPECT_EQ(Held(kFeed), 0);
        EXPECT_EQ(cow->Zt, PenAnimal::kReturning);
        EXPECT_EQ(Placed()[0].isManufacture, 1);
        EXPECT_FALSE(Shown());
        // A successful feeding also lets go of the animal: the panel's kind and target, the
        // figure's target and the HUD's option are all cleared.
        EXPECT_EQ(ctrl.NpcID, 0);
        EXPECT_FALSE(ctrl.Npc);
        EXPECT_FALSE(move->go);
        EXPECT_EQ(hud->Opt, 0);
    }
}

// Three rows are in the table: two for the cow and then one for the chicken. The second cow row
// replaces the first, and the chicken row after it is passed over, so the panel asks for one of
// item 4 and 2 energy. Exactly that is in stock, and Raise takes both to 0.
TEST_F(Feeding, TheLaterOfTwoRowsForTheAnimalIsShownAndUsed) {
    Tables().feed.push_back(Row(2, RaisePanelCtrl::kCow, 4, 1, 2));
    Tables().feed.push_back(Row(3, RaisePanelCtrl::kChicken, 5, 9, 9));
    Held(4) = 1;
    Record().PlayerPower = 2;
    RaisePanelCtrl& ctrl = Open();
    EXPECT_EQ(ctrl.PropId, 4);
    EXPECT_EQ(ctrl.PropNum, 1);
    EXPECT_EQ(ctrl.CostEp, 2);
    EXPECT_EQ(View().InPNum->text, Tools::StrHin(Tools::PropName(4)) + " × 1");
    ctrl.Raise();
    EXPECT_EQ(Record().PlayerPower, 0);
    EXPECT_EQ(Held(4), 0);
    EXPECT_EQ(cow->Zt, PenAnimal::kReturning);
}

// Mended: the flags of the last refresh are not trusted at the press, an animal that is not idle
// is not fed, and neither is an animal of a kind the panel does not know.
TEST_F(Feeding, RaiseRefusesWithoutPayingWhatChangedSinceTheRefreshABusyAnimalAndAnUnknownKind) {
    struct Case {
        const char* what;
        int kind;
        int zt;
        int feedAfterRefresh, energyAfterRefresh;
        int toast;  // -1: no toast
    };
    const int busy = RaisePanelCtrl::kBusy;
    const Case cases[] = {
        {"feed used since", RaisePanelCtrl::kCow, PenAnimal::kWandering, 2, 10, 511},
        {"energy spent since", RaisePanelCtrl::kCow, PenAnimal::kWandering, 3, 4, 513},
        {"lying", RaisePanelCtrl::kCow, PenAnimal::kLying, 3, 10, busy},
        {"product out", RaisePanelCtrl::kCow, PenAnimal::kProductOut, 3, 10, busy},
        {"running home", RaisePanelCtrl::kCow, PenAnimal::kReturning, 3, 10, busy},
        {"waiting for its record", RaisePanelCtrl::kCow, PenAnimal::kWaiting, 3, 10, busy},
        {"a cow fed as a chicken", RaisePanelCtrl::kChicken, PenAnimal::kWandering, 3, 10, -1},
        {"an unknown kind", 4443, PenAnimal::kWandering, 3, 10, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The other kinds get a row of their own with the same costs, so that Refresh finds feed
        // and energy sufficient and only the kind can be the reason for the refusal.
        if (c.kind != RaisePanelCtrl::kCow) Tables().feed.push_back(Row(9, c.kind, kFeed, 3, 5));
        Record().PlayerPower = 10;
        Held(kFeed) = 3;
        RaisePanelCtrl& ctrl = Open(c.kind);
        // Both flags have to be true before the stock changes. That shows a later refusal comes
        // from what Raise checks itself: 2 feed against the 3 needed gives 511, and 4 energy
        // against 5 gives 513.
        ASSERT_TRUE(ctrl.isPropOk && ctrl.isEpOk);
        Held(kFeed) = c.feedAfterRefresh;
        Record().PlayerPower = c.energyAfterRefresh;
        // The state changes only after the refresh, and the pen's record stays at 0, so a busy
        // animal has to be recognised by its own state and not by the record.
        cow->Zt = c.zt;
        eng::Notice::Clear();
        ctrl.Raise();
        EXPECT_EQ(Toast(), c.toast < 0 ? "" : Tools::StrHin(c.toast));
        EXPECT_EQ(Record().PlayerPower, c.energyAfterRefresh);
        EXPECT_EQ(Held(kFeed), c.feedAfterRefresh);
        EXPECT_EQ(Placed()[0].isManufacture, 0);
        EXPECT_EQ(cow->Zt, c.zt);
        EXPECT_TRUE(Shown());
        // Takes the extra row out again, so the next case finds the cow's row alone.
        if (c.kind != RaisePanelCtrl::kCow) Tables().feed.pop_back();
    }
    // If the busy text were missing from the table, the comparisons above would match an empty
    // notice and pass without any having been shown.
    EXPECT_FALSE(Tools::StrHin(busy).empty());
}

// With no row to read, Refresh leaves the texts and the picture empty. Raise then answers with the
// same notice as for missing feed, and Back hides the panel with both flags false.
TEST_F(Feeding, WithoutARowThePanelIsEmptyAndRaiseAsksForFeed) {
    Tables().feed.clear();
    RaisePanelCtrl& ctrl = Open();
    EXPECT_EQ(View().Name->text, "");
    EXPECT_EQ(View().Ep->text, "");
    EXPECT_TRUE(View().InP->sprite.empty());
    ctrl.Raise();
    EXPECT_EQ(Toast(), Tools::StrHin(511));
    ctrl.Back();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(ctrl.isPropOk || ctrl.isEpOk);
}

TEST_F(Feeding, TheFiguresUseOnTheCowOpensThePanelForIt) {
    move->go = cow->gameObject();
    Record().PlayerPower = 10;
    Held(kFeed) = 3;
    // The Use creates and opens the panel, so the controller is fetched only afterwards, and a
    // failure here ends the test before it is touched.
    ASSERT_TRUE(Tools::TalkToTarget());
    RaisePanelCtrl& ctrl = *RaisePanelManager::CtrlOfHub();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(ctrl.NpcID, DWnu::kFeedingNumber);
    EXPECT_EQ(ctrl.Npc.get(), cow->gameObject());
    // Both flags are true only if the Use also ran the refresh: 3 feed covers the 3 needed and 10
    // energy covers the 5.
    EXPECT_TRUE(ctrl.isPropOk && ctrl.isEpOk);
    EXPECT_EQ(View().Title->text, Tools::StrHin(77));
    EXPECT_EQ(View().RaiseName->text, Tools::StrHin(603));
}

}  // namespace
