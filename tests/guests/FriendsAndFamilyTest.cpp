// Friends and the family on the real harbour scene with a player figure: the favour dialogue of a
// friend the figure targets, recruiting a villager once its bed is built, entrusting a member
// with a job, its trip to work and back, collecting its product and its rest; what the panels
// show, what is paid and what the save file holds.
#include <gtest/gtest.h>

#include <sstream>

#include "app/HeadlessRunner.h"
#include "app/PlayScript.h"
#include "guests/EntPanel/EntItem.h"
#include "guests/EntPanel/EntPanelCtrl.h"
#include "guests/EntPanel/EntPanelManager.h"
#include "guests/FamBnR.h"
#include "guests/FamNpc.h"
#include "guests/FamilyAi.h"
#include "guests/FavorabilityPanel/FavorabilityPanelCtrl.h"
#include "guests/FavorabilityPanel/FavoranilityItem.h"
#include "guests/GuestTools.h"
#include "guests/NpcMoveAi.h"
#include "guests/RecPanel/RecPanelCtrl.h"
#include "guests/RecPanel/RecPanelManager.h"
#include "items/ItemTools.h"
#include "platform/core/Notice.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/ui/Text.h"
#include "player/PlayerMoveAi.h"
#include "player/PlayerTools.h"
#include "shell/Rows.h"
#include "shell/SlotBuilder.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"
#include "world/TravelFixture.h"

namespace {

constexpr int kMiraSpot = 650, kAdaOffer = 660;  // rebuild slots of the wilds
// Ids of Family rows and of the slot's member records. Member 5 is also the one for whom a
// villager waits in the harbour until it is recruited.
constexpr int kAda = 1, kBo = 5;

// Tests set up a slot before the scene loads, aim the figure at someone and call TalkToTarget,
// which opens the fitting panel. They then press its buttons by script or call the controller
// directly. A member's state runs 0 not recruited, 1 free, 2 at work, 3 resting, and back to 1.
class Family : public TravelFixture {
protected:
    void SetUp() override {
        TravelFixture::SetUp();
        // The recorder is shared by the whole process, so events from an earlier test are dropped
        // here.
        eng::AnalyticsRecorder::Shared().Clear();
    }
    // A new game's slot in the harbour with a figure; `prepare` changes the slot first.
    template <class Prepare>
    void EnterHarbour(Prepare prepare) {
        ::Data& slot = StartNewGame();
        slot.PlayerPlot = {{.ID = 1}};
        // The pack is rebuilt with one entry of quantity 0 for each item row, so amounts counted
        // later start from nothing.
        slot.AcctonProp.clear();
        for (const ::Prop& item : Tables().prop) slot.AcctonProp.push_back({item.Id, 0, 0});
        SlotBuilder::FillLists(slot, Tables());
        SlotBuilder::FillHomeLists(slot, Tables());
        ::Archive& r = slot.AcctonArchive.at(0);
        // The whole record is replaced here, so values written to it earlier would be lost. The
        // defaults below follow for that reason.
        r = SlotBuilder::NewRecord("A", Tables());
        r.Kqlx = 0;
        r.Gold = 1000;
        // Runs after the defaults and before the scene loads, so its changes win and the scene is
        // built from them. A test that sets Gold to the exact price, for example, replaces the
        // 1000 above.
        prepare(slot);
        ASSERT_TRUE(engine->scenes().LoadScene("Map201"));
        engine->Frame(1.0f / 30);
        figure = Tools::PlayerDz(40, 2, 30);
        engine->Frame(1.0f / 30);
        // Messages from loading and arriving are dropped last, so Said and Toasted answer for the
        // test's own steps.
        eng::Notice::Clear();
    }
    void EnterHarbour() {
        EnterHarbour([](::Data&) {});
    }
    // The lookup is dereferenced unchecked, here and in the two accessors below, so the id must
    // exist in the list.
    const ::Family& Row(int id) { return *Rows::FindById(Tables().family, id); }
    // The shipped guide step of `type`.
    static int GuideOf(int type) { return Rows::FindBy(Tables().guide, &::Guide::Type, type)->Id; }
    ::MyFamily& Member(int id) { return *Rows::FindById(Slot().myfamily, id); }
    ::FriendData& Friend(int id) { return *Rows::FindById(Slot().Frienddata, id); }
    // A bed counts as built when the rebuild record BedReB holds the building Bed. Both numbers
    // come from the member's own row.
    void BuildBed(::Data& slot, int member) {
        const ::Family& row = *Rows::FindById(Tables().family, member);
        for (::Completed& c : slot.completed)
            if (c.Id == row.BedReB) c.Npcid = row.Bed;
    }
    // Sets the figure's current target, which TalkToTarget then uses. A completed recruiting or
    // entrusting clears it, so tests aim again before the next talk.
    void Aim(eng::Object* target) { figure->GetComponent<PlayerMoveAi>()->go = target; }
    // Asks for activity in the whole hierarchy, so an element inside a closed panel counts as
    // hidden, and so does a path that does not exist.
    bool Shown(const std::string& path) {
        eng::Object* o = engine->scene().Find(path);
        return o && o->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) {
        eng::Object* o = engine->scene().Find(path);
        auto* text = o ? o->GetComponent<eng::Text>() : nullptr;
        // A missing object or text gives a marker string, so the comparison fails with a readable
        // message instead of a null access.
        return text ? text->text : "<none>";
    }
    int Play(const std::string& script) {
        std::string error;
        auto commands = ParsePlayScript(script, &error);
        // A script that cannot be parsed fails here and is then played as an empty list, so the
        // return value alone would not reveal it.
        EXPECT_TRUE(commands) << error;
        HeadlessRunner runner(*engine, log);
        return runner.Play(commands.value_or(std::vector<PlayCommand>{}));
    }
    void Run(float seconds) {
        // Plays whole frames of 1/30 s, so Run(0.1f) is about three frames and Run(10) about 300.
        for (float t = 0; t < seconds; t += 1.0f / 30) engine->Frame(1.0f / 30);
    }
    static bool Said(int position) { return eng::Notice::Has("bubble", Tools::StrAt(position)); }
    // The body of member `id` in the scene, or nullptr.
    FamilyAi* Body(int id) {
        // Goes by FamID and not by name, because the tag is shared with villagers that have no
        // FamilyAi.
        for (eng::Object* npc : engine->scene().FindAllWithTag("Npc"))
            if (auto* ai = npc->GetComponent<FamilyAi>(); ai && ai->FamID == id) return ai;
        return nullptr;
    }
    ::MyFamily Saved(int id) {
        // The accounts read from the file live only in this function, so the member is returned by
        // value. An id that is not in the file gives an empty record.
        const std::vector<AcctonModel> accounts = FileAccounts();
        for (const ::MyFamily& m : accounts.front().AcctonData.at(0).myfamily)
            if (m.Id == id) return m;
        return {};
    }
    RecPanelCtrl& Rec() { return *Hub().RecPanelManager->RecPanelctrl; }
    EntPanelCtrl& Ent() { return *Hub().EntPanelManager->EntPanelctrl; }

