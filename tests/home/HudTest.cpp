// The HUD on the real "Main" scene: opening with the coins, the energy refill, the tap charge,
// the room arrows and the timers of its start.
#include <gtest/gtest.h>

#include "guests/CoinTools.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "home/MainPanel/MainPanelManager.h"
#include "home/MainPanel/MainPanelView.h"
#include "platform/input/PointerDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "world/WorldFixture.h"

namespace {

class Hud : public WorldFixture {
protected:
    // A new game's slot with `edit` applied, then "Main" and the HUD's first frame.
    template <class Edit>
    ::Archive& EnterWith(Edit edit) {
        ::Data& slot = StartNewGame();
        // The edit has to precede EnterMain, because the HUD reads the archive, clamps values and
        // starts its timers while the scene opens.
        edit(slot.AcctonArchive[0]);
        EnterMain();
        return UiManager::_Instance->playerdata->AcctonArchive[0];
    }
    ::Archive& Enter() {
        return EnterWith([](::Archive&) {});
    }
    MainPanelManager& Manager() {
        MainPanelManager* m = UiManager::_Instance->MainPanelManager.get();
        // EXPECT is used because gtest's ASSERT macros need a function returning void, and this
        // one returns a reference.
        EXPECT_TRUE(m);
        return *m;
    }
    MainPanelCtrl& Ctrl() { return *Manager().MainPanelctrl; }
    MainPanelView& View() { return *Manager().MainPanelview; }
    void Seconds(float s) {
        // Time advances in quarter-second frames, and the small margin keeps rounding from adding
        // one more. Seconds(4.75f) runs 19 frames and a following Seconds(0.25f) runs the
        // twentieth, which completes five seconds exactly.
        for (float t = 0; t < s - 1e-4f; t += 0.25f) engine->Frame(0.25f);
    }
};

}  // namespace

