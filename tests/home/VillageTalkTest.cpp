// Talking to the village on the real "Main" scene with a player figure: the task panel of the
// villager the figure targets (offers, progress, turn-ins, the guide's task), the guest-order
// panel of a seated guest, the mailbox's letters, and the experience these pay.
#include <gtest/gtest.h>

#include <sstream>

#include "app/HeadlessRunner.h"
#include "app/PlayScript.h"
#include "common/GameFixture.h"
#include "guests/NpcMoveAi.h"
#include "guests/NpcRequirePanel/NpcRequirePanelCtrl.h"
#include "guests/NpcRequirePanel/NpcRequirePanelManager.h"
#include "guests/ShopNpcMove.h"
#include "home/MailBoxPanel/MailBoxPanelCtrl.h"
#include "home/MailBoxPanel/MailBoxPanelManager.h"
#include "home/MailBoxPanel/MailBoxPanelView.h"
#include "home/MailBoxPanel/MailItem.h"
#include "home/MailPanel/MailPanelCtrl.h"
#include "home/MailPanel/MailPanelManager.h"
#include "home/MailPanel/MailPanelView.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "home/TaskPanel/TaskPanelCtrl.h"
#include "home/TaskPanel/TaskPanelManager.h"
#include "items/ItemTools.h"
#include "platform/core/Notice.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/PlayerMoveAi.h"
#include "player/PlayerTools.h"
#include "progression/ProgressionTools.h"
#include "shell/Rows.h"
#include "shell/SlotBuilder.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"

namespace {

// Walker ids of the villagers the tests talk to. With a fresh slot the first offers task 101, the
// second offers 103, and the third has nothing to offer in the panel.
constexpr int kMira = 9002, kTom = 9003, kLia = 9004;

// Fixture for talking in the village. SetUp() builds a fresh slot, loads "Main" and creates a
// player figure. A test then gives the figure a target with Target() or Aim(), opens the matching
// panel, and acts through a played script or the panel's controller. Results are read from the
// slot in play, from the labels on screen, or from the saved accounts.
class Village : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        eng::AnalyticsRecorder::Shared().Clear();
        ::Data& slot = StartWithSlot();
        // The slot is completed before the scene loads. Held() looks items up with at(), which
        // throws if the item list is too short.
        slot.AcctonArchive.assign(1, SlotBuilder::NewRecord("A", Tables()));
        SlotBuilder::FillLists(slot, Tables());
        slot.AcctonArchive[0].Kqlx = 0;  // no offline-earnings panel over the HUD
        ASSERT_TRUE(engine->scenes().LoadScene("Main"));
        engine->RunFrames(1);
        figure = Tools::PlayerDz(100, 2, 100);
    }
    ::Data& Slot() { return *UiManager::_Instance->playerdata; }
    ::Archive& Record() { return UiManager::_Instance->PlayerRecord(); }
    // Items are indexed by their number. The reference is writable, so tests use it both to stock
    // an item and to check what is left.
    int& Held(int item) { return Slot().AcctonProp.at(size_t(item)).Quantity; }
    // A villager with walker id `id` as the figure's target.
    eng::Object* Target(int id) {
        eng::Object* body = engine->scene().CreateObject("Villager" + std::to_string(id));
        // The tag decides what talking does: "Npc" leads to the task panel, "ShopNpc" to the
        // guest-order panel, and an untagged target is refused.
        body->SetTag("Npc");
        body->AddComponent<NpcMoveAi>()->Id = id;
        Aim(body);
        return body;
    }
    // Null is a valid argument and leaves the figure without a target. The figure itself must
    // exist and carry a PlayerMoveAi, because the component is used unchecked.
    void Aim(eng::Object* target) { figure->GetComponent<PlayerMoveAi>()->go = target; }
    TaskPanelCtrl& Tasks() { return *UiManager::_Instance->TaskPanelManager->TaskPanelctrl; }
    // A path that is not found counts as not shown, so a false result alone does not prove that
    // the object exists. Active in the hierarchy means that a child of a closed panel is not shown
    // either.
    bool Shown(const char* path) {
        eng::Object* o = engine->scene().Find(path);
        return o && o->activeInHierarchy();
    }
    std::string TextAt(const char* path) {
        eng::Object* o = engine->scene().Find(path);
        auto* text = o ? o->GetComponent<eng::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    // A script that does not parse is reported as a failure and replaced by an empty one, so the
    // call still returns. Callers expect 0 and print the log when a step fails.
    int Play(const std::string& script) {
        std::string error;
        auto commands = ParsePlayScript(script, &error);
        EXPECT_TRUE(commands) << error;
        HeadlessRunner runner(*engine, log);
        return runner.Play(commands.value_or(std::vector<PlayCommand>{}));
    }
    // The row is dereferenced unchecked, so the id must exist in the current table. After
    // OwnTasks() that means 1 to 3.
    const ::Task& TaskRow(int id) { return *Rows::FindById(Tables().task, id); }
    // Saves first and then reads the accounts back, so the tests compare what was written and not
    // the list in memory.
    std::vector<::PlayrTask> SavedTasks() {
        Tools::SaveAccountInPlay();
        return FileAccounts().front().AcctonData.at(0).PlayrTask;
    }
    // Task rows of our own for the edge cases: villager 1 offers 1..3, villager 2 ends 1.
    void OwnTasks() {
        // Replaces the whole task table with one row per type: task 1 wants two of item 3, task 2
        // wants object 43 finished twice, and task 3 is merely recorded. PassId 1 makes task 2
        // wait until task 1 is done.
        Tables().task = {
            {.Id = 1,
             .MinLv = 1,
             .MaxLv = 3,
             .OpenNpc = 1,
             .EndNpc = 2,
             .Type = 2,
             .OnTX = 10,
             .OffTX = 11,
             .TipsTX = 12,
             .Exp = 5,
             .Gold = 7,
             .PropId = 3,
             .PropNum = 2},
            {.Id = 2,
             .MinLv = 1,
             .MaxLv = 9,
             .PassId = 1,
             .OpenNpc = 1,
             .EndNpc = 1,
             .Type = 1,
             .OnTX = 20,
             .OffTX = 21,
             .TipsTX = 22,
             .NpcId = 43,
             .NpcNum = 2,
             .Gold = 3},
            {.Id = 3, .MinLv = 1, .MaxLv = 9, .OpenNpc = 1, .EndNpc = 1, .Type = 3, .OnTX = 30}};
    }

    eng::Object* figure = nullptr;
    std::ostringstream log;
};