    // The scene owns the figure; the pointer is set by EnterHarbour and must not be used before
    // it.
    eng::Object* figure = nullptr;
    std::ostringstream log;
};

// --- friends

TEST_F(Family, AFriendsQuestionIsAnsweredAndAFullLevelRaisesTheEnergyRegainAndIsSaved) {
    EnterHarbour();
    eng::Object* mira = Slotted(kMiraSpot);
    ASSERT_TRUE(mira) << "the friend stands at her spot";
    Aim(mira);
    ASSERT_TRUE(Tools::TalkToTarget());
    ASSERT_TRUE(Shown("Canvas/FavorabilityPanel"));
    const ::Friend& row = *Rows::FindById(Tables().friend_, 1);
    // The row of friend 1 at level 2, the level a new friend starts with. The expected points,
    // question and regain are taken from it and not written as numbers.
    const ::FriendShip& level = *FavorabilityPanelCtrl::LevelRow(1, 2);
    EXPECT_EQ(TextAt("Canvas/FavorabilityPanel/Bg/Name"), Tools::StrHin(row.NpcName));
    EXPECT_EQ(TextAt("Canvas/FavorabilityPanel/Bg/Image/Title"),
              Tools::StrHin(FavorabilityPanelCtrl::kTitleText));
    EXPECT_EQ(TextAt("Canvas/FavorabilityPanel/Bg/LVText"), "Lv2");
    EXPECT_EQ(TextAt("Canvas/FavorabilityPanel/Bg/PresentEXP"),
              "0 / " + std::to_string(level.MaxExp));
    EXPECT_EQ(Friend(1).AskId, level.OAsk) << "a new friend starts on the level's first question";
    const ::FriendAsk& ask = *Rows::FindById(Tables().friendask, level.OAsk);
    EXPECT_EQ(TextAt("Canvas/FavorabilityPanel/Bg/PlotText"), Tools::StrHin(ask.AskTX));
    eng::Object* options = engine->scene().Find("Canvas/FavorabilityPanel/Bg/OptionObject");
    size_t replies = 0;
    // Each comparison adds 0 or 1, so this counts the replies that belong to the question.
    for (const ::FriendReply& r : Tables().friendreply) replies += r.AskId == level.OAsk;
    ASSERT_EQ(options->children().size(), replies);

    // The first reply: its energy is spent, its points counted, the next question comes.
    const ::FriendReply& first =
        *Rows::FindBy(Tables().friendreply, &::FriendReply::AskId, level.OAsk);
    // The energy is read before the tap, since only the difference shows the reply's cost.
    const int power = Record().PlayerPower;
    // The replies share one object name, so the path leads to the first of them, which must
    // correspond to the first matching row found above.
    ASSERT_EQ(Play("wait 0.1\ntap Canvas/FavorabilityPanel/Bg/OptionObject/FavoranilityItem\n"), 0)
        << log.str();
    EXPECT_EQ(Record().PlayerPower, power - first.Ep);
    EXPECT_EQ(Friend(1).Exp, first.Exp);
    EXPECT_EQ(Friend(1).AskId, level.OAsk + 1);
    EXPECT_TRUE(Said(first.AnswerTX));
    EXPECT_FALSE(Shown("Canvas/FavorabilityPanel"));

    // Points that reach the level's end: the level rises, the regain grows, the file has both.
    Friend(1).Exp = level.MaxExp - 1;
    const int regain = Record().Mw;
    Tools::TalkToTarget();
    ASSERT_EQ(Play("wait 0.1\ntap Canvas/FavorabilityPanel/Bg/OptionObject/FavoranilityItem\n"), 0);
    EXPECT_EQ(Friend(1).Lv, 3);
    EXPECT_EQ(Friend(1).Exp, 0);
    EXPECT_EQ(Record().Mw, regain + level.Mv);
    // Level and regain are both read from the file, because saving just one of them would leave
    // the two out of step after a restart.
    const auto saved = FileAccounts().front().AcctonData.at(0);
    EXPECT_EQ(Rows::FindById(saved.Frienddata, 1)->Lv, 3);
    EXPECT_EQ(saved.AcctonArchive.at(0).Mw, regain + level.Mv);
    // The next opening brings the question back into the new level's range.
    Tools::TalkToTarget();
    EXPECT_EQ(Friend(1).AskId, FavorabilityPanelCtrl::LevelRow(1, 3)->OAsk);
    EXPECT_EQ(TextAt("Canvas/FavorabilityPanel/Bg/LVText"), "Lv3");
}

TEST_F(Family, RepliesPayTheirCostsAndMoveThePointsWithinTheLevel) {
    EnterHarbour();
    Aim(Slotted(kMiraSpot));
    Tools::TalkToTarget();
    eng::Object* options = engine->scene().Find("Canvas/FavorabilityPanel/Bg/OptionObject");
    // One reply of the opened panel serves for all cases: its fields are overwritten and its
    // handler is called directly, so the shipped rows do not limit what can be tried.
    FavoranilityItem& reply = *options->children().front()->GetComponent<FavoranilityItem>();
    struct Case {
        const char* name;
        int exp, ep, prop, num;  // the reply's
        int held, power, pointsBefore;
        int pointsAfter, lv;  // -1: unchanged
        int toast;            // 0: none
    };
    // The limit comes from the reply itself. Starting at max - 6, five points end at max - 1 and
    // stay on level 2; starting at max - 5 they reach max exactly, which gives level 3 with 0
    // points.
    const int max = reply.MaxExp;
    const Case cases[] = {
        {"negative points stop at 0", -30, 0, 0, 0, 0, 100, 10, 0, 2, 0},
        {"points just short of the level", 5, 0, 0, 0, 0, 100, max - 6, max - 1, 2, 0},
        {"points exactly completing the level", 5, 0, 0, 0, 0, 100, max - 5, 0, 3, 0},
        {"an item gift takes the items", 10, 0, 3, 2, 2, 100, 0, 10, 2, 0},
        {"too few items", 10, 0, 3, 2, 1, 100, 0, -1, -1, FavoranilityItem::kNoItems},
        {"too little energy", 10, 8, 0, 0, 0, 7, 0, -1, -1, FavoranilityItem::kNoEnergy},
        {"energy exactly the cost", 10, 8, 0, 0, 0, 8, 0, 10, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Notice::Clear();
        // The record is reset for each case with its question at 0. A reply that is accepted moves
        // it to 1, and one that is refused must leave it at 0.
        Friend(1) = {1, 2, c.pointsBefore, 0, 0};
        reply.Lv = 2;
        reply.Exp = c.exp;
        reply.Ep = c.ep;
        reply.Prop = c.prop;
        reply.Num = c.num;
        // Item 0 means the reply asks for no gift, so there is no pack entry to prepare.
        if (c.prop) Held(c.prop) = c.held;
        Record().PlayerPower = c.power;
        reply.OnChink();
        EXPECT_EQ(Friend(1).Exp, c.pointsAfter < 0 ? c.pointsBefore : c.pointsAfter);
        EXPECT_EQ(Friend(1).Lv, c.lv < 0 ? 2 : c.lv);
        if (c.toast) {
            EXPECT_TRUE(Toasted(c.toast));
            // A refused reply must take nothing: energy, points, level and question all stay as
            // they were.
            EXPECT_EQ(Record().PlayerPower, c.power);
            EXPECT_EQ(Friend(1).AskId, 0);
        } else {
            EXPECT_EQ(Record().PlayerPower, c.power - c.ep);
            EXPECT_EQ(Friend(1).AskId, 1);
            if (c.prop) {
                EXPECT_EQ(Held(c.prop), c.held - c.num);
            }
        }
    }
    // A reply to a friend the slot has no record of takes neither items nor energy.
    Slot().Frienddata.clear();
    // Two items and 50 energy would cover the price, as Ep is still 8 from the last case. The
    // record must therefore be looked up before anything is paid.
    reply.Prop = 3;
    reply.Num = 2;
    Held(3) = 2;
    Record().PlayerPower = 50;
    reply.OnChink();
    EXPECT_EQ(Held(3), 2);
    EXPECT_EQ(Record().PlayerPower, 50);
}

TEST_F(Family, TheLastLevelUnlocksTheCartOnceAndAFriendAtItHasNothingToAsk) {
    int guide = 0;
    EnterHarbour([&](::Data& slot) {
        // The guide stands on the cart's step from the start, so unlocking the cart has a step to
        // complete. The id is kept for the checks after the scene has loaded.
        guide = GuideOf(FavoranilityItem::kVehicleGuide);
        slot.AcctonArchive.at(0).GuideId = guide;
    });
    Aim(Slotted(kMiraSpot));
    // Level 3 with no points is one level below the last. The reply then gives exactly the points
    // needed and costs nothing, so no payment can stop it.
    Friend(1) = {1, 3, 0, 0, 0};
    Tools::TalkToTarget();
    eng::Object* options = engine->scene().Find("Canvas/FavorabilityPanel/Bg/OptionObject");
    FavoranilityItem& reply = *options->children().front()->GetComponent<FavoranilityItem>();
    reply.Exp = reply.MaxExp;
    reply.Ep = reply.Prop = 0;
    reply.OnChink();
    EXPECT_EQ(Friend(1).Lv, 4);
    EXPECT_EQ(Rows::FindById(Slot().AcctonCar, 1)->State, 2);
    EXPECT_TRUE(Toasted(FavoranilityItem::kVehicleUnlocked));
    EXPECT_TRUE(Toasted(619));
    EXPECT_EQ(Record().GuideId, guide + 1);
    // The guide's step is looked for in the file after a little over half a second of frames, not
    // right after the reply.
    Run(0.6f);
    EXPECT_EQ(FileAccounts().front().AcctonData.at(0).AcctonArchive.at(0).GuideId, guide + 1);

    // At the last level only the friend's line is shown.
    eng::Notice::Clear();
    Tools::TalkToTarget();
    EXPECT_TRUE(Said(FavorabilityPanelCtrl::kNothingToAsk));
    EXPECT_FALSE(Shown("Canvas/FavorabilityPanel"));

    // Reaching the last level again with the cart owned: no toast, the guide stays.
    Friend(1) = {1, 3, 0, 0, 0};
    // Friend and guide are put back but the cart stays owned. That ownership is the one difference
    // from the first time, so it alone must suppress the toast and the guide's step.
    Record().GuideId = guide;
    eng::Notice::Clear();
    // The reply object still belongs to the first opening, so its level is set to match the
    // friend's by hand.
    reply.Lv = 3;
    reply.OnChink();
    EXPECT_EQ(Friend(1).Lv, 4);
    EXPECT_FALSE(Toasted(FavoranilityItem::kVehicleUnlocked));
    EXPECT_EQ(Record().GuideId, guide);
}

// --- recruiting

TEST_F(Family, ARecruitWithItsBedBuiltPaysWalksOffAndComesHomeAsAMember) {
    EnterHarbour([&](::Data& slot) {
        BuildBed(slot, kAda);
        // Gold is exactly the price, the smallest amount that must be accepted; the refusal test
        // below uses one less.
        slot.AcctonArchive.at(0).Gold = Rows::FindById(Tables().family, kAda)->RecGold;
        slot.AcctonArchive.at(0).GuideId = GuideOf(RecPanelCtrl::kRecruitGuide);
    });
    // Held as a Ref and not as a plain pointer, because the villager is destroyed during the test
    // and the Ref then tests as false.
    eng::Ref<eng::Object> ada = Slotted(kAdaOffer);
    ASSERT_TRUE(ada);
    Aim(ada.get());
    ASSERT_TRUE(Tools::TalkToTarget());
    ASSERT_TRUE(Shown("Canvas/RecPanel"));
    const ::Family& row = Row(kAda);
    EXPECT_EQ(TextAt("Canvas/RecPanel/Bg/Image/Name"), Tools::StrHin(row.NameTX));
    EXPECT_EQ(TextAt("Canvas/RecPanel/Bg/Gold"),
              Tools::StrHin(RecPanelCtrl::kPriceText) + std::to_string(row.RecGold));
    size_t jobs = 0;
    // Several job rows share one Id, the member's Type, so the rows are counted instead of looking
    // one up.
    for (const ::Famwork& job : Tables().famwork) jobs += job.Id == row.Type;
    EXPECT_EQ(engine->scene().Find("Canvas/RecPanel/Bg/Work")->children().size(), jobs);
    EXPECT_TRUE(Rec().isOK);

    ASSERT_EQ(Play("tap Canvas/RecPanel/Bg/RecBtn\n"), 0) << log.str();
    EXPECT_EQ(Record().Gold, 0) << "gold exactly the price recruits";
    EXPECT_EQ(Member(kAda).state, 1);
    EXPECT_EQ(Saved(kAda).state, 1);
    EXPECT_EQ(Record().GuideId, GuideOf(RecPanelCtrl::kRecruitGuide) + 1)
        << "the recruit guide step of this member";
    EXPECT_FALSE(Shown("Canvas/RecPanel"));
    // Recruiting drops the target, so the figure does not keep pointing at a villager who is
    // leaving and will be destroyed.
    EXPECT_EQ(figure->GetComponent<PlayerMoveAi>()->go.get(), nullptr);
    EXPECT_TRUE(Said(NpcMoveAi::kLeavingLine));
    // Ten seconds are enough for the walk to the end of the patrol and the removal there.
    Run(10);
    EXPECT_FALSE(ada) << "the villager walks to its patrol end and vanishes";

    // The new member's body appears when MapFamily is called again, at the place given in the
    // family row.
    Tools::MapFamily();
    FamilyAi* member = Body(kAda);
    ASSERT_TRUE(member);
    EXPECT_EQ(member->gameObject()->position(), glm::vec3(row.Px, row.Py, row.Pz));
    // Members who already have a body must be skipped, or each further call would add a double.
    Tools::MapFamily();
    int bodies = 0;
    for (eng::Object* npc : engine->scene().FindAllWithTag("Npc"))
        bodies += npc->GetComponent<FamilyAi>() != nullptr;
    EXPECT_EQ(bodies, 1) << "a second call brings only new recruits";
}

TEST_F(Family, ARecruitIsRefusedWithoutItsBedOrTheGoldAndAMemberLeavesUnpaid) {
    EnterHarbour();
    Aim(Slotted(kAdaOffer));
    // The panel opens even though the bed is missing; the refusal comes when the recruit button's
    // handler runs.
    Tools::TalkToTarget();
    Rec().RecNpc();
    EXPECT_TRUE(Toasted(RecPanelCtrl::kNoBed));
    EXPECT_EQ(Member(kAda).state, 0);

    // The bed is built in the running game this time. The talk that follows opens the panel again,
    // so it works with the new state.
    for (::Completed& c : Slot().completed)
        if (c.Id == Row(kAda).BedReB) c.Npcid = Row(kAda).Bed;
    Tools::TalkToTarget();
    // The bed is there now and the gold is one short, so the price alone refuses. The panel stays
    // open after that.
    Record().Gold = Row(kAda).RecGold - 1;
    Rec().RecNpc();
    EXPECT_TRUE(Toasted(RecPanelCtrl::kNoGold));
    EXPECT_EQ(Member(kAda).state, 0);
    EXPECT_TRUE(Shown("Canvas/RecPanel"));

    // Already a member: the villager leaves and nothing is paid.
    Member(kAda).state = 2;
    Record().Gold = 1000;
    Rec().RecNpc();
    EXPECT_EQ(Record().Gold, 1000);
    EXPECT_EQ(Member(kAda).state, 2);
    EXPECT_FALSE(Shown("Canvas/RecPanel"));
}

// --- entrusting and the trip

TEST_F(Family, AnEntrustedMemberWorksComesHomeWithItsProductAndRestsAfterTheCollection) {
    EnterHarbour([&](::Data& slot) {
        BuildBed(slot, kAda);
        // State 1 is a recruited member who is free, the one state from which a job can be given.
        Rows::FindById(slot.myfamily, kAda)->state = 1;
        slot.AcctonArchive.at(0).Gold = EntPanelCtrl::kGold;
        slot.AcctonArchive.at(0).GuideId = GuideOf(EntPanelCtrl::kEntrustGuide);
    });
    Tools::MapFamily();
    FamilyAi* ada = Body(kAda);
    ASSERT_TRUE(ada);
    Aim(ada->gameObject());
    ASSERT_TRUE(Tools::TalkToTarget());
    ASSERT_TRUE(Shown("Canvas/EntPanel/Bg/EntBg"));
    EXPECT_FALSE(Shown("Canvas/EntPanel/Bg/ProBg"));
    eng::Object* jobs = engine->scene().Find("Canvas/EntPanel/Bg/EntBg/Work");
    ASSERT_FALSE(jobs->children().empty());
    const EntItem& job = *jobs->children().front()->GetComponent<EntItem>();
    const ::Famwork& first = *Rows::FindBy(Tables().famwork, &::Famwork::Id, Row(kAda).Type);
    // The amount is drawn from MinN up to but not including MaxN. The max keeps one possible value
    // when both are equal: 3 and 3 give the range from 3 to below 4, so 3.
    EXPECT_GE(job.PropN, first.MinN);
    EXPECT_LT(job.PropN, std::max(first.MaxN, first.MinN + 1));
    // Copied now, because the amount is drawn for this opening and the later checks of save, text
    // and pack must use the same numbers.
    const int prop = job.Prop, amount = job.PropN;
    ASSERT_EQ(Play("wait 0.1\ntap Canvas/EntPanel/Bg/EntBg/Work/EntItem\n"), 0) << log.str();
    EXPECT_TRUE(Shown("Canvas/EntPanel/Bg/EntBg/Work/EntItem/mc"));
    const int power = Record().PlayerPower;
    ASSERT_EQ(Play("tap Canvas/EntPanel/Bg/EntBg/EntBtn\n"), 0);
    EXPECT_EQ(Record().Gold, 0) << "exactly 50 gold pays";
    EXPECT_EQ(Record().PlayerPower, power - EntPanelCtrl::kEnergy);
    // Entrusting moves the guide from its entrust step to the step that waits for the collection.
    EXPECT_EQ(Record().GuideId, GuideOf(EntPanelCtrl::kCollectGuide));
    const ::MyFamily saved = Saved(kAda);
    // State, item and amount must be in the file together, so a game loaded in the middle of the
    // job still knows what to hand out.
    EXPECT_EQ(saved.state, 2);
    EXPECT_EQ(saved.Prop, prop);
    EXPECT_EQ(saved.PropN, amount);
    EXPECT_TRUE(Said(FamilyAi::kWorkLine));
    EXPECT_EQ(ada->isMove, FamilyAi::kToWork);

    // To work, out of sight, 5 s there, then back from the fixed point with the marker.
    Run(35);
    ASSERT_EQ(ada->isMove, FamilyAi::kHome) << "home again";
    eng::Object& body = *ada->gameObject();
    EXPECT_EQ(body.position(), glm::vec3(Row(kAda).Px, Row(kAda).Py, Row(kAda).Pz));
    EXPECT_TRUE(body.Find("Buff")) << "the work marker stays until the product is collected";

    // Collecting: the product goes into the pack and the member walks off to rest.
    Aim(&body);
    Tools::TalkToTarget();
    ASSERT_TRUE(Shown("Canvas/EntPanel/Bg/ProBg"));
    EXPECT_EQ(TextAt("Canvas/EntPanel/Bg/ProBg/Text"),
              Tools::StrHin(Tools::PropName(prop)) + " x " + std::to_string(amount));
    ASSERT_EQ(Play("tap Canvas/EntPanel/Bg/ProBg/ProBtn\n"), 0);
    EXPECT_EQ(Held(prop), amount);
    EXPECT_EQ(Record().GuideId, GuideOf(EntPanelCtrl::kCollectGuide) + 1);
    const ::MyFamily resting = Saved(kAda);
    EXPECT_EQ(resting.state, 3);
    // The kind of rest is chosen at random, so both values are accepted. A member whose place of
    // rest is not built yet can still be standing at home, which is why kHome is allowed below.
    EXPECT_TRUE(resting.buff == 1 || resting.buff == 2);
    EXPECT_TRUE(ada->isMove == FamilyAi::kToBed || ada->isMove == FamilyAi::kHome);
}

TEST_F(Family, EntrustingIsRefusedWithoutAJobGoldOrMoreThanFiveEnergy) {
    EnterHarbour([](::Data& slot) { Rows::FindById(slot.myfamily, kAda)->state = 1; });
    Tools::MapFamily();
    Aim(Body(kAda)->gameObject());
    Tools::TalkToTarget();
    // Each case breaks one condition and meets the others. The limits differ: exactly 50 gold is
    // enough, as the test above shows, but exactly 5 energy is not.
    struct Case {
        const char* name;
        int prop, gold, power, toast;
    } cases[] = {{"no job chosen", 0, 100, 100, EntPanelCtrl::kPickJob},
                 {"gold below 50", 4, 49, 100, EntPanelCtrl::kNoGold},
                 {"exactly 5 energy", 4, 100, 5, EntPanelCtrl::kNoEnergy}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Notice::Clear();
        // The chosen job is written straight into the controller, with 0 for no choice. This
        // bypasses the tap on a job row.
        Ent().PropM = c.prop;
        Ent().PropMN = 2;
        Record().Gold = c.gold;
        Record().PlayerPower = c.power;
        Ent().EntNpc();
        EXPECT_TRUE(Toasted(c.toast));
        // The conditions must be checked before paying, so a refusal for energy leaves the gold
        // whole.
        EXPECT_EQ(Record().Gold, c.gold);
        EXPECT_EQ(Member(kAda).state, 1);
    }
    // At the maximum level a job gives no experience; a member not free costs nothing.
    Record().LV = Record().MaxLV;
    const int exp = Record().Exp;
    Record().Gold = 100;
    Record().PlayerPower = 100;
    Ent().EntNpc();
    EXPECT_EQ(Record().Exp, exp);
    EXPECT_EQ(Member(kAda).state, 2);
    EXPECT_EQ(Record().Gold, 50);
    Tools::TalkToTarget();  // the target was cleared: nothing opens for it
    // Successful entrusting cleared the selection, so the member is put back by hand. The 50 gold
    // left would pay for another job, which leaves state 2 as the reason for the refusal.
    Ent().NpcID = Row(kAda).NpcID;
    Ent().RecID = kAda;
    Ent().PropM = 4;
    Ent().EntNpc();
    EXPECT_EQ(Record().Gold, 50) << "a member at work takes no second job";
}

TEST_F(Family, AProductThatExactlyFillsThePackIsCollectedAndOneMoreIsRefused) {
    // The record lists id, state, rest, item and amount: the member is at work with three pieces
    // of item 4.
    EnterHarbour([](::Data& slot) { *Rows::FindById(slot.myfamily, kAda) = {kAda, 2, 0, 4, 3}; });
    Tools::MapFamily();
    Aim(Body(kAda)->gameObject());
    Tools::TalkToTarget();
    // Asking for far more than the pack can hold returns the room that is left for item 4.
    const int cap = Tools::InPack(4, 1 << 30);
    // Filling up to cap - 2 leaves room for two, so three pieces are refused as a whole and not
    // collected in part. Taking one piece out again makes room for exactly three.
    Held(4) += cap - 2;  // room for 2 of the 3
    Ent().AddProp();
    EXPECT_TRUE(Toasted(EntPanelCtrl::kNoRoom));
    EXPECT_TRUE(Shown("Canvas/EntPanel"));
    EXPECT_EQ(Member(kAda).state, 2);
    Held(4) -= 1;  // exactly room for 3
    Ent().AddProp();
    EXPECT_EQ(Member(kAda).state, 3);
    // No further piece fits, so the three went into the pack and filled it to the limit.
    EXPECT_EQ(Tools::InPack(4, 1), 0);
}

TEST_F(Family, JobAmountsAndGuideStepsFollowTheirRows) {
    EnterHarbour([](::Data& slot) { Rows::FindById(slot.myfamily, kAda)->state = 1; });
    // A single job with equal minimum and maximum, giving item 9 three at a time; the amount must
    // be 3 at every opening.
    Tables().famwork = {{Row(kAda).Type, 9, 3, 3}};
    // Two steps of the same type that differ in the item they ask for. Step 40 wants item 7 and
    // step 41 item 9, while the only job gives 9.
    Tables().guide.push_back({.Id = 40, .Type = 17, .ObjId = 7});
    Tables().guide.push_back({.Id = 41, .Type = 17, .ObjId = 9});
    Tools::MapFamily();
    Aim(Body(kAda)->gameObject());
    // The amount is drawn anew at each opening, so one look could be right by chance. The last
    // child is taken as the row of the latest opening.
    for (int k = 0; k < 5; ++k) {
        Tools::TalkToTarget();
        EXPECT_EQ(engine->scene()
                      .Find("Canvas/EntPanel/Bg/EntBg/Work")
                      ->children()
                      .back()
                      ->GetComponent<EntItem>()
                      ->PropN,
                  3);
    }
    Record().GuideId = 40;
    // Chooses the job the way a tap on its row does, with item and amount.
    Ent().ConProp(9, 3);
    Ent().EntNpc();
    EXPECT_EQ(Record().GuideId, 40) << "a guide step for another job waits";
    // The member is set free by hand, because one at work takes no second job, and the figure is
    // aimed again since the first entrusting cleared its target.
    Member(kAda).state = 1;
    Record().GuideId = 41;
    Aim(Body(kAda)->gameObject());
    Tools::TalkToTarget();
    Ent().ConProp(9, 3);
    Ent().EntNpc();
    EXPECT_EQ(Record().GuideId, 42);
}

// --- the member's routine from the save

TEST_F(Family, MembersSavedAwayComeBackFromWorkOrGoToRestAtOnce) {
    // Ada is saved resting, with bed as the kind of rest, and Bo at work with two pieces of item
    // 3. Both states must be picked up when MapFamily creates the bodies.
    EnterHarbour([](::Data& slot) {
        *Rows::FindById(slot.myfamily, kAda) = {kAda, 3, 1, 0, 0};
        *Rows::FindById(slot.myfamily, kBo) = {kBo, 2, 0, 3, 2};
    });
    // Bo's place in the list is searched for and not assumed, because his return time depends on
    // it.
    const size_t boAt = size_t(std::find_if(Slot().myfamily.begin(), Slot().myfamily.end(),
                                            [](const ::MyFamily& m) { return m.Id == kBo; }) -
                               Slot().myfamily.begin());
    Tools::MapFamily();
    FamilyAi* ada = Body(kAda);
    FamilyAi* bo = Body(kBo);
    ASSERT_TRUE(ada && bo);
    // Ada rests in bed: the bed line, on her way at once, her marker gone by the frame's end.
    EXPECT_TRUE(Said(FamilyAi::kBedLine));
    EXPECT_EQ(ada->isMove, FamilyAi::kToBed);
    // The marker is destroyed at the end of a frame, so one has to pass before it can be missed.
    engine->Frame(1.0f / 30);
    EXPECT_FALSE(ada->gameObject()->Find("Buff"));
    EXPECT_FALSE(ada->GetComponent<eng::CapsuleCollider>()->enabled());
    // Bo is at work out of sight, with the marker, until 10 + 1.5 s per place in the list.
    EXPECT_EQ(bo->gameObject()->position(), FamilyAi::kAway);
    EXPECT_TRUE(bo->gameObject()->Find("Buff"));
    // The extra 1.5 s per place makes members return one after the other: place 0 comes back after
    // 10 s, place 4 after 10 + 6 = 16 s.
    const float back = 10 + 1.5f * float(boAt);
    // One frame has already run, so about one physics step is gone from the countdown; the
    // tolerance covers how many steps fell into it.
    EXPECT_NEAR(bo->WTime, back - 0.02f, 0.05f);
    // Stops shortly before the countdown ends and then goes 0.2 s further, which brackets the
    // return from both sides.
    Run(back - 0.15f);
    EXPECT_EQ(bo->isMove, FamilyAi::kAtWork);
    Run(0.2f);
    EXPECT_EQ(bo->isMove, FamilyAi::kFromWork);
    // The return starts from the fixed point, but a few steps may already have been walked, hence
    // a distance and not equality.
    EXPECT_LT(glm::distance(bo->gameObject()->position(), FamilyAi::kWorkReturn), 1.0f);
}

TEST_F(Family, AMemberWithoutABodyOrARowIsPassedOverAndTheOthersCome) {
    EnterHarbour([](::Data& slot) {
        Rows::FindById(slot.myfamily, kAda)->state = 1;
        Rows::FindById(slot.myfamily, kBo)->state = 1;
        slot.myfamily.push_back({77, 1, 0, 0, 0});  // no Family row has it
    });
    // The row points to a figure that does not exist, so no body can be made for Ada. Together
    // with member 77, who has no row, this puts two failures around Bo, who must still appear.
    Rows::FindById(Tables().family, kAda)->NpcID = 999999;
    Tools::MapFamily();
    EXPECT_FALSE(Body(kAda));
    EXPECT_FALSE(Body(77));
    EXPECT_TRUE(Body(kBo));
}

TEST_F(Family, ACountdownReachingExactlyZeroWaitsOneMoreStep) {
    EnterHarbour([](::Data& slot) { Rows::FindById(slot.myfamily, kAda)->state = 1; });
    Tools::MapFamily();
    FamilyAi& ada = *Body(kAda);
    // State and countdown are set by hand and FixedUpdate is called directly, so no frame in
    // between takes anything from the time.
    ada.isMove = FamilyAi::kAtWork;
    const float dt = eng::Time::fixedDeltaTime();
    ada.WTime = dt;
    ada.FixedUpdate();
    // One step takes dt from dt and leaves exactly 0, which does not count as finished yet. The
    // next step goes below 0 and starts the way back with a fresh countdown.
    EXPECT_EQ(ada.WTime, 0.0f);
    EXPECT_EQ(ada.isMove, FamilyAi::kAtWork);
    ada.FixedUpdate();
    EXPECT_EQ(ada.isMove, FamilyAi::kFromWork);
    EXPECT_EQ(ada.WTime, FamilyAi::kRest);
}

TEST_F(Family, TheGazeboTestSpeaksOnlyWhileItRunsAndASeatHidesOrSitsItsMember) {
    EnterHarbour([](::Data& slot) { Rows::FindById(slot.myfamily, kAda)->state = 3; });
    Tools::MapFamily();
    FamilyAi& ada = *Body(kAda);
    const ::Family& row = Row(kAda);
    // Without the gazebo the member speaks, stays at home and sets m, which marks the retry that
    // is still to come.
    ada.GoYule();
    EXPECT_TRUE(Said(row.ShowTX)) << "the gazebo is not built: the line, and a retry";
    EXPECT_EQ(ada.isMove, FamilyAi::kHome);
    EXPECT_TRUE(ada.m);
    // Putting the building into its rebuild record makes the gazebo count as built. The notices
    // are cleared so that the next line must come from the retry.
    RecordOf(row.RelaxReB).Npcid = row.Relax;
    eng::Notice::Clear();
    // The retry falls within these 5.1 seconds. It sets isYLok, clears m and sends the member off;
    // with isYLok set, later trips skip the line.
    Run(5.1f);
    EXPECT_TRUE(Said(row.ShowTX));
    EXPECT_TRUE(ada.isYLok);
    EXPECT_FALSE(ada.m);
    EXPECT_EQ(ada.isMove, FamilyAi::kToYule);
    eng::Notice::Clear();
    // Only the movement is put back to home; isYLok stays set, and that is what is being tried
    // here.
    ada.isMove = FamilyAi::kHome;
    ada.GoYule();
    EXPECT_FALSE(Said(row.ShowTX)) << "a later trip starts at once, silently";
    EXPECT_EQ(ada.isMove, FamilyAi::kToYule);

    // A hiding seat (building 5133) sits the member 100 below its seat point; standing up puts
    // it at the seat's "TL" again.
    eng::Object* seat = engine->scene().CreateObject("Hide");
    seat->SetPosition({0, 2, 0});
    eng::Object* pd = engine->scene().CreateObject("Pd", seat);
    engine->scene().CreateObject("TL", pd)->SetLocalPosition({0, 0, -1.5f});
    engine->scene().CreateObject("PBuff", seat)->SetActive(false);
    auto* bnr = seat->AddComponent<FamBnR>();
    bnr->Identify(5133);
    // The seat takes the member whose NpcID it is waiting for, so the id must be set before the
    // trigger is called.
    bnr->FamNpc = row.NpcID;
    EXPECT_EQ(bnr->BnR, FamBnR::kHide);
    eng::Object& body = *ada.gameObject();
    bnr->OnTriggerEnter(body.GetComponent<eng::CapsuleCollider>());
    EXPECT_EQ(body.parent(), pd);
    // The seat point is at height 2, so a depth of 100 puts the member at -98. She is also
    // attached to the seat point until she stands up.
    EXPECT_FLOAT_EQ(body.position().y, 2 + FamBnR::kHideDepth);
    EXPECT_TRUE(seat->Find("PBuff")->activeSelf());
    ada.isMove = FamilyAi::kAtYule;
    // The rest of the time is shorter than one physics step, so a single frame ends the stay.
    ada.WTime = 0.001f;
    Run(1.0f / 30);
    EXPECT_EQ(body.parent(), nullptr);
    // The member leaves the seat at z = -1.5, the local place of TL, and may already have moved a
    // little in the same frame.
    EXPECT_NEAR(body.position().z, -1.5f, 0.3f);
    EXPECT_FALSE(seat->Find("PBuff")->activeSelf());
    EXPECT_EQ(Member(kAda).state, 1) << "the rest is over";
}

TEST_F(Family, TheHarboursWaitingVillagerStandsOnlyWhileMemberFiveIsNotRecruited) {
    EnterHarbour();
    // Counts villagers by their NpcMoveAi and the id CNpcID, so a recruited member's own body,
    // which has a FamilyAi, is not mistaken for one.
    auto waiting = [&] {
        int n = 0;
        for (eng::Object* npc : engine->scene().FindAllWithTag("Npc"))
            if (auto* w = npc->GetComponent<NpcMoveAi>(); w && w->Id == Row(kBo).CNpcID) ++n;
        return n;
    };
    EXPECT_EQ(waiting(), 1) << "placed by the harbour's FamNpc";
    // The villager already standing there is not removed by this, so the count stays at 1. A new
    // FamNpc that ignored the state would raise it to 2.
    Member(kBo).state = 1;
    engine->scene().CreateObject("AnotherFamNpc")->AddComponent<FamNpc>();
    // The new component gets a few frames to act before the villagers are counted.
    Run(0.1f);
    EXPECT_EQ(waiting(), 1) << "member 5 recruited: no second villager";
    // With an empty list there is no record for member 5 to look at. The component must place
    // nobody in that case, not take the missing record for an unrecruited member.
    Slot().myfamily.clear();
    engine->scene().CreateObject("ThirdFamNpc")->AddComponent<FamNpc>();
    Run(0.1f);
    EXPECT_EQ(waiting(), 1) << "no family records: none either";
}

}  // namespace
