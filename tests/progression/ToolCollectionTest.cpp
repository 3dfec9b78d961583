// The tool collection on the real "Main" scene: its rows and the attack, and what a pick does to
// the companion and its pet; the companion's tap.
#include <gtest/gtest.h>

#include "guests/TuanGo.h"
#include "platform/core/Notice.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/Text.h"
#include "player/MrNpc.h"
#include "progression/SciencePanel/SciencePanelCtrl.h"
#include "progression/SciencePanel/SciencePanelItem.h"
#include "progression/SciencePanel/SciencePanelManager.h"
#include "progression/SciencePanel/SciencePanelView.h"
#include "progression/StatTools.h"
#include "progression/TipMnpc.h"
#include "shell/SlotBuilder.h"
#include "shell/ToolsUi.h"
#include "world/WorldFixture.h"

namespace {

// These numbers serve as positions in the tool table, in the slot's AcctonTool list and among the
// panel's rows, and are also what the record stores after a pick.
constexpr int kIronSword = 1, kLeatherVest = 5, kPony = 13, kPuppy = 16, kKitten = 17;

class ToolCollection : public WorldFixture {
protected:
    // Starts the game with no tool owned. The levels are zeroed after FillLists, so entries it
    // adds are covered too, and all of it happens before the scene is entered.
    void Enter() {
        ::Data& slot = StartNewGame();
        SlotBuilder::FillLists(slot, Tables());
        slot.AcctonArchive[0].NBuId = 30;
        for (::AcctonTool& tool : slot.AcctonTool) tool.Lv = 0;
        EnterMain(1.5f);
    }
    UiManager& Hub() { return *UiManager::_Instance; }
    ::Archive& Record() { return Hub().PlayerRecord(); }
    // Changes the running game's slot only. Level 0 means locked, and an open panel shows the
    // change after its next Refresh.
    void Own(int tool, int level) { Hub().playerdata->AcctonTool.at(size_t(tool)).Lv = level; }
    // Also used to redraw an open panel. InitSciencePanel has to come first because the controller
    // is reached through the manager. Row pointers taken earlier should be fetched again
    // afterwards.
    SciencePanelCtrl& Open() {
        Hub().InitSciencePanel();
        SciencePanelCtrl& ctrl = *Hub().SciencePanelManager->SciencePanelctrl;
        ctrl.Refresh();
        return ctrl;
    }
    SciencePanelView& View() { return *Hub().SciencePanelManager->SciencePanelview; }
    // Rows waiting for destruction are left out, so a redraw does not count the old rows beside
    // the new ones.
    std::vector<eng::Object*> Rows() {
        std::vector<eng::Object*> rows;
        for (const auto& row : View().ShowA->children())
            if (!row->destroyPending()) rows.push_back(row.get());
        return rows;
    }
    // Calls the row's handler directly, so a row outside the visible part of the list can be
    // picked as well.
    void Pick(int tool) { Rows().at(size_t(tool))->GetComponent<SciencePanelItem>()->OnChick(); }
    // A panel that has not been created yet counts as not shown, so this can be asked before the
    // first Open().
    bool PanelShown() { return Hub().SciencePanel && Hub().SciencePanel->activeSelf(); }
    // The first child not waiting for destruction. Right after a pick that rebuilds the companion,
    // the old model is passed over, so this gives the new one or null.
    eng::Object* Model() {
        for (const auto& c : Hub().Mnpc->children())
            if (!c->destroyPending()) return c.get();
        return nullptr;
    }
    // The base attack of the level and the gear, which the tools' levels add to.
    int BaseAttack() {
        // Works on copies, so the running slot keeps its levels. The tools stay in the list at
        // level 0 instead of being removed, which keeps their positions valid.
        std::vector<::AcctonTool> none = Hub().playerdata->AcctonTool;
        for (::AcctonTool& t : none) t.Lv = 0;
        ::Data bare = *Hub().playerdata;
        bare.AcctonTool = none;
        return Tools::DerivedAttack(bare, Tables());
    }
};

}  // namespace