TEST_F(Village, AVillagersOfferIsAcceptedSavedAndTurnedInForItsPay) {
    Target(kMira);
    ASSERT_TRUE(Tools::TalkToTarget());
    ASSERT_TRUE(Shown("Canvas/TaskPanel"));
    const ::Task& offer = TaskRow(101);
    EXPECT_EQ(Tasks().NowTaskId, 101);
    EXPECT_EQ(TextAt("Canvas/TaskPanel/Bg/ShowTips"), Tools::StrHin(offer.OnTX));
    EXPECT_EQ(TextAt("Canvas/TaskPanel/Bg/PropTips"), Tools::StrHin(offer.TipsTX));
    EXPECT_EQ(TextAt("Canvas/TaskPanel/Bg/OBtn/Text"), Tools::StrHin(TaskPanelCtrl::kAcceptLabel));
    ASSERT_EQ(Play("tap Canvas/TaskPanel/Bg/OBtn\n"), 0) << log.str();
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrHin(TaskPanelCtrl::kAccepted)));
    EXPECT_FALSE(Shown("Canvas/TaskPanel"));
    const std::vector<::PlayrTask> saved = SavedTasks();
    ASSERT_EQ(saved.size(), 1u);
    // State follows a task through its life: 1 is in progress, 2 is ready to hand in and 3 is
    // done. Type-3 tasks are recorded with 0.
    EXPECT_EQ(saved[0].Id, 101);
    EXPECT_EQ(saved[0].State, 2) << "a bring-item task is ready at once";
    EXPECT_EQ(MainPanelCtrl::OfHub()->GuideTask, 101);

    // The turn-in: too few items keeps everything; with them the items go and the pay comes.
    UiManager::_Instance->InitTaskPanel();
    EXPECT_EQ(Tasks().Te, TaskPanelCtrl::kTurnIn);
    // One item short first, then one too many. The single item left after the second tap shows
    // that the asked number is taken and not the whole stack.
    Held(offer.PropId) = offer.PropNum - 1;
    // Taken before both taps, so the refused attempt and the paid one are measured against the
    // same start.
    const int gold = Record().Gold, exp = Record().Exp;
    ASSERT_EQ(Play("tap Canvas/TaskPanel/Bg/OBtn\n"), 0);
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrHin(TaskPanelCtrl::kTooFewItems)));
    EXPECT_EQ(Slot().PlayrTask.at(0).State, 2);
    EXPECT_EQ(Record().Gold, gold);
    Held(offer.PropId) = offer.PropNum + 1;
    ASSERT_EQ(Play("tap Canvas/TaskPanel/Bg/OBtn\n"), 0);
    EXPECT_EQ(Held(offer.PropId), 1);
    EXPECT_EQ(Record().Gold, gold + offer.Gold);
    EXPECT_EQ(Record().Exp, exp + offer.Exp);
    EXPECT_EQ(Slot().PlayrTask.at(0).State, 3);
    EXPECT_EQ(MainPanelCtrl::OfHub()->GuideTask, 0) << "no other task to guide";
    // The chain's next task is offered at once on the redraw.
    EXPECT_TRUE(Shown("Canvas/TaskPanel"));
    EXPECT_EQ(Tasks().NowTaskId, 102);
    EXPECT_EQ(Tasks().Te, TaskPanelCtrl::kAccept);
}

