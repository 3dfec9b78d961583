// The figure's work on its target: the checks in their order with their hints, the start of an
// instant and of a timed work, ship work's reach, and the work clip's uses, each of which tests
// its energy and items first.
#include <functional>

#include "platform/ui/Slider.h"
#include "player/PlayerAction.h"
#include "player/ReadPanel/ReadPanelManager.h"
#include "player/WorkFixture.h"
#include "shell/ToolsUi.h"

namespace {

// Tries the figure's work from the first check to the last use. Resource places a target for one
// of two rows: kInstantRow plays a clip once, and kTimedRow repeats under a progress bar.
// PlayerWork and ShipWork then run their checks, and the outcome is read from the hint shown, the
// figure's state, its energy and the items held. Starting and paying are separate steps, so tests
// of the start use no frames or few, while tests of the payment must let the clock run.
class PlayerWork : public WorkFixture {
protected:
    // Forgets the last try: the figure free and idle, the target gone, the toasts cleared.
    void Fresh() {
        // Removes the old target at once, so no frame has to pass between two cases. The reference
        // may already be empty when the last use removed its target.
        if (move->go) eng::DestroyImmediate(move->go.get());
        move->isBusy = false;
        move->switcher = Switch::NormalIdle;
        // Work turns the figure towards its target, so the facing is reset as well.
        figure->SetRotation(glm::quat(1, 0, 0, 0));
        Record().PlayerPower = 10;
        eng::Notice::Clear();
    }
};

// One row of the check table. The function set spoils or adjusts an otherwise workable setup; held
// is a reference, so writing to it changes the real item count.
struct CheckCase {
    const char* name;
    std::function<void(BotanyInteraction&, ::Archive&, int& held)> set;
    bool ship;
    std::string toast;  // "" for none
    bool starts;
};

TEST_F(PlayerWork, TheChecksRunInOrderAndTheFirstFailureShowsItsHintAndChangesNothing) {
    // A lack of talent shows two texts joined into one hint.
    const std::string talentShort = Tools::StrHin(1165) + Tools::StrHin(515);
    Tables().study.push_back({.Id = 9999, .Type = 77, .Lv = 1});  // a talent the table lacks
    // Builds a row function that puts the target d units away along x. It can also be called from
    // inside another row to combine two faults.
    auto far = [](float d) {
        return [d](BotanyInteraction& r, ::Archive&, int&) {
            r.gameObject()->SetPosition(kStand + glm::vec3(d, 0, 0));
        };
    };
    // The first rows change one condition each and pin its limits: energy equal to the cost is
    // enough, while a distance equal to the limit is too far. The last four rows break two
    // conditions at once, and the hint shown gives the order: uses left, energy, reach, talent,
    // items. Rows whose table entry is missing stop without a hint.
    const std::vector<CheckCase> cases = {
        {"no uses left", [](auto& r, auto&, int&) { r.TimesNumber = 0; }, false, Tools::StrHin(516),
         false},
        {"used up", [](auto& r, auto&, int&) { r.toilstate = Toilstate::ToilFalse; }, false,
         Tools::StrHin(516), false},
        {"not ripe", [](auto& r, auto&, int&) { r.CountFrequency = 1; }, false, Tools::StrHin(516),
         false},
        {"ripe at stage 2", [](auto& r, auto&, int&) { r.CountFrequency = 2; }, false, "", true},
        {"unlimited", [](auto& r, auto&, int&) { r.TimesNumber = -1; }, false, "", true},
        {"energy one short", [](auto&, auto& a, int&) { a.PlayerPower = 1; }, false,
         Tools::StrHin(513), false},
        {"energy exactly the cost", [](auto&, auto& a, int&) { a.PlayerPower = 2; }, false, "",
         true},
        {"exactly 2 units away", far(2), false, Tools::StrHin(514), false},
        {"1.9 units away", far(1.9f), false, "", true},
        {"ship work 3.9 units away", far(3.9f), true, "", true},
        {"ship work exactly 4 units away", far(4), true, Tools::StrHin(514), false},
        {"ship work with no uses left", [](auto& r, auto&, int&) { r.TimesNumber = 0; }, true,
         Tools::StrHin(516), false},
        {"talent short", [](auto& r, auto&, int&) { r.TalentLv = 102; }, false, talentShort, false},
        {"no Study row", [](auto& r, auto&, int&) { r.TalentLv = 123456; }, false, "", false},
        {"no Talent row", [](auto& r, auto&, int&) { r.TalentLv = 9999; }, false, "", false},
        {"items short", [](auto&, auto&, int& held) { held = 0; }, false, Tools::StrHin(511),
         false},
        {"no Toil row", [](auto& r, auto&, int&) { r.ToilId = 123456; }, false, "", false},
        {"used up before energy",
         [](auto& r, auto& a, int&) {
             // Both faults are present, and the hint for the uses must win over the one for
             // energy.
             r.TimesNumber = 0;
             a.PlayerPower = 0;
         },
         false, Tools::StrHin(516), false},
        {"energy before reach",
         [&](auto& r, auto& a, int& h) {
             a.PlayerPower = 0;
             far(3)(r, a, h);
         },
         false, Tools::StrHin(513), false},
        {"reach before talent",
         [&](auto& r, auto& a, int& h) {
             // The talent would fail too, but the distance is tested before it.
             r.TalentLv = 102;
             far(3)(r, a, h);
         },
         false, Tools::StrHin(514), false},
        {"talent before items",
         [](auto& r, auto&, int& held) {
             r.TalentLv = 102;
             held = 0;
         },
         false, talentShort, false},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        BotanyInteraction& res = Resource(kInstantRow);
        c.set(res, Record(), Held(kItem));
        // Read after set has run, because a row may have changed either value. The checks below
        // compare against these and not against the usual starting amounts.
        const int power = Record().PlayerPower, held = Held(kItem);
        // Both calls end in Work_Pick when they start, but only PlayerWork keeps the figure busy.
        c.ship ? move->ShipWork() : move->PlayerWork();
        if (c.toast.empty())
            EXPECT_EQ(Toast(), "");
        else
            EXPECT_EQ(Toast(), c.toast);
        EXPECT_EQ(move->switcher, c.starts ? Switch::Work_Pick : Switch::NormalIdle);
        EXPECT_EQ(move->isBusy, c.starts && !c.ship);
        // Starting pays nothing: the clip's uses do. Ship work uses an instant row at once.
        const bool used = c.ship && c.starts;
        // A use costs 2 energy and one item. A refused case, or a start through PlayerWork, must
        // leave both as they were.
        EXPECT_EQ(Record().PlayerPower, power - (used ? 2 : 0));
        EXPECT_EQ(Held(kItem), held - (used ? 1 : 0));
    }
}

TEST_F(PlayerWork, OnlyAFreeWalkingFigureWorksAResourceOrAPreyAndOnlyWorkTurnsToIt) {
    BotanyInteraction& res = Resource(kInstantRow, {0, 0, 1.5f});
    move->isBusy = true;
    move->PlayerWork();
    EXPECT_EQ(move->switcher, Switch::NormalIdle);
    move->isBusy = false;
    UiManager::_Instance->isplayerMount = 1;
    move->PlayerWork();
    EXPECT_EQ(move->switcher, Switch::NormalIdle);
    UiManager::_Instance->isplayerMount = 0;
    // A target that is neither a resource nor a prey is passed over silently, without a hint, by
    // both kinds of work.
    res.gameObject()->SetTag("Npc");
    move->PlayerWork();
    move->ShipWork();
    EXPECT_EQ(move->switcher, Switch::NormalIdle);
    EXPECT_EQ(Toast(), "");

    // Ship work leaves the figure's facing; work faces the target once it is near enough, even
    // when a later check refuses.
    res.gameObject()->SetTag("Res");
    // Turns the figure away from the target, which lies along z, so that a turn by either call
    // would show.
    figure->LookAt(kStand + glm::vec3(1, 0, 0));
    const glm::quat before = figure->rotation();
    move->ShipWork();
    EXPECT_EQ(figure->rotation(), before);
    // The ship work before this left Work_Pick behind, so the state is set back by hand.
    move->switcher = Switch::NormalIdle;
    // The item check comes after the reach check, and the turn must happen between them. So the
    // work is refused, yet the figure faces along z.
    Held(kItem) = 0;
    move->PlayerWork();
    EXPECT_EQ(Toast(), Tools::StrHin(511));
    EXPECT_NEAR(figure->forward().z, 1, 1e-4);

    // A carcass has no ripeness to test.
    eng::Object* carcass = engine->scene().CreateObject("Carcass");
    carcass->SetTag("Prey");
    carcass->SetPosition(kStand + glm::vec3(1, 0, 0));
    auto* prey = carcass->AddComponent<PreyMoveAi>();
    prey->ToilId = kInstantRow;
    prey->TimesNumber = 1;
    prey->TalentLv = 1;
    // Sets the target directly instead of picking it. The items are still at 0 from above, and
    // work on the carcass starts nevertheless.
    move->go = carcass;
    move->PlayerWork();
    EXPECT_TRUE(move->isBusy);
    EXPECT_EQ(move->switcher, Switch::Work_Pick);
    // No clip ran to free the figure, so the flag is cleared by hand. Otherwise the next call
    // would be ignored as busy and show no hint.
    move->isBusy = false;
    prey->toilstate = Toilstate::ToilFalse;
    move->PlayerWork();
    EXPECT_EQ(Toast(), Tools::StrHin(516));
}

TEST_F(PlayerWork, AnInstantRowFiresItsClipWhoseEndFreesAndStopsTheFigure) {
    Resource(kInstantRow);
    // Makes the figure look as if it were walking. The work must set the animator's speed to 0 at
    // once, while hud->isMove is checked after the clip has ended.
    hud->isMove = true;
    Body().SetFloat("Speed", 5);
    move->PlayerWork();
    EXPECT_EQ(Body().GetFloat("Speed"), 0);
    EXPECT_TRUE(Body().GetBool("Pick"));
    EXPECT_FALSE(UiManager::_Instance->ReadPanel);
    // The clip is only requested so far, and the animator enters the state on the next frame.
    engine->RunFrames(1);
    EXPECT_TRUE(Body().IsInState("Pick"));
    EXPECT_TRUE(move->isBusy);
    // Long enough for the clip to end. Its end must free both the figure and the action component,
    // which has a busy flag of its own.
    Play(1.1f);
    EXPECT_FALSE(move->isBusy);
    EXPECT_FALSE(figure->Find("Body")->GetComponent<PlayerAction>()->isBusy);
    EXPECT_FALSE(hud->isMove);
    EXPECT_TRUE(Body().IsInState("Idle"));
}

TEST_F(PlayerWork, ATimedRowLoopsItsClipUnderTheBarShownOverTheFigure) {
    Resource(kTimedRow);
    move->PlayerWork();
    EXPECT_TRUE(Body().GetBool("Chop"));
    ASSERT_TRUE(ReadPanelManager::Running());
    eng::Object* slider = UiManager::_Instance->ReadPanel->Find("Bg/Slider");
    ASSERT_TRUE(slider);
    EXPECT_TRUE(slider->activeSelf());
    // The bar belongs 2 screen units above the projected position of the figure, not of the
    // target.
    const glm::vec3 over = Tools::WorldToScreen(figure->position()) + glm::vec3(0, 2, 0);
    EXPECT_NEAR(slider->position().x, over.x, 1e-3);
    EXPECT_NEAR(slider->position().y, over.y, 1e-3);
    // A use takes 4 seconds and the target has three, so after 9 seconds two are spent and the
    // clip must still be repeating.
    Play(9);
    EXPECT_TRUE(Body().IsInState("Chop"));
    EXPECT_TRUE(move->isBusy);
}

}  // namespace