TEST_F(Hud, OpensOnEnteringMainWithEveryWidgetAndTheCoins) {
    ::Archive& r = Enter();
    eng::Object* panel = UiManager::_Instance->Canvas->Find("MainPanel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(UiManager::_Instance->MainPanel.get(), panel);
    MainPanelView& v = View();
    // The double negation turns each reference into a bool, so one loop can check that every
    // listed widget was bound.
    for (bool found : {!!v.ObjBtnBox, !!v.SetBtn, !!v.BuBtn,  !!v.OpBtn,  !!v.OpIcon, !!v.TaiBtn,
                       !!v.PacBtn,    !!v.EquBtn, !!v.PlaBtn, !!v.ProBtn, !!v.DABtn,  !!v.SleBtn,
                       !!v.Mxd,       !!v.Bhd,    !!v.BuBo,   !!v.Bo,     !!v.BoBg,   !!v.EpMax,
                       !!v.EpNum,     !!v.Ep,     !!v.Rp,     !!v.Lmap,   !!v.Rmap,   !!v.Lmn,
                       !!v.Rmn,       !!v.QDText, !!v.Zy,     !!v.Dd,     !!v.Xing})
        EXPECT_TRUE(found);
    // The star tiers depend on this number: a level above twelve starts over at the first child.
    EXPECT_EQ(v.Xing->childCount(), 12u);
    EXPECT_EQ(v.Bo->text, "60");
    EXPECT_EQ(v.EpNum->text, "200");
    EXPECT_EQ(v.EpMax->text, "200");
    // Step 1: the guide pointer, the refill timer, no order bubbles yet; the first visit stamped.
    EXPECT_EQ(Ctrl().ZyT, 1);
    EXPECT_TRUE(v.Zy->activeSelf());
    EXPECT_TRUE(Ctrl().IsInvoking("TimeEp"));
    // The order timer waits for step 2, as the case table of the next test checks.
    EXPECT_FALSE(Ctrl().IsInvoking("MakeDd"));
    EXPECT_EQ(r.Kqlx, 1);
    // The stamp must also be in the stored accounts, so entering the scene has already saved it.
    EXPECT_EQ(FileAccounts().front().AcctonData.at(0).AcctonArchive.at(0).Kqlx, 1);
    // The coin operations redraw the HUD's count and box.
    Tools::BoNShow(999940);
    // A new game holds 60 coins, and 60 + 999940 makes the seven digits for which the box width
    // below is expected.
    EXPECT_EQ(v.Bo->text, "1000000");
    EXPECT_EQ(v.BoBg->sizeDelta, glm::vec2(370, 63));
    Tools::BoTShow(2000000);
    // Taking 2000000 from 1000000 stops at 0 instead of going negative.
    EXPECT_EQ(r.Bo, 0);
    EXPECT_EQ(v.Bo->text, "0");
}

TEST_F(Hud, TheStartClampsTheCoinsAndStartsTheOrderTimerFromStepTwo) {
    struct Case {
        int64_t coins;
        int step;
        int64_t after;
        const char* shown;
        bool bubbles;
    };
    // The first row is negative, the second sits exactly on the cap and the third is one above it.
    // The last two end with the same amount but different labels, so "Max" depends on the amount
    // before clamping. All values fit in int64_t, whose largest is about 9.22e18.
    const Case cases[] = {
        {-5, 2, 0, "0", true},
        {9000000000000000000, 5, 9000000000000000000, "9000000000000000000", true},
        {9000000000000000001, 1, 9000000000000000000, "Max", false}};
    for (const Case& c : cases) {
        // gtest has already run SetUp once, so each case first tears that world down and builds a
        // new one; no timer or panel carries over from the case before.
        TearDown();
        SetUp();
        ::Archive& r = EnterWith([&](::Archive& a) {
            a.Bo = c.coins;
            a.NBuId = c.step;
        });
        EXPECT_EQ(r.Bo, c.after) << c.coins;
        EXPECT_EQ(View().Bo->text, c.shown) << c.coins;
        EXPECT_EQ(Ctrl().IsInvoking("MakeDd"), c.bubbles) << c.coins;
    }
}

TEST_F(Hud, EnergyRefillsByMwEveryFiveSecondsUpToTheCap) {
    ::Archive& r = EnterWith([](::Archive& a) {
        a.PlayerPower = 190;
        a.Mw = 4;
    });
    // One frame short of five seconds, the energy must be untouched; the next quarter second
    // brings the first refill, 190 + 4 = 194.
    Seconds(4.75f);
    EXPECT_EQ(r.PlayerPower, 190);
    Seconds(0.25f);
    EXPECT_EQ(r.PlayerPower, 194);
    EXPECT_EQ(View().EpNum->text, "194");
    EXPECT_FLOAT_EQ(View().Ep->value(), 194.0f / 200);
    // Two more refills are due: 194 becomes 198, and the next would give 202 but stops at 200.
    Seconds(10);
    EXPECT_EQ(r.PlayerPower, 200);  // 198, then capped
    EXPECT_FLOAT_EQ(View().Ep->value(), 1);
    r.PlayerPower = 205;  // over a lowered cap: the refill leaves it
    Seconds(5);
    EXPECT_EQ(r.PlayerPower, 205);
}

TEST_F(Hud, EightTapsOfTheChargeGiveOneEnergy) {
    ::Archive& r = EnterWith([](::Archive& a) { a.PlayerPower = 100; });
    for (int tap = 1; tap <= 7; ++tap) {
        View().SleBtn->Click();
        // The bar shows the charge as eighths, so seven taps leave it at 0.875 with no energy
        // given yet.
        EXPECT_FLOAT_EQ(View().Rp->value(), tap / 8.0f);
    }
    EXPECT_EQ(r.PlayerPower, 100);
    // The eighth tap turns the full charge into one energy and empties the bar, so the count
    // starts again.
    View().SleBtn->Click();
    EXPECT_EQ(r.PlayerPower, 101);
    EXPECT_FLOAT_EQ(View().Rp->value(), 0);
}

TEST_F(Hud, TheRoomArrowsChangeTheRoomInViewAndMoveTheRig) {
    ::Archive& r = EnterWith([](::Archive& a) { a.RoomId = 3; });
    MainPanelView& v = View();
    auto labels = [&] { return v.Lmn->text + "," + v.Rmn->text; };
    // The labels count rooms from 1 while the stored index starts at 0. In the first of three
    // rooms, left wraps round to room 3 and right leads to room 2.
    EXPECT_EQ(labels(), "3,2");
    v.Lmap->Click();
    EXPECT_EQ(r.ShortcutAGrid, 2);
    EXPECT_EQ(labels(), "2,1");
    const ::MapReB& room = Tables().mapreb.at(2);
    EXPECT_EQ(UiManager::_Instance->MGC->position(),
              glm::vec3(room.PositionX, room.PositionY, room.PositionZ));
    // From index 2, the last of three rooms, the right arrow wraps to index 0.
    v.Rmap->Click();
    EXPECT_EQ(r.ShortcutAGrid, 0);
    v.Rmap->Click();
    EXPECT_EQ(r.ShortcutAGrid, 1);
    EXPECT_EQ(labels(), "1,3");
    EXPECT_TRUE(v.Lmn->object()->activeSelf() && v.Rmn->object()->activeSelf());
    // Two rooms: only the arrow toward the other one; one room: none.
    r.RoomId = 2;
    r.ShortcutAGrid = 0;
    // The archive was changed by hand, so the arrows must be redrawn explicitly. At index 0 of two
    // rooms the other one lies to the right.
    Ctrl().ShowMn();
    EXPECT_FALSE(v.Lmn->object()->activeSelf());
    EXPECT_TRUE(v.Rmn->object()->activeSelf());
    r.RoomId = 1;
    Ctrl().ShowMn();
    EXPECT_FALSE(v.Lmn->object()->activeSelf() || v.Rmn->object()->activeSelf());
}

TEST_F(Hud, StarsShowTheLevelAndTheSecondTierAboveTwelve) {
    Enter();
    ::Archive& r = UiManager::_Instance->playerdata->AcctonArchive[0];
    r.Lxpp = 14;
    Ctrl().XingShow();
    eng::Object& row = *View().Xing;
    // Fourteen is beyond the twelve children, so the whole row is lit and 14 - 12 = 2 stars wear
    // the second tier: the children at index 0 and 1.
    for (size_t i = 0; i < row.childCount(); ++i) EXPECT_TRUE(row.child(i)->activeSelf()) << i;
    const std::string second = row.child(0)->GetComponent<eng::Image>()->sprite;
    EXPECT_EQ(row.child(1)->GetComponent<eng::Image>()->sprite, second);
    EXPECT_NE(row.child(2)->GetComponent<eng::Image>()->sprite, second);
    // The flight of the fourteenth star lands on the second child and hides itself.
    Ctrl().FlyStar();
    EXPECT_TRUE(View().ObjBtnBox->object()->activeSelf());
    // Three seconds are enough for the flight to end. Star 14 lands on index 1, since (14 - 1) %
    // 12 = 1.
    Seconds(3);
    EXPECT_FALSE(View().ObjBtnBox->object()->activeSelf());
    EXPECT_EQ(View().ObjBtnBox->object()->position(), row.child(1)->position());
}

TEST_F(Hud, TheBuildBadgeShowsOnceTheCoinsCoverThePrice) {
    ::Archive& r = EnterWith([](::Archive& a) { a.NBuId = 3; });
    MainPanelCtrl& c = Ctrl();
    // The middle pair is the boundary: coins equal to the price already show the badge.
    for (auto [coins, shown] : {std::pair{99, false}, {100, true}, {101, true}}) {
        r.Bo = coins;
        c.BuTbo = 100;
        c.BtnTip();
        EXPECT_EQ(View().Bhd->object()->activeSelf(), shown) << coins;
    }
}

// Every button the HUD shows answers a finger at its centre: no other widget lies over it, in
// the states a new player meets (the guide pointer of the first steps, both room arrows).
TEST_F(Hud, EveryShownButtonAnswersATapAtItsCentre) {
    struct Case {
        const char* what;
        int step, rooms;
    };
    const Case cases[] = {{"the first step, with the guide pointer", 1, 1},
                          {"the fourth step, with the pointer at the trip", 4, 2},
                          {"three rooms: both arrows", 10, 3}};
    for (const Case& c : cases) {
        ::Archive& r = EnterWith([&](::Archive& a) {
            a.NBuId = c.step;
            a.RoomId = c.rooms;
        });
        engine->RunFrames(2);
        // This flag guards against an empty pass: if no HUD button were found, the loop would
        // check nothing and still succeed.
        bool checked = false;
        eng::EventSystem& events = eng::EventSystem::Of(*engine);
        for (eng::Button* button : engine->scene().FindComponents<eng::Button>()) {
            eng::Object* o = button->object();
            // Hidden buttons cannot be tapped, and buttons outside the HUD panel are not part of
            // this check.
            if (!o->activeInHierarchy() || !o->IsChildOf(UiManager::_Instance->MainPanel.get()))
                continue;
            const auto rect = eng::RectTransform::ScreenRectOf(o);
            // This must stop the test, since the next line dereferences the rectangle.
            ASSERT_TRUE(rect) << o->Path();
            eng::Object* hit = events.RaycastUI(rect->center());
            // A hit on a child, such as an icon or label inside the button, counts as the button
            // itself; a hit on anything else means it is covered.
            EXPECT_TRUE(hit && (hit == o || hit->IsChildOf(o)))
                << c.what << ": " << o->Path() << " is covered by "
                << (hit ? hit->Path() : std::string("nothing"));
            checked = true;
        }
        EXPECT_TRUE(checked) << c.what;
        // The arrows answer a real tap.
        if (c.rooms == 3) {
            const int first = r.ShortcutAGrid;
            // TapObject goes through the pointer and the event system, whereas Click in the other
            // tests calls the button directly. The + 1 holds as long as the starting index is
            // below 2, because the arrow wraps after the third room.
            ASSERT_TRUE(eng::PointerDriver::TapObject(*engine, View().Rmap->object()));
            EXPECT_EQ(r.ShortcutAGrid, first + 1);
            ASSERT_TRUE(eng::PointerDriver::TapObject(*engine, View().Lmap->object()));
            EXPECT_EQ(r.ShortcutAGrid, first);
        }
    }
}
