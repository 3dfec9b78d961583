// The rebuilt home answers taps as a player gives them, through the main camera: a game saved
// after the first 21 build steps (every pick-up site, the study, the store, the forge, the
// kitchen, the workshop and the stable rebuilt), the cutscene played, tapped by scene path; then
// a restart rebuilds the same targets from the file, and the store still charges its price.
#include <gtest/gtest.h>

#include "guests/NiuPanel/NiuPanelCtrl.h"
#include "guests/NiuPanel/NiuPanelManager.h"
#include "items/MakePanel/MakePanelCtrl.h"
#include "items/MakePanel/MakePanelManager.h"
#include "platform/input/PointerDriver.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Text.h"
#include "player/TipBuild.h"
#include "progression/ProgressionFixture.h"
#include "shell/ToolsUi.h"

namespace {

constexpr int kStepsBought = 21;
constexpr int kRecipeStep = 5;

class HomeTaps : public ProgressionFixture {
protected:
    void EnterRebuilt() {
        EnterNewGame([&](::Data& slot) {
            ::Archive& r = slot.AcctonArchive[0];
            for (const ::MapProp& row : Tables().mapprop) {
                if (row.Id > kStepsBought) break;
                ::Completed& done = slot.completed.at(size_t(row.RebId));
                done.Npcid = row.MapId;
                done.State = row.Type;
                if (row.Type == 1) r.RoomId = row.RebId + 1;
                if (row.Type == kRecipeStep)  // the four recipes the step unlocks
                    for (int k = 0; k < 4; ++k) slot.mytrack.at(size_t(row.bookId + k)).Num = 1;
                site_[row.Type] = row.RebId;
            }
            r.NBuId = kStepsBought + 1;
            r.Bo = 1000;
            r.PlayerPower = 30;
            r.GridNumber = 500;
            slot.PlayerPlot = {{.ID = 1}};
        });
        engine->RunSeconds(2);  // the start's clouds and effects are gone
    }
    std::string Path(int kind) { return "Srt/" + std::to_string(site_.at(kind)); }
    TipBuild* Target(int kind) {
        eng::Object* o = UiManager::_Instance->Sroot->Find(std::to_string(site_.at(kind)));
        return o ? o->GetComponent<TipBuild>() : nullptr;
    }
    // The rig brought over the target, as a player's swipe brings it, and a tap on it.
    void Tap(int kind, const std::string& then = "") {
        Look(kind);
        ASSERT_EQ(Play("tap " + Path(kind) + "\n" + then), 0) << log.str();
    }
    void Look(int kind) { Look(Target(kind)->gameObject()); }
    void Look(eng::Object* o) {
        UiManager::_Instance->MGC->SetPosition(o->position());
        engine->RunFrames(1);
    }
    // The study point of talent `t`: a tap target of its own, not a rebuilt slot.
    TipBuild* StudyPoint(int t) {
        for (TipBuild* tip : engine->scene().FindComponents<TipBuild>())
            if (tip->Type == 13 && tip->Ro == t) return tip;
        return nullptr;
    }
    size_t Rows(const std::string& content) {
        eng::Object* o = engine->scene().Find(content);
        return o ? o->children().size() : 0;
    }
    int Count(int item) { return Slot().AcctonProp.at(size_t(item)).Quantity; }