// The villagers stand in the wilds of the Harbour, where the figure walks up to them.
TEST_F(Village, TheWildsVillagersStandAtTheirSpotsInTheHarbourAndTalkOfTheirTasks) {
    ASSERT_TRUE(engine->scenes().LoadScene("Map201"));
    engine->RunFrames(30);
    // Aim() works through this member, so it has to be the figure made in the newly loaded map and
    // not the one from SetUp().
    figure = Tools::PlayerDz(8, 2, 8);
    const struct {
        // Task 0 means that the panel opens but has nothing to show.
        int villager, task;
    } cases[] = {{kMira, 101}, {kTom, 103}, {kLia, 0}};  // Lia's tasks come by letter
    for (const auto& c : cases) {
        SCOPED_TRACE(c.villager);
        // All walkers with this id are collected, so a villager placed twice fails as well as one
        // that is absent.
        std::vector<NpcMoveAi*> found;
        for (NpcMoveAi* walker : engine->scene().FindComponents<NpcMoveAi>())
            if (walker->Id == c.villager) found.push_back(walker);
        ASSERT_EQ(found.size(), 1u) << "one of each";
        eng::Object* body = found[0]->gameObject();
        EXPECT_EQ(body->tag(), "Npc");
        const glm::vec3 at = body->position();
        EXPECT_FLOAT_EQ(at.y, 2);
        EXPECT_TRUE(at.x >= 20 && at.x <= 32 && at.z >= 40 && at.z <= 60) << at.x << "," << at.z;
        Aim(body);
        ASSERT_TRUE(Tools::TalkToTarget());
        ASSERT_TRUE(Shown("Canvas/TaskPanel"));
        EXPECT_EQ(Tasks().NpcId, c.villager);
        EXPECT_EQ(Tasks().NowTaskId, c.task);
        if (c.task == 0) {
            EXPECT_EQ(TextAt("Canvas/TaskPanel/Bg/ShowTips"),
                      Tools::StrHin(TaskPanelCtrl::kNothingText));
        }
        // Closes the panel so that the next villager's check cannot pass on a panel left open by
        // this one.
        Tasks().Back();
    }
}