TEST_F(ToolCollection, ListsEveryToolWithItsLevelAndTheAttackTheLevelsGive) {
    Enter();
    Open();
    std::vector<eng::Object*> rows = Rows();
    ASSERT_EQ(rows.size(), Tables().tool.size());
    // A locked row holds -1 in place of its tool's position; line by line the owned ones hold the
    // position itself, as checked for the sword below.
    for (eng::Object* row : rows) EXPECT_EQ(row->GetComponent<SciencePanelItem>()->str, -1);
    EXPECT_EQ(View().Zl->text, std::to_string(BaseAttack())) << "nothing owned adds nothing";
    // A successful pick closes the panel, so a panel still open shows that the tap was ignored.
    Pick(kIronSword);
    EXPECT_TRUE(PanelShown()) << "a locked tool cannot be picked";

    // Three different levels make the sum depend on more than the number of owned tools.
    Own(kIronSword, 3);
    Own(kLeatherVest, 1);
    Own(kPuppy, 2);
    Open();
    rows = Rows();
    ASSERT_EQ(rows.size(), Tables().tool.size()) << "a reopen redraws, it does not add";
    const ::Tool& sword = Tables().tool[kIronSword];
    EXPECT_EQ(rows[kIronSword]->GetComponent<SciencePanelItem>()->str, kIronSword);
    EXPECT_EQ(rows[kIronSword]->FindComponent<eng::Text>("Text")->text, Tools::StrAt(sword.NameTX));
    EXPECT_EQ(rows[kIronSword]->FindComponent<eng::Image>("Icon")->sprite,
              Tools::ToIcon(sword.IconId));
    EXPECT_FALSE(rows[kLeatherVest]->Find("StarA")->activeSelf()) << "level 1 shows no stars";
    // Level 2 starts with a star of icon 4 followed by one of icon 3.
    EXPECT_EQ(rows[kPuppy]->FindComponent<eng::Image>("StarA")->sprite, Tools::ToIcon(4));
    EXPECT_EQ(rows[kPuppy]->FindComponent<eng::Image>("StarB")->sprite, Tools::ToIcon(3));
    // Levels 3, 1 and 2: 120 more.
    EXPECT_EQ(Record().Attack, BaseAttack() + 120);
    // Owning tools only changed their levels; it is the reopening that brought the stored attack
    // up to date, and the label shows that same number.
    EXPECT_EQ(View().Zl->text, std::to_string(Record().Attack));
}

