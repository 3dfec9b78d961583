// The build chain on the real "Main" scene: saves at chosen steps, the purchase and its refusals,
// the star steps, the last step, and the content of the chain.
#include <gtest/gtest.h>

#include "home/BuiYun.h"
#include "home/HomeContentCheck.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "home/MainPanel/MainPanelManager.h"
#include "home/MainPanel/MainPanelView.h"
#include "home/PrayPanel/PrayPanelCtrl.h"
#include "home/PrayPanel/PrayPanelManager.h"
#include "platform/core/Guard.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/TipBuild.h"
#include "world/WorldFixture.h"

namespace {

class BuildChain : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        slot_ = &StartNewGame();
    }
    // The new game's slot brought to step `step` (every earlier step's slot record as bought)
    // with `coins`, then "Main" and the HUD's first frame.
    ::Archive& EnterAt(int step, int64_t coins) {
        ::Data& slot = *slot_;
        ::Archive& r = slot.AcctonArchive[0];
        for (const ::MapProp& row : Tables().mapprop) {
            if (row.Id >= step) break;
            slot.completed.at(size_t(row.RebId)) = {slot.completed[size_t(row.RebId)].Id, row.MapId,
                                                    row.Type};
            if (row.Type == 1) r.RoomId = row.RebId + 1;
        }
        r.NBuId = step;
        r.Bo = coins;
        r.Kqlx = 0;  // no offline-earnings panel over the HUD
        EnterMain();
        return UiManager::_Instance->playerdata->AcctonArchive[0];
    }
    const ::MapProp& Step(int step) { return Tables().mapprop.at(size_t(step - 1)); }
    // The first step of `type` at or after `from`.
    int FirstOfType(int type, int from = 2) {
        for (const ::MapProp& row : Tables().mapprop)
            if (row.Id >= from && row.Type == type) return row.Id;
        ADD_FAILURE() << "no step of type " << type;
        return from;
    }
    MainPanelCtrl& Ctrl() { return *UiManager::_Instance->MainPanelManager->MainPanelctrl; }
    MainPanelView& View() { return *UiManager::_Instance->MainPanelManager->MainPanelview; }
    void Tap() { View().BuBtn->Click(); }
    // A station or room step asks first: the confirmation panel's pay button buys it.
    void PayWhenAsked() {
        UiManager& hub = *UiManager::_Instance;
        if (hub.PrayPanel && hub.PrayPanel->activeSelf()) hub.PrayPanelManager->PrayPanelctrl->BoGo();
    }
    void Seconds(float s) {
        for (float t = 0; t < s - 1e-4f; t += 0.25f) engine->Frame(0.25f);
    }
    ::Data* slot_ = nullptr;
    // By value: the account list it comes from is a temporary.
    ::Archive Saved() { return FileAccounts().front().AcctonData.at(0).AcctonArchive.at(0); }
};

}  // namespace

TEST_F(BuildChain, AStarStepPaysRaisesTheStarLevelAndSwapsTheSiteUnderACloud) {
    const int step = FirstOfType(2, 20);
    const ::MapProp& row = Step(step);
    ::Archive& r = EnterAt(step, row.Bo + 5);
    EXPECT_EQ(View().BuBo->text, std::to_string(row.Bo));
    EXPECT_TRUE(View().Bhd->gameObject()->activeSelf());
    eng::Object* before = UiManager::_Instance->Sroot->Find(std::to_string(row.RebId));
    ASSERT_TRUE(before);
    Tap();
    EXPECT_EQ(r.Bo, 5);
    EXPECT_EQ(r.NBuId, step + 1);
    EXPECT_EQ(r.Lxpp, row.RoomPn);
    EXPECT_EQ(View().BuBo->text, std::to_string(Step(step + 1).Bo));
    EXPECT_TRUE(View().ObjBtnBox->gameObject()->activeSelf()) << "the star flies to its row";
    const ::Archive& saved = Saved();
    EXPECT_EQ(saved.NBuId, step + 1);
    EXPECT_EQ(saved.Lxpp, row.RoomPn);
    EXPECT_EQ(saved.Bo, 5);
    EXPECT_EQ(FileAccounts().front().AcctonData.at(0).completed.at(size_t(row.RebId)).State, 2);
    // The new model stands hidden under the cloud, which lets it show when the effect ends.
    engine->Frame(0.02f);
    eng::Object* model = UiManager::_Instance->Sroot->Find(std::to_string(row.RebId));
    ASSERT_TRUE(model);
    EXPECT_NE(model, before);
    EXPECT_EQ(model->localScale(), glm::vec3(0));
    Seconds(2);
    EXPECT_EQ(model->localScale(), glm::vec3(1));
    EXPECT_EQ(engine->scene().Find("yunwu001"), nullptr);
    EXPECT_FALSE(View().ObjBtnBox->gameObject()->activeSelf()) << "the star has landed";
}