namespace {

// Lets the engine clock run through the uses of a work, to see when each one is paid and what
// stops it.
class WorkUses : public PlayerWork {
protected:
    // A timed work on a three-use resource: 2 energy and one item a use.
    BotanyInteraction& StartTimed(int power, int held) {
        BotanyInteraction& res = Resource(kTimedRow);
        Record().PlayerPower = power;
        Held(kItem) = held;
        move->PlayerWork();
        // An EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(ReadPanelManager::Running());
        return res;
    }
};

TEST_F(WorkUses, EachPeriodOfATimedWorkIsOneUseAndTheLastUseEndsTheWork) {
    // The reference turns false when the object is removed. A plain pointer could not be tested
    // after the last use.
    eng::Ref<BotanyInteraction> res = &StartTimed(10, 5);
    // The extra 0.1 carries each check just past the end of a 4 second period, so the looks fall
    // at 4.1, 8.1 and 12.1 seconds.
    Play(4.1f);
    EXPECT_EQ(res->TimesNumber, 2);
    EXPECT_EQ(Record().PlayerPower, 8);
    EXPECT_EQ(Held(kItem), 4);
    Play(4);
    EXPECT_EQ(res->TimesNumber, 1);
    EXPECT_TRUE(ReadPanelManager::Running());
    Play(4);
    EXPECT_FALSE(res);  // used up and removed
    EXPECT_EQ(Record().PlayerPower, 4);
    EXPECT_EQ(Held(kItem), 2);
    EXPECT_FALSE(ReadPanelManager::Running());
    EXPECT_FALSE(Body().GetBool("Chop"));
    // The bar is gone right after the last use, but the figure is expected to be free only a
    // little later.
    Play(0.5f);
    EXPECT_FALSE(move->isBusy);
    EXPECT_EQ(Toast(), "");
}

TEST_F(WorkUses, AUseShortOfEnergyOrItemsStopsTheWorkAndPaysNothing) {
    // The start values are chosen so that the work begins but cannot pay for all three uses. With
    // 5 energy, two uses leave 1, and the third needs 2.
    struct Case {
        const char* name;
        int power, held;
        int usesPaid;  // before the short one
        int hint;
    };
    const Case cases[] = {
        {"energy for two uses", 5, 5, 2, 513},
        {"items for one use", 10, 1, 1, 511},
        {"energy for none after the start", 2, 5, 1, 513},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        eng::Ref<BotanyInteraction> res = &StartTimed(c.power, c.held);
        // Stops just after the last use that can be paid. The work is still running without a
        // hint, because the shortage is noticed only when the next period ends.
        Play(4.0f * float(c.usesPaid) + 0.1f);
        EXPECT_TRUE(ReadPanelManager::Running());
        EXPECT_EQ(Toast(), "");
        Play(4);
        // Must be fatal, since the lines below use the target. It is still there because the short
        // use took nothing from it.
        ASSERT_TRUE(res);
        EXPECT_EQ(Toast(), Tools::StrHin(c.hint));
        EXPECT_EQ(res->TimesNumber, 3 - c.usesPaid);
        EXPECT_EQ(Record().PlayerPower, c.power - 2 * c.usesPaid);
        EXPECT_EQ(Held(kItem), c.held - c.usesPaid);
        EXPECT_FALSE(ReadPanelManager::Running());
        EXPECT_FALSE(Body().GetBool("Chop"));
        Play(0.5f);
        EXPECT_FALSE(move->isBusy);
    }
}

TEST_F(WorkUses, AnInstantUseShortOfEnergyAtItsWorkFramePaysNothing) {
    BotanyInteraction& res = Resource(kInstantRow);
    move->PlayerWork();
    // The energy drops after the start checks have passed, so only the test made at the use itself
    // can refuse.
    Record().PlayerPower = 1;
    Play(1.1f);
    EXPECT_EQ(Toast(), Tools::StrHin(513));
    EXPECT_EQ(res.TimesNumber, 3);
    EXPECT_EQ(Held(kItem), 5);
    EXPECT_FALSE(move->isBusy);

    Record().PlayerPower = 10;
    // The refused use left the target with its three uses and freed the figure, so the same work
    // can start again and pays 10 - 2 = 8.
    move->PlayerWork();
    Play(1.1f);
    EXPECT_EQ(res.TimesNumber, 2);
    EXPECT_EQ(Record().PlayerPower, 8);
}

TEST_F(WorkUses, ShipWorkUsesAnInstantTargetAtOnceAndATimedOneNot) {
    // Three units are beyond the reach of 2 for PlayerWork but within the 4 for ship work.
    BotanyInteraction& res = Resource(kInstantRow, {3, 0, 0});
    move->ShipWork();
    EXPECT_EQ(res.TimesNumber, 2);
    EXPECT_EQ(Record().PlayerPower, 8);
    EXPECT_FALSE(move->isBusy);
    EXPECT_EQ(move->switcher, Switch::Work_Pick);
    // The same target becomes a timed one. The second call must neither spend a use nor open the
    // progress panel.
    res.ToilId = kTimedRow;
    move->ShipWork();
    EXPECT_EQ(res.TimesNumber, 2);
    EXPECT_FALSE(UiManager::_Instance->ReadPanel);
}

}  // namespace