TEST_F(ToolCollection, APickDressesTheCompanionOrReplacesItsPetAndThePetComesBack) {
    Enter();
    // Level 1 is enough to make a tool pickable, and a tool left at 0 would leave the panel open
    // and fail its case.
    for (int tool : {kIronSword, kLeatherVest, kPony, kPuppy, kKitten}) Own(tool, 1);
    Record().Pet = kPuppy;
    engine->RunSeconds(1.5f);
    ASSERT_TRUE(Hub().Pet) << "the companion's start brings its pet";

    struct Case {
        int tool;
        bool rebuilt;
        const char* part;  // a child path of the new model that shows the pick
    };
    // The cases run on one game and build on each other: each pick fills its own field of the
    // record, and all four are checked together after the loop. An empty part skips the child
    // check, as for the vest. The kitten comes last and replaces a pet that three rebuilds have
    // brought back.
    const Case cases[] = {{kIronSword, true,
                           "character/bone_crotch/bone_body/bone_arm_right_01/"
                           "bone_arm_right_02/bone_arm_right_03/"
                           "bone_arm_right_04/hang_arm_right/WeaponR"},
                          {kLeatherVest, true, ""},
                          {kPony, true, "Seat/Body"},
                          {kKitten, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        eng::Object* model = Model();
        eng::Object* pet = Hub().Pet.get();
        // Copied by value before the pick, since the old model is destroyed. Its pointer is read
        // only until the engine runs on.
        const glm::vec3 at = model->position();
        // All cases expect the same toast, so an old one would let a later case pass without its
        // own.
        eng::Notice::Clear();
        Open();
        Pick(c.tool);
        EXPECT_FALSE(PanelShown());
        EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrAt(SciencePanelItem::kPickedText)));
        if (c.rebuilt) {
            EXPECT_TRUE(model->destroyPending());
            EXPECT_EQ(Hub().Pet.get(), nullptr) << "the pet goes with the old model";
            // The pet returns about a second after the new model, so the run is slightly longer
            // than that.
            engine->RunSeconds(1.1f);
            eng::Object* now = Model();
            ASSERT_TRUE(now);
            EXPECT_NEAR(glm::distance(now->position(), at), 0, 1e-3f) << "where the old one stood";
            if (*c.part) {
                EXPECT_TRUE(now->Find(c.part)) << c.part;
            }
            EXPECT_TRUE(now->GetComponent<TuanGo>()) << "the new model carries the walker";
            ASSERT_TRUE(Hub().Pet) << "the pet is back a second later";
        } else {
            EXPECT_EQ(Model(), model) << "a pet pick keeps the model";
            ASSERT_TRUE(Hub().Pet);
            // The engine has not run since the pick, so the exchange happened inside the tap
            // itself. The old pointer is only compared, not read.
            EXPECT_NE(Hub().Pet.get(), pet) << "the new pet at once";
        }
    }
    EXPECT_EQ(Record().Weapon, kIronSword);
    EXPECT_EQ(Record().Clothing, kLeatherVest);
    EXPECT_EQ(Record().Car, kPony);
    EXPECT_EQ(Record().Pet, kKitten);
    EXPECT_EQ(Model()->name(), "Car");

    // Picking what the companion already has changes nothing and leaves the panel open.
    eng::Object* model = Model();
    Open();
    // The first pick must leave the panel and its rows in place, or the second would have no row
    // to tap.
    Pick(kPony);
    Pick(kKitten);
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(model->destroyPending());
}

TEST_F(ToolCollection, APickDuringATripGoesOnFromTheLastWayPointASecondLater) {
    Enter();
    Own(kLeatherVest, 1);
    MrNpc& companion = *MrNpc::OfHub();
    // The trip's values are all set before Maox() is called, and the eight seconds after it let
    // the companion get under way.
    companion.Op = 0;
    companion.Tp = 30;
    companion.Mx = true;
    companion.Type = 0;
    companion.Maox();
    engine->RunSeconds(8);
    const int reached = companion.Op;
    // Without progress before the pick, the comparison with the new walker would hold even for a
    // trip restarted from 0.
    ASSERT_GT(reached, 0);
    Open();
    Pick(kLeatherVest);
    engine->RunSeconds(1.2f);
    TuanGo* walker = Model()->GetComponent<TuanGo>();
    ASSERT_TRUE(walker);
    EXPECT_TRUE(walker->Go) << "the new model walks on";
    // At least the old value, not exactly it, because the new walker may already have moved on
    // within the 1.2 seconds.
    EXPECT_GE(walker->Op, reached);
    EXPECT_EQ(walker->Tp, 30);
}

TEST_F(ToolCollection, TheCompanionsTapOpensTheCollectionWhileNothingIsSelected) {
    Enter();
    TipMnpc* tap = Hub().Mnpc->GetComponent<TipMnpc>();
    ASSERT_TRUE(tap);
    eng::Object* other = engine->scene().CreateObject("Other");
    // Any selected object blocks the tap, even one that has nothing to do with the companion.
    Hub().OptForObject = other;
    tap->OnPointerClick({});
    EXPECT_FALSE(PanelShown());
    Hub().OptForObject = nullptr;
    tap->OnPointerClick({});
    ASSERT_TRUE(PanelShown());
    // Opening selects the companion itself, which would block a further tap. Back() therefore has
    // to clear the selection as well as hide the panel.
    EXPECT_EQ(Hub().OptForObject.get(), Hub().Mnpc.get());
    EXPECT_EQ(Rows().size(), Tables().tool.size());
    Hub().SciencePanelManager->SciencePanelctrl->Back();
    EXPECT_EQ(Hub().OptForObject.get(), nullptr);
    EXPECT_FALSE(PanelShown());
}