TEST_F(Village, TheTaskShownFollowsTurnInFirstThenProgressThenOffer) {
    OwnTasks();
    // Level 3 is the highest that task 1 allows and lies within the range of the other two, so
    // level blocks none of them here.
    Record().LV = 3;
    // Villager 2 ends task 1 (ready) and villager 1 offers: the turn-in shows at 2, task 2's
    // prerequisite is not done, so villager 1 shows its progress only once it is accepted.
    Slot().PlayrTask = {{1, 2, 0}};
    // The record above holds the task's Id and then its State. Task 1 is ready, and villager 2 is
    // the one who ends it.
    Target(2);
    UiManager::_Instance->InitTaskPanel();
    EXPECT_EQ(Tasks().NowTaskId, 1);
    EXPECT_EQ(Tasks().Te, TaskPanelCtrl::kTurnIn);
    Target(1);
    UiManager::_Instance->InitTaskPanel();
    EXPECT_EQ(Tasks().NowTaskId, 3) << "task 1 is taken and task 2 waits for it";
    struct Case {
        const char* name;
        int passState;  // state of task 1's record; -1 none
        int lv;
        int shown;
    };
    // Both ends of the level range are tried: task 2 has MaxLv 9, so level 9 still gets the offer
    // and level 10 does not. With task 1 ready, villager 1 has nothing to say, because the turn-in
    // belongs to villager 2.
    const Case cases[] = {{"prerequisite in progress: its own progress", 1, 3, 1},
                          {"prerequisite ready elsewhere", 2, 3, 0},
                          {"prerequisite done", 3, 3, 2},
                          {"at MaxLv", 3, 9, 2},
                          {"above MaxLv", 3, 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Task 3 is already recorded, which keeps it out of the offers. That leaves task 1's
        // progress, task 2 or nothing as possible results.
        Slot().PlayrTask = {{1, c.passState, 0}, {3, 0, 0}};
        Record().LV = c.lv;
        UiManager::_Instance->InitTaskPanel();
        EXPECT_EQ(Tasks().NowTaskId, c.shown);
        if (c.shown == 0) {
            EXPECT_EQ(TextAt("Canvas/TaskPanel/Bg/ShowTips"),
                      Tools::StrHin(TaskPanelCtrl::kNothingText));
            EXPECT_EQ(TextAt("Canvas/TaskPanel/Bg/OBtn/Text"),
                      Tools::StrHin(TaskPanelCtrl::kNothingLabel));
            Tasks().TakeTask();
            EXPECT_TRUE(Shown("Canvas/TaskPanel")) << "nothing to do keeps the panel open";
        }
    }
    // A type-3 task is recorded in state 0 and never shown again.
    Slot().PlayrTask = {{1, 3, 0}, {2, 3, 0}};
    // The last case left the level at 10, above task 3's MaxLv of 9, so without this the task
    // would not be offered.
    Record().LV = 3;
    UiManager::_Instance->InitTaskPanel();
    ASSERT_EQ(Tasks().NowTaskId, 3);
    Tasks().TakeTask();
    // Accepting appends the record, so the newest one is at the back.
    EXPECT_EQ(Slot().PlayrTask.back().State, 0);
    UiManager::_Instance->InitTaskPanel();
    EXPECT_EQ(Tasks().NowTaskId, 0);
}

TEST_F(Village, FinishedObjectsAdvanceATypeOneTaskToItsTurnInAndTheGuideMovesOn) {
    OwnTasks();
    // Task 1 is done, which opens task 2, and task 3 is recorded, so task 2 is what remains to be
    // offered.
    Slot().PlayrTask = {{1, 3, 0}, {3, 0, 0}};
    Target(1);
    UiManager::_Instance->InitTaskPanel();
    ASSERT_EQ(Tasks().NowTaskId, 2);
    Tasks().TakeTask();
    // Unlike a bring-item task, this one starts in progress and becomes ready once its count is
    // reached.
    EXPECT_EQ(Slot().PlayrTask.back().State, 1);
    UiManager::_Instance->InitTaskPanel();
    EXPECT_EQ(Tasks().Te, TaskPanelCtrl::kClose);
    EXPECT_EQ(TextAt("Canvas/TaskPanel/Bg/OBtn/Text"),
              Tools::StrHin(TaskPanelCtrl::kProgressLabel));
    // The argument is the finished object's id, matched against the task's NpcId of 43. The first
    // match brings the count to 1 and the second to the needed 2, which turns the state to 2.
    Tools::TaskProgress(44);  // another object counts nothing
    Tools::TaskProgress(43);
    EXPECT_EQ(Slot().PlayrTask.back().Number, 1);
    EXPECT_EQ(Slot().PlayrTask.back().State, 1);
    Tools::TaskProgress(43);
    EXPECT_EQ(Slot().PlayrTask.back().State, 2);
    // The guided task turned in hands the guide to the first record not done, in list order.
    Slot().PlayrTask = {{3, 3, 0}, {2, 2, 2}, {1, 1, 0}};
    // The guide is on the task about to be handed in. Going through the list, task 3 is done, task
    // 2 becomes done with this turn-in, and task 1 is in progress, so the guide moves to 1.
    MainPanelCtrl::OfHub()->GuideTask = 2;
    const int gold = Record().Gold;
    UiManager::_Instance->InitTaskPanel();
    ASSERT_EQ(Tasks().Te, TaskPanelCtrl::kTurnIn);
    Tasks().TakeTask();
    // Task 2 pays 3 gold and wants no items, so nothing has to be stocked for this turn-in.
    EXPECT_EQ(Record().Gold, gold + 3);
    EXPECT_EQ(Slot().PlayrTask.at(1).State, 3);
    EXPECT_EQ(MainPanelCtrl::OfHub()->GuideTask, 1);
}

TEST_F(Village, ARepeatableTaskIsOfferedAgainRightAfterItsTurnIn) {
    // With task 103 recorded as done, the same villager has 104 to offer.
    Slot().PlayrTask = {{103, 3, 3}};
    Target(kTom);
    UiManager::_Instance->InitTaskPanel();
    ASSERT_EQ(Tasks().NowTaskId, 104);
    Tasks().TakeTask();
    const ::Task& row = TaskRow(104);
    Held(row.PropId) = row.PropNum;
    UiManager::_Instance->InitTaskPanel();
    ASSERT_EQ(Tasks().Te, TaskPanelCtrl::kTurnIn);
    Tasks().TakeTask();
    // The record that stays is 103's. A finished task that keeps its record is not offered again,
    // so a repeatable one has to lose its record to come back.
    EXPECT_EQ(Slot().PlayrTask.size(), 1u) << "the repeatable task's record is gone";
    EXPECT_EQ(Tasks().NowTaskId, 104);
    EXPECT_EQ(Tasks().Te, TaskPanelCtrl::kAccept);
}

TEST_F(Village, OpenersWithoutAFigureOrATargetOpenNothingAndTheTaskPanelCloses) {
    EXPECT_FALSE(Tools::TalkToTarget()) << "no target";
    // The panel is opened for a real target first, so that the next opening without one has
    // something to close.
    Target(kMira);
    UiManager::_Instance->InitTaskPanel();
    ASSERT_TRUE(Shown("Canvas/TaskPanel"));
    Aim(nullptr);
    // Opening without a target must close the panel that is still up and clear its villager, so
    // that nothing acts on the old one.
    UiManager::_Instance->InitTaskPanel();
    EXPECT_FALSE(Shown("Canvas/TaskPanel"));
    EXPECT_EQ(Tasks().NpcId, 0);
    eng::Object* stranger = engine->scene().CreateObject("Stranger");
    Aim(stranger);
    EXPECT_FALSE(Tools::TalkToTarget()) << "untagged";
    // Clears the manager's reference to the figure. The fixture's own pointer still stands, and
    // the stranger is still its target.
    UiManager::_Instance->player = nullptr;
    EXPECT_FALSE(Tools::TalkToTarget()) << "no figure";
    UiManager::_Instance->InitTaskPanel();
    EXPECT_FALSE(Shown("Canvas/TaskPanel"));
}

TEST_F(Village, ALevelUpRaisesABoughtEnergyCapByTheLevelsRise) {
    ::Archive& r = Record();
    r.MaxPlayerPower = 300;  // 100 above level 1's
    // Exactly the experience that level 1 asks for, the smallest amount that must raise the level.
    r.Exp = Tools::PlayerLvMaxExp(1)->Exp;
    Tools::PlayerIncreaseExp();
    ASSERT_EQ(r.LV, 2);
    // The level adds the difference between the two caps. Setting the cap to level 2's own value
    // would lose the 100 that were bought.
    EXPECT_EQ(r.MaxPlayerPower, 300 + Tools::PlayerLvMaxExp(2)->Ep - Tools::PlayerLvMaxExp(1)->Ep);
}

// --- the guest-order panel

class GuestOrder : public Village {
protected:
    // A seated guest who ordered dish `dish`, as the figure's target, and the panel opened for it.
    ShopNpcMove& Seat(int dish) {
        eng::Object* body = engine->scene().CreateObject("Guest");
        // This tag sends TalkToTarget() to the guest-order panel instead of the task panel.
        body->SetTag("ShopNpc");
        ShopNpcMove* guest = body->AddComponent<ShopNpcMove>();
        // The order is set before talking, because the panel is filled for it on opening. An id
        // that matches no dish is allowed and gives a panel without suggestions.
        guest->shopid = dish;
        guest->isGoods = true;
        guest->st = 2;
        Aim(body);
        // EXPECT and not ASSERT: a fatal assertion can be used only in a function that returns
        // void, and this one returns the guest.
        EXPECT_TRUE(Tools::TalkToTarget());
        return *guest;
    }
    NpcRequirePanelCtrl& Orders() {
        return *UiManager::_Instance->NpcRequirePanelManager->NpcRequirePanelctrl;
    }
    // Dereferenced unchecked, so the dish must exist in the table.
    const ::InnMenu& Dish(int id) { return *Rows::FindById(Tables().innmenu, id); }
    std::vector<eng::Object*> Suggestions() {
        std::vector<eng::Object*> rows;
        // Rows marked for destruction can still be among the children after a reopening, so they
        // are left out and just the current suggestions are counted.
        for (const auto& row : engine->scene().Find("Canvas/NpcRequirePanel/Bg/Menu")->children())
            if (!row->destroyPending()) rows.push_back(row.get());
        return rows;
    }
};

TEST_F(GuestOrder, ServingTheOrderTakesTheItemsPaysAndLetsTheGuestDineItsTime) {
    const ::InnMenu& dish = Dish(4);
    ShopNpcMove& guest = Seat(dish.Id);
    ASSERT_TRUE(Shown("Canvas/NpcRequirePanel"));
    EXPECT_EQ(TextAt("Canvas/NpcRequirePanel/Bg/Prop/Number"),
              Tools::StrHin(Tools::PropName(dish.PropId)) + " × " + std::to_string(dish.PropNum));
    // Stocks exactly what the dish needs, with a single point of energy, so both must end at 0.
    Held(dish.PropId) = dish.PropNum;
    Record().PlayerPower = 1;
    const int gold = Record().Gold, exp = Record().Exp;
    ASSERT_EQ(Play("tap Canvas/NpcRequirePanel/Bg/EnterBtn\n"), 0) << log.str();
    EXPECT_EQ(Held(dish.PropId), 0);
    EXPECT_EQ(Record().PlayerPower, 0);
    EXPECT_EQ(Record().Gold, gold + dish.Gold);
    EXPECT_EQ(Record().Exp, exp + NpcRequirePanelCtrl::kServeExp);
    // Clearing the flag marks the order as served.
    EXPECT_FALSE(guest.isGoods);
    EXPECT_EQ(guest.st, 5);
    EXPECT_NEAR(guest.DoTime, float(dish.Time), 0.1f) << "less the frame of the tap";
    EXPECT_FALSE(Shown("Canvas/NpcRequirePanel"));
    // The experience step's save holds the whole exchange.
    const ::Data saved = FileAccounts().front().AcctonData.at(0);
    EXPECT_EQ(saved.AcctonArchive.at(0).Gold, gold + dish.Gold);
    EXPECT_EQ(saved.AcctonProp.at(size_t(dish.PropId)).Quantity, 0);
}

TEST_F(GuestOrder, TooFewItemsNoEnergyOrAGoneGuestChangeNothing) {
    const ::InnMenu& dish = Dish(1);
    ShopNpcMove& guest = Seat(dish.Id);
    // One item short. The shortage has to be reported before anything is taken.
    Held(dish.PropId) = dish.PropNum - 1;
    Orders().Serving();
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrHin(NpcRequirePanelCtrl::kTooFewItems)));
    // The items now suffice, so the missing energy is what stops the serving, and the items must
    // stay.
    Held(dish.PropId) = dish.PropNum;
    Record().PlayerPower = 0;
    Orders().Serving();
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrHin(NpcRequirePanelCtrl::kNoEnergy)));
    EXPECT_EQ(Held(dish.PropId), dish.PropNum);
    EXPECT_TRUE(guest.isGoods);
    EXPECT_TRUE(Shown("Canvas/NpcRequirePanel"));
    // The guest has gone: serving and refusing close the panel and charge nothing.
    Record().PlayerPower = 10;
    // Above 0, so that a point wrongly taken by the refusal below would be seen.
    Record().Mw = 3;
    // The target goes away while the panel is still open, so the controller has to look for the
    // guest again at the moment of the press.
    Aim(nullptr);
    Orders().Serving();
    EXPECT_FALSE(Shown("Canvas/NpcRequirePanel"));
    EXPECT_EQ(Held(dish.PropId), dish.PropNum);
    Orders().GoRefuse();
    EXPECT_EQ(Record().Mw, 3);
    // A dish that is no row leaves the panel empty and serving it does nothing.
    Seat(999);
    EXPECT_TRUE(Suggestions().empty());
    Orders().Serving();
    EXPECT_TRUE(Shown("Canvas/NpcRequirePanel"));
}