TEST_F(BuildChain, TooFewCoinsChangeNothingButLockTheButtonForASecond) {
    const int step = FirstOfType(2, 20);
    ::Archive& r = EnterAt(step, Step(step).Bo - 1);
    EXPECT_FALSE(View().Bhd->gameObject()->activeSelf());
    Tap();
    EXPECT_EQ(r.NBuId, step);
    EXPECT_EQ(r.Bo, Step(step).Bo - 1);
    EXPECT_TRUE(Ctrl().Btncd);
    r.Bo = Step(step).Bo;  // exactly the price: the badge shows, and the purchase goes through
    Ctrl().BtnTip();
    EXPECT_TRUE(View().Bhd->gameObject()->activeSelf());
    Tap();
    EXPECT_EQ(r.NBuId, step) << "still locked";
    Seconds(1);
    Tap();
    EXPECT_EQ(r.NBuId, step + 1);
    EXPECT_EQ(r.Bo, 0);
}

TEST_F(BuildChain, TheLastStepShowsMaxAndHidesTheButton) {
    const ::MapProp& last = Step(MainPanelCtrl::kBuildSteps);
    ::Archive& r = EnterAt(MainPanelCtrl::kBuildSteps, last.Bo);
    Tap();
    PayWhenAsked();
    EXPECT_EQ(r.NBuId, MainPanelCtrl::kBuildSteps + 1);
    EXPECT_EQ(View().BuBo->text, "Max");
    EXPECT_EQ(Ctrl().BuTbo, -1);
    EXPECT_FALSE(View().BuBtn->gameObject()->activeSelf());
    EXPECT_FALSE(View().Bhd->gameObject()->activeSelf());
    EXPECT_EQ(Saved().NBuId, MainPanelCtrl::kBuildSteps + 1);
    // A free step past the chain (a video's reward, say) ends at the missing row, counting nothing.
    EXPECT_FALSE(eng::Guarded("free step", [&] { Ctrl().FreeBu(); }));
    EXPECT_EQ(r.NBuId, MainPanelCtrl::kBuildSteps + 1);
}

TEST_F(BuildChain, ARoomStepOpensTheRoomAndBringsItIntoView) {
    const int step = FirstOfType(1);
    const ::MapProp& row = Step(step);
    ::Archive& r = EnterAt(step, row.Bo);
    // Rooms are confirmed first; the purchase itself is the panel's pay button.
    Ctrl().Bu();
    EXPECT_EQ(r.RoomId, row.RebId + 1);
    EXPECT_EQ(r.ShortcutAGrid, row.RebId);
    EXPECT_EQ(View().Lmn->text, std::to_string(row.RebId));
    EXPECT_EQ(View().Rmn->text, "1");
    eng::Object* room = UiManager::_Instance->Broot->Find(std::to_string(row.RebId));
    ASSERT_TRUE(room);
    EXPECT_EQ(UiManager::_Instance->MGC->position(), room->position());
}

TEST_F(BuildChain, AStationStepGivesItsTapTargetAndAFreeStepDoesNotPay) {
    const int step = FirstOfType(12);
    const ::MapProp& row = Step(step);
    ::Archive& r = EnterAt(step, 0);
    Ctrl().FreeBu();
    EXPECT_EQ(r.NBuId, step + 1);
    EXPECT_EQ(r.Bo, 0);
    engine->Frame(0.02f);
    eng::Object* model = UiManager::_Instance->Sroot->Find(std::to_string(row.RebId));
    ASSERT_TRUE(model);
    auto* tip = model->GetComponent<TipBuild>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->Type, 12);
    EXPECT_EQ(tip->Ro, row.RoomID);
    EXPECT_EQ(tip->Rb, row.RoomPn);
    EXPECT_EQ(Saved().NBuId, step + 1);
}

TEST_F(BuildChain, TheShippedChainPassesItsContentCheck) {
    eng::Resources assets(HOMESTEAD_ASSETS_DIR);
    for (const auto& p : CheckBuildSteps(Tables(), assets)) ADD_FAILURE() << p.reason;
    // A broken row is named.
    DataManager& broken = Tables();  // this test's own tables
    broken.mapprop[5].RebId = 999;
    broken.mapprop[9].Type = 5;
    broken.mapprop[9].bookId = 1000;
    broken.mapprop[20].Name = -1;
    std::string named;
    for (const auto& p : CheckBuildSteps(broken, assets)) named += p.reason + "\n";
    EXPECT_NE(named.find("step 6 names slot 999"), std::string::npos) << named;
    EXPECT_NE(named.find("step 10 lists recipes from 1000"), std::string::npos) << named;
    EXPECT_NE(named.find("step 10 needs a picture"), std::string::npos) << named;
    EXPECT_NE(named.find("step 21 names text -1"), std::string::npos) << named;
    EXPECT_EQ(named.find("out of order"), std::string::npos) << named;
}