    std::map<int, int> site_;  // tap kind: the slot a step rebuilt for it
};

TEST_F(HomeTaps, EachRebuiltKindDoesWhatItsTapSaysAndOnePanelOpensAtATime) {
    EnterRebuilt();
    for (int kind : {3, 4, 6, 7, 8, 9, 10, 11, 12}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(site_.count(kind));
        TipBuild* t = Target(kind);
        ASSERT_TRUE(t);
        const ::MapProp* step = nullptr;
        for (const ::MapProp& row : Tables().mapprop)
            if (row.Type == kind && !step) step = &row;
        EXPECT_EQ(t->Ro, step->RoomID);
    }

    // Pick-ups: the woodpile gives firewood, the pebble heap shrinks once used up and is back
    // after 3 s, the herb patch's herbs go and come back.
    Tap(3);
    EXPECT_EQ(Count(0), 1);
    Tap(10, "tap " + Path(10) + "\n");
    EXPECT_EQ(Count(1), 2);
    TipBuild* heap = Target(10);
    EXPECT_FALSE(heap->GetComponent<eng::BoxCollider>()->enabled());
    const glm::vec3 half = heap->gameObject()->localScale();
    ASSERT_EQ(Play("wait 3.1\n"), 0);
    EXPECT_EQ(heap->gameObject()->localScale(), half * 2.0f);
    Tap(11, "tap " + Path(11) + "\nexpect " + Path(11) + "/Ga active false\nwait 3.1\nexpect " +
                Path(11) + "/Ga active true\n");
    EXPECT_EQ(Count(2), 2);

    // The bush: a fruit a tap, one back every 3 s.
    Tap(9, "tap " + Path(9) + "\nexpect " + Path(9) + "/Apple0 active false\nexpect " + Path(9) +
               "/Apple1 active false\nwait 3.05\nexpect " + Path(9) +
               "/Apple0 active true\nexpect " + Path(9) + "/Apple1 active false\nwait 3\nexpect " +
               Path(9) + "/Apple1 active true\n");
    EXPECT_EQ(Count(3), 2);

    // The pond: one energy a try.
    const int energy = Record().PlayerPower;
    Tap(4);
    EXPECT_EQ(Record().PlayerPower, energy - 1);

    // The forge opens its block; the store is ignored until the forge's back button.
    Tap(6, "expect Canvas/EquipPanel active true\n");
    Look(12);
    const int held = Record().PlayerPower;
    eng::PointerDriver::TapObject(*engine, Target(12)->gameObject());  // the panel takes it
    EXPECT_EQ(Record().PlayerPower, held);
    EXPECT_FALSE(UiManager::_Instance->NiuPanel);
    ASSERT_EQ(Play("tap Canvas/EquipPanel/Bg/BackBtn\n"), 0) << log.str();
    const int beforeStore = Record().PlayerPower;
    const int64_t coins = Record().Bo;
    Tap(12,
        "expect Canvas/NiuPanel active true\nexpect Canvas/NiuPanel/Bg/NiuDan/Text text "
        "200\ntap Canvas/NiuPanel/Bg/NiuDan\ntap Canvas/NiuPanel/Bg/BackBtn\n");
    EXPECT_EQ(Record().PlayerPower, beforeStore - 1);
    EXPECT_EQ(Record().Bo, coins - 200);
    EXPECT_EQ(Record().DjMaxNum, 1);

    // The study and the stable answer their first tap only.
    Tap(7, "tap Canvas/TalentPanel/Bg/BackBtn\n");
    Tap(8);
    EXPECT_TRUE(Target(7)->isTarget);
    EXPECT_TRUE(Target(8)->isTarget);

    // The rig's next save holds the gains, the energy and the pity counter.
    ASSERT_EQ(Play("wait 11\n"), 0);
    const ::Data saved = FileAccounts().front().AcctonData.at(0);
    EXPECT_EQ(saved.AcctonProp.at(0).Quantity, 1);
    EXPECT_EQ(saved.AcctonProp.at(1).Quantity, 2);
    EXPECT_EQ(saved.AcctonProp.at(3).Quantity, 2);
    EXPECT_EQ(saved.AcctonArchive.at(0).DjMaxNum, 1);

    // A restart rebuilds the same targets from the file; the store charges its price.
    ASSERT_TRUE(engine->scenes().LoadScene("Main"));
    engine->RunSeconds(2);
    for (int kind : {3, 4, 6, 9, 10, 11, 12}) {
        TipBuild* t = Target(kind);
        ASSERT_TRUE(t) << kind;
        EXPECT_FALSE(t->isTarget);
        EXPECT_EQ(t->Nro, 0);
    }
    EXPECT_EQ(Target(12)->Rb, 200);
    Look(12);
    const int64_t later = Record().Bo;
    ASSERT_EQ(Play("tap " + Path(12) + "\ntap Canvas/NiuPanel/Bg/NiuDan\n"), 0) << log.str();
    EXPECT_EQ(Record().Bo, later - 200);
    EXPECT_EQ(Record().DjMaxNum, 2);
}

// The study opens the talent list for its first tap only, the workshop the production list on
// its first tab, a study point the study of its own talent, one at a time; a talent raises what
// a pick-up gives, and the rig's next save holds it.
TEST_F(HomeTaps, TheStationsOpenTheirPanelsAndATalentRaisesAPickUp) {
    EnterRebuilt();
    UiManager& hub = *UiManager::_Instance;
    Tap(7, "expect Canvas/TalentPanel active true\n");
    EXPECT_EQ(Rows("Canvas/TalentPanel/Bg/ShowA/Viewport/Content"), 12u);
    EXPECT_EQ(hub.OptForObject.get(), Target(7)->gameObject()) << "no other target answers";
    ASSERT_EQ(Play("tap Canvas/TalentPanel/Bg/BackBtn\n"), 0) << log.str();
    Tap(7, "expect Canvas/TalentPanel active false\n");
    EXPECT_EQ(hub.OptForObject.get(), nullptr) << "the study answers once";

    // Steps 16 and 17 unlocked the recipes 0 to 7, all on the first tab.
    Tap(kRecipeStep, "expect Canvas/MakePanel active true\n");
    EXPECT_EQ(hub.MakePanelManager->MakePanelctrl->Type, 1);
    EXPECT_EQ(Rows("Canvas/MakePanel/Bg/Make/Viewport/Content"), 8u);
    ASSERT_EQ(Play("tap Canvas/MakePanel/Bg/BackBtn\n"), 0) << log.str();

    const int talent = 2;
    TipBuild* point = StudyPoint(talent);
    ASSERT_TRUE(point) << "the counter has passed its threshold";
    Look(point->gameObject());
    ASSERT_TRUE(eng::PointerDriver::TapObject(*engine, point->gameObject()));
    ASSERT_TRUE(hub.StudyPanel && hub.StudyPanel->activeSelf());
    EXPECT_EQ(engine->scene().Find("Canvas/StudyPanel/Bg/Name")->GetComponent<eng::Text>()->text,
              Tools::StrAt(Tables().talent.at(talent).NameTX));
    EXPECT_EQ(hub.OptForObject.get(), point->gameObject());
    ASSERT_EQ(Play("tap Canvas/StudyPanel/Bg/BackBtn\n"), 0) << log.str();

    // Firewood is woodcraft's (talent 0): at level 2 a row that always rolls gives it four.
    ASSERT_EQ(Tables().prop.at(0).Type, 0);
    const int firewood = Count(0);
    ::Study& level2 = Tables().study.at(1);
    level2.Ep = 100;
    level2.MinExp = level2.MaxExp = 4;
    Slot().Talentdata.at(0).Lv = 2;
    Tap(3);
    EXPECT_EQ(Count(0), firewood + 4);
    ASSERT_EQ(Play("wait 11\n"), 0);
    EXPECT_EQ(FileAccounts().front().AcctonData.at(0).AcctonProp.at(0).Quantity, firewood + 4);
}

}  // namespace