TEST_F(GuestOrder, AnAdoptedSuggestionCostsTwoEnergyDinesTwentySecondsAndCountsTheGuideStep) {
    const ::InnMenu& dish = Dish(1);
    Seat(dish.Id);
    std::vector<eng::Object*> rows = Suggestions();
    std::vector<const ::InnSug*> group;
    // The suggestions that belong to the dish, in table order. The rows on screen are expected in
    // the same order, so group[0] describes the first row.
    for (const ::InnSug& s : Tables().innsug)
        if (s.Id == dish.Menu) group.push_back(&s);
    ASSERT_EQ(rows.size(), group.size());
    // Two rows are needed to see that picking one leaves the other unmarked.
    ASSERT_GE(rows.size(), 2u);
    Orders().SugMenu();
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrHin(NpcRequirePanelCtrl::kNothingPicked)));
    // The rows share the name MenuItem, and the path leads to the first of them.
    ASSERT_EQ(Play("wait 0.1\ntap Canvas/NpcRequirePanel/Bg/Menu/MenuItem\n"), 0) << log.str();
    EXPECT_EQ(Orders().TProp, group[0]->PropId);
    EXPECT_TRUE(rows[0]->Find("mc")->activeSelf());
    EXPECT_FALSE(rows[1]->Find("mc")->activeSelf());
    // One point is refused, and the adopted item stays 0.
    Record().PlayerPower = 1;
    Orders().SugMenu();
    EXPECT_EQ(Orders().MProp, 0) << "adopting needs more than 1 energy";
    // Two adoptions at 2 each take the 5 points down to 1.
    Record().PlayerPower = 5;
    Orders().SugMenu();
    Orders().SugMenu();
    EXPECT_EQ(Record().PlayerPower, 1) << "adopting twice costs 4";
    EXPECT_EQ(Orders().MProp, group[0]->PropId);
    // Served: its gold and 20 s of dining; two served suggestions finish guide step 1.
    ASSERT_EQ(Rows::FindById(Tables().guide, 1)->Type, NpcRequirePanelCtrl::kServeGuide);
    // Enough for two servings, because the second guest below is given the same suggestion.
    Held(group[0]->PropId) = 2 * group[0]->PropNum;
    const int gold = Record().Gold;
    Orders().Serving();
    EXPECT_EQ(Record().Gold, gold + group[0]->Gold);
    EXPECT_EQ(Record().GuidePar, 1);
    // A second guest is needed because the first has been served. Seating one also opens the panel
    // again for the new order.
    ShopNpcMove& second = Seat(dish.Id);
    // Picks the suggestion directly with its item, number and price, in place of a tap on its row.
    Orders().ConProp(group[0]->PropId, group[0]->PropNum, group[0]->Gold);
    // Two points are the least with which a suggestion can be adopted.
    Record().PlayerPower = 2;
    Orders().SugMenu();
    Orders().Serving();
    // Compared exactly, since no frame runs between the serving and this check.
    EXPECT_EQ(second.DoTime, float(NpcRequirePanelCtrl::kSuggestedDineTime));
    // The first serving set the count to 1. The second completes the step, so the guide moves to
    // step 2 and the count starts again from 0.
    EXPECT_EQ(Record().GuideId, 2);
    EXPECT_EQ(Record().GuidePar, 0);
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrHin(NpcRequirePanelCtrl::kGuideDone)));
}

TEST_F(GuestOrder, RefusingCostsAPointOfRegainAtMostAndAtTheTopLevelServingGivesNoExperience) {
    ShopNpcMove& guest = Seat(1);
    // Starts at 0 to show that the point a refusal costs does not take the value below zero.
    Record().Mw = 0;
    Orders().GoRefuse();
    EXPECT_EQ(Record().Mw, 0);
    EXPECT_EQ(guest.st, 5);
    // A refused guest gets no dining time at all.
    EXPECT_EQ(guest.DoTime, 0.0f);
    const ::InnMenu& dish = Dish(2);
    // A new guest, because the first has already been turned away.
    Seat(dish.Id);
    Held(dish.PropId) = dish.PropNum;
    // The level equals its own maximum, so serving must leave the experience where it was.
    Record().LV = Record().MaxLV;
    const int exp = Record().Exp;
    Orders().Serving();
    EXPECT_EQ(Record().Exp, exp);
}

// --- the mailbox

class Mailbox : public Village {
protected:
    // Replaces the letters in the slot and opens the box anew. The frame run afterwards lets the
    // rows of an earlier list go before the tests look at the new ones.
    void OpenList(std::vector<::MailData> letters) {
        Slot().letters = std::move(letters);
        MailBoxPanelCtrl::OpenFor(nullptr);
        engine->RunFrames(1);
    }
    // Leaves out rows that wait for destruction. Although this method shares its name with the
    // Rows namespace, Rows::FindById still works inside the fixture, because a name before :: is
    // not looked up among functions.
    std::vector<eng::Object*> Rows() {
        std::vector<eng::Object*> rows;
        for (const auto& row : engine->scene().Find("Canvas/MailBoxPanel/Bg/Mail")->children())
            if (!row->destroyPending()) rows.push_back(row.get());
        return rows;
    }
    // A missing label gives an empty text, which then fails against the expected one instead of
    // crashing.
    static std::string Label(eng::Object* row, const char* child) {
        auto* text = row->FindComponent<eng::Text>(child);
        return text ? text->text : "";
    }
    MailPanelCtrl& Letter() { return *UiManager::_Instance->MailPanelManager->MailPanelctrl; }
    // Calls the row's handler directly instead of tapping. A row number past the end throws, which
    // fails the test.
    void OpenRow(size_t k) { Rows().at(k)->GetComponent<MailItem>()->OnChink(); }
};

TEST_F(Mailbox, TheListShowsEachLetterWithItsStateOrOnlyTheTip) {
    OpenList({});
    EXPECT_TRUE(Shown("Canvas/MailBoxPanel/Bg/Tips"));
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(TextAt("Canvas/MailBoxPanel/Bg/Tips"), Tools::StrHin(MailBoxPanelView::kEmptyText));
    // Each letter holds the id of its row, its state and its own number. State 0 is shown as new,
    // 1 as read, and 5 stands here for the states after those, which share the done text.
    OpenList({{1, 0, 7}, {2, 1, 8}, {3, 5, 9}});
    EXPECT_FALSE(Shown("Canvas/MailBoxPanel/Bg/Tips"));
    const std::vector<eng::Object*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    const int texts[] = {MailBoxPanelCtrl::kNewText, MailBoxPanelCtrl::kReadText,
                         MailBoxPanelCtrl::kDoneText};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(Label(rows[k], "Title"), Tools::StrHin(MailBoxPanelCtrl::kRowTitle));
        EXPECT_EQ(Label(rows[k], "State"), Tools::StrHin(texts[k])) << k;
    }
}

TEST_F(Mailbox, AnOrderLetterTradesItsItemsForGoldAtOneEnergyAndIsRemovedSaved) {
    const ::InnMenu& dish = *Rows::FindById(Tables().innmenu, 3);
    // Two letters with the same dish and the same number, to show what a duplicate does: letters
    // are looked up by their number and not by the row that was opened.
    OpenList({{dish.Id, 0, 7}, {dish.Id, 0, 7}});
    OpenRow(1);
    EXPECT_EQ(Slot().letters.at(0).state, 1) << "the first letter with that number is read";
    EXPECT_EQ(Slot().letters.at(1).state, 0);
    ASSERT_TRUE(Shown("Canvas/MailPanel"));
    EXPECT_TRUE(Shown("Canvas/MailPanel/Bg/ON"));
    EXPECT_FALSE(Shown("Canvas/MailPanel/Bg/Del"));
    EXPECT_EQ(TextAt("Canvas/MailPanel/Bg/MailText"), Tools::StrHin(MailPanelCtrl::kOrderText));
    // The items are there, so the refusal can only come from the energy, and they must stay
    // untouched.
    Held(dish.PropId) = dish.PropNum;
    Record().PlayerPower = 0;
    Letter().OnMail();
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrHin(MailPanelCtrl::kNoEnergy)));
    EXPECT_EQ(Held(dish.PropId), dish.PropNum);
    Record().PlayerPower = 1;
    const int gold = Record().Gold, mw = Record().Mw;
    ASSERT_EQ(Play("tap Canvas/MailPanel/Bg/ON\n"), 0) << log.str();
    EXPECT_EQ(Record().PlayerPower, 0);
    EXPECT_EQ(Held(dish.PropId), 0);
    EXPECT_EQ(Record().Gold, gold + dish.Gold);
    EXPECT_EQ(Record().Mw, mw + 1);
    EXPECT_EQ(Slot().letters.size(), 1u);
    EXPECT_FALSE(Shown("Canvas/MailPanel"));
    // The removed row goes with the next frame, so the list is counted after it.
    engine->RunFrames(1);
    EXPECT_EQ(Rows().size(), 1u);
    const ::Data saved = FileAccounts().front().AcctonData.at(0);
    EXPECT_EQ(saved.letters.size(), 1u) << "the experience step's save holds the removal";
    EXPECT_EQ(saved.AcctonArchive.at(0).Gold, gold + dish.Gold);
    // Declining with Mw 0 leaves it at 0.
    Record().Mw = 0;
    // Opens the one letter that is left and declines it. Declining removes an order letter too.
    OpenRow(0);
    ASSERT_EQ(Play("tap Canvas/MailPanel/Bg/OFF\n"), 0);
    EXPECT_TRUE(Slot().letters.empty());
    EXPECT_EQ(Record().Mw, 0);
}

TEST_F(Mailbox, ATaskLetterRecordsItsTaskAndGoesOnlyOnceTheTaskIsDone) {
    const ::Task& task = *Rows::FindById(Tables().task, 105);
    OpenList({{task.Id, 0, 1}});
    OpenRow(0);
    EXPECT_EQ(TextAt("Canvas/MailPanel/Bg/Name"), Tools::StrHin(task.NpcName));
    EXPECT_EQ(TextAt("Canvas/MailPanel/Bg/MailText"), Tools::StrHin(task.TipsTX));
    ASSERT_EQ(Play("tap Canvas/MailPanel/Bg/ON\n"), 0) << log.str();
    ASSERT_EQ(Slot().letters.size(), 1u) << "the order drawing leaves a task letter alone";
    // This is the letter's state, not the task's: 2 marks an accepted letter, while the task
    // recorded beside it is in progress with state 1.
    EXPECT_EQ(Slot().letters[0].state, 2);
    ASSERT_EQ(Slot().PlayrTask.size(), 1u);
    EXPECT_EQ(Slot().PlayrTask[0].Id, task.Id);
    EXPECT_EQ(Slot().PlayrTask[0].State, 1);
    EXPECT_TRUE(Shown("Canvas/MailPanel/Bg/Del"));
    EXPECT_EQ(TextAt("Canvas/MailPanel/Bg/Text"), Tools::StrHin(MailPanelCtrl::kAcceptedText));
    EXPECT_EQ(TextAt("Canvas/MailPanel/Bg/Name"), Tools::StrHin(task.NpcName));
    // The letter is the way back to its task, so deleting it is refused until the task's record
    // has state 3.
    ASSERT_EQ(Play("tap Canvas/MailPanel/Bg/Del\n"), 0);
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrHin(MailPanelCtrl::kTaskNotDone)));
    EXPECT_EQ(Slot().letters.size(), 1u);
    // Sets the task to done by hand instead of playing it through, then opens the letter again so
    // that the panel is drawn afresh.
    Slot().PlayrTask[0].State = 3;
    OpenRow(0);
    ASSERT_EQ(Play("tap Canvas/MailPanel/Bg/Del\n"), 0);
    EXPECT_TRUE(Slot().letters.empty());
    EXPECT_FALSE(Shown("Canvas/MailPanel"));
    // A declined letter has no task to finish and may go at once; a letter naming no row is
    // drawn blank and goes with either button.
    OpenList({{106, 1, 2}, {777, 1, 3}});
    OpenRow(0);
    Letter().OffMailB();
    // Declining a task letter marks it with state 3 and keeps it in the list, whereas a declined
    // order letter is removed at once.
    EXPECT_EQ(Slot().letters[0].state, 3);
    Letter().DelMail();
    // Letter 106 is gone, so row 0 below is the letter with id 777, which matches no row in the
    // tables.
    ASSERT_EQ(Slot().letters.size(), 1u);
    OpenRow(0);
    EXPECT_EQ(TextAt("Canvas/MailPanel/Bg/Name"), "");
    Letter().OnMail();
    EXPECT_TRUE(Slot().letters.empty());
}

}  // namespace
