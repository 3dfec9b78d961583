// The gift pop-up and the max-energy panel on the real "Main" scene: the gift a tap rolls, taking
// it once or ten times for a video, the pack's room, the save, the animal sent away; the diary
// button's video.
#include <gtest/gtest.h>

#include "home/DiaryPanel/DiaryPanelManager.h"
#include "home/DiaryPanel/DiaryPanelView.h"
#include "home/DiePanel/DiePanelCtrl.h"
#include "home/DiePanel/DiePanelManager.h"
#include "home/DiePanel/DiePanelView.h"
#include "home/MainPanel/MainPanelManager.h"
#include "home/MainPanel/MainPanelView.h"
#include "home/VideoTools.h"
#include "platform/core/Log.h"
#include "platform/core/Notice.h"
#include "platform/services/AdClient.h"
#include "platform/services/DesktopAdClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PetMove.h"
#include "player/TipPet.h"
#include "shell/SlotBuilder.h"
#include "shell/ToolsUi.h"
#include "world/WorldFixture.h"

namespace {

// Forty rows cover the four bands of ten that ItemA distinguishes, and they keep the two id ranges
// apart: 40 to 79 for the second item, 80 to 119 for the third.
constexpr int kCapsuleRows = 40;

class GiftPanel : public WorldFixture {
protected:
    // A home at build step `step` with a full new game's pack of capacity 500; capsule rows of
    // our own, row r giving items 40 + r and 80 + r.
    ::Archive& Enter(int step = 30) {
        ::Data& slot = StartNewGame();
        // The lists are filled before the scene is entered, because Held and HeldRef index the
        // pack by item id with at(), which throws for an id the pack lacks.
        SlotBuilder::FillLists(slot, Tables());
        ::Archive& r = slot.AcctonArchive[0];
        r.NBuId = step;
        r.GridNumber = 500;
        // The round 1000 is the base for the coin sums in the tests, and the energy starts below
        // its maximum (40 of 100) so that a later fill can be seen.
        r.Bo = 1000;
        r.MaxPlayerPower = 100;
        r.PlayerPower = 40;
        Tables().niudan.assign(kCapsuleRows, ::NiuDan{});
        for (int i = 0; i < kCapsuleRows; ++i)
            Tables().niudan[size_t(i)] = {i, 0, 40 + i, 80 + i, 0, 0};
        EnterMain();
        // The archive is taken from playerdata after the scene is up, so the tests read and change
        // the same data the panels work on.
        return UiManager::_Instance->playerdata->AcctonArchive[0];
    }
    // The gift pop-up opened by the scene's animal, as its tap opens it.
    DiePanelCtrl& Open() {
        // InitDiePanel comes first: the manager and its controller are reached through UiManager,
        // and Refresh then rolls the gift. Tests call this repeatedly to get a new roll.
        UiManager::_Instance->InitDiePanel();
        DiePanelCtrl& ctrl = *UiManager::_Instance->DiePanelManager->DiePanelctrl;
        ctrl.Refresh(Animal());
        return ctrl;
    }
    eng::Object* Animal() {
        // A scene without a TipPet yields null rather than a crash here, but callers that
        // dereference the result, as the leaving check does, need the animal to exist.
        TipPet* timer = engine->scene().FindComponent<TipPet>();
        return timer ? timer->Pet.get() : nullptr;
    }
    DiePanelView& View() { return *UiManager::_Instance->DiePanelManager->DiePanelview; }
    // A panel that has not been created yet counts as not shown, so tests can ask before anything
    // has opened it.
    bool Shown(const eng::Ref<eng::Object>& panel) { return panel && panel->activeSelf(); }
    // The rows on show (those destroyed this frame are gone already for the player).
    std::vector<eng::Object*> Rows() {
        std::vector<eng::Object*> rows;
        // Each opening draws its rows anew and destruction is deferred, so counting pending rows
        // as well could mix an earlier gift's rows with the current four.
        for (const auto& row : View().Gift->children())
            if (!row->destroyPending()) rows.push_back(row.get());
        return rows;
    }
    static std::string Label(eng::Object* row, const char* child) {
        auto* text = row->FindComponent<eng::Text>(child);
        // A missing child reads as an empty string, which turns a lost label into a failed
        // comparison instead of a null dereference.
        return text ? text->text : "";
    }
    int Held(int item) {
        return UiManager::_Instance->playerdata->AcctonProp.at(size_t(item)).Quantity;
    }
    int& HeldRef(int item) {
        return UiManager::_Instance->playerdata->AcctonProp.at(size_t(item)).Quantity;
    }
    eng::DesktopAdClient& Ads() { return engine->Service<eng::DesktopAdClient>(); }
    void CloseVideo() {
        // The half second takes the clock safely past the video's length before it is closed, and
        // the tests check the reward only after the extra frame that follows.
        engine->RunSeconds(eng::DesktopAdClient::kSeconds + 0.5f);
        Ads().Close();
        engine->RunFrames(1);
    }
    // A gift of our own on show: item A 7 × 3, B 41 × `b`, C 81 × `c`, `coins` coins.
    DiePanelCtrl& SetGift(int b, int c, int coins) {
        // Open must run before the assignments, since its Refresh rolls a random gift into the
        // same fields. The rows on screen are not redrawn here, so tests using this gift check
        // what is paid, not the labels.
        DiePanelCtrl& ctrl = Open();
        ctrl.Ap = 7, ctrl.ApN = 3, ctrl.Bp = 41, ctrl.BpN = b, ctrl.Cp = 81, ctrl.CpN = c;
        ctrl.Gp = coins;
        return ctrl;
    }
};

}  // namespace

TEST(GiftRoll, ItemAByCapsuleRowAndCoinsByBuildStep) {
    // Both edges of each band of ten are tried, so a boundary shifted by one fails: row 9 still
    // gives item 7, row 10 already gives 17.
    const std::pair<int, int> items[] = {{0, 7},   {9, 7},   {10, 17}, {19, 17},
                                         {20, 25}, {29, 25}, {30, 34}, {39, 34}};
    for (const auto& [a, item] : items) EXPECT_EQ(DiePanelCtrl::ItemA(a), item) << a;
    // The expected values follow half the step rounded down with a floor of 10: 19 / 2 = 9 is
    // lifted to 10, 25 / 2 gives 12 and 168 / 2 gives 84.
    const std::pair<int, int> coins[] = {{0, 10}, {19, 10}, {20, 10}, {25, 12}, {168, 84}};
    for (const auto& [step, gp] : coins) EXPECT_EQ(DiePanelCtrl::GiftCoins(step), gp) << step;
    // The roll treats this end as exclusive, so a range of 5 and 20 yields counts from 5 to 19.
    // Where the upper bound is not above the lower one, the result is the lower bound itself.
    EXPECT_EQ(DiePanelCtrl::CountEnd({.Att = 5, .Hp = 20}), 20);
    EXPECT_EQ(DiePanelCtrl::CountEnd({.Att = 5, .Hp = 5}), 5);
    EXPECT_EQ(DiePanelCtrl::CountEnd({.Att = 7, .Hp = 3}), 7) << "an upside-down range gives Att";
}

TEST_F(GiftPanel, ATapRollsThreeItemsOfOneCapsuleRowAndTheCoinsOfTheStep) {
    Enter(25);
    const ::Level& counts = Tables().level.at(0);
    // The gift is random, so the checks state relations that hold for whichever row comes up, and
    // eight rolls give several rows a chance.
    for (int roll = 0; roll < 8; ++roll) {
        DiePanelCtrl& gift = Open();
        engine->RunSeconds(0.7);  // another clock tick, another seed
        ASSERT_TRUE(Shown(UiManager::_Instance->DiePanel));
        // The second item's id gives the row back: an id of 53 means row 13, so the third item
        // must be 93 and the first one ItemA(13) = 17.
        const int a = gift.Bp - 40;
        ASSERT_TRUE(a >= 0 && a < kCapsuleRows) << gift.Bp;
        EXPECT_EQ(gift.Cp, 80 + a);
        EXPECT_EQ(gift.Ap, DiePanelCtrl::ItemA(a));
        EXPECT_TRUE(gift.ApN >= 1 && gift.ApN <= 3) << gift.ApN;
        // The lower bound can be rolled and the upper one cannot, unlike the first item's count,
        // which runs from 1 to 3 inclusive.
        for (int n : {gift.BpN, gift.CpN}) EXPECT_TRUE(n >= counts.Att && n < counts.Hp) << n;
        EXPECT_EQ(gift.Gp, 12);
        const std::vector<eng::Object*> rows = Rows();
        // Three item rows and then one coin row, in that order; the indexing below relies on both
        // the number and the order.
        ASSERT_EQ(rows.size(), 4u);
        const std::pair<int, int> shown[] = {
            {gift.Ap, gift.ApN}, {gift.Bp, gift.BpN}, {gift.Cp, gift.CpN}};
        for (size_t i = 0; i < 3; ++i) {
            const ::Prop& item = Tables().prop.at(size_t(shown[i].first));
            EXPECT_EQ(Label(rows[i], "Text"), Tools::StrAt(item.NameTX));
            EXPECT_EQ(rows[i]->FindComponent<eng::Image>("Icon")->sprite,
                      Tools::ToIcon(item.IconId));
            EXPECT_EQ(Label(rows[i], "Num"), std::to_string(shown[i].second));
        }
        EXPECT_EQ(Label(rows[3], "Text"), Tools::StrAt(DiePanelCtrl::kCoinText));
        EXPECT_EQ(Label(rows[3], "Num"), "12");
    }
}

TEST_F(GiftPanel, TakingAddsWhatFitsPaysTheCoinsSavesAndSendsTheAnimalAway) {
    ::Archive& r = Enter(168);
    // With a capacity of 500 there is room for one more, so of the three offered one is added and
    // two are reported as left behind.
    HeldRef(7) = 499;  // one below the capacity
    const int b = Held(41);
    DiePanelCtrl& gift = SetGift(6, 0, DiePanelCtrl::GiftCoins(168));
    // Earlier notices are dropped so that the checks below see just what this tap raises.
    eng::Notice::Clear();
    View().Btn->Click();

    EXPECT_EQ(Held(7), 500) << "one of three fits";
    EXPECT_TRUE(eng::Notice::Has("popup", Tools::StrHin(Tables().prop[7].NameTX) + " + 1"));
    EXPECT_TRUE(eng::Notice::Has("toast", "2" + Tools::StrHin(Tables().prop[7].NameTX)))
        << "the rest is told as left behind";
    EXPECT_EQ(Held(41), b + 6);
    EXPECT_FALSE(eng::Notice::Has("popup", Tools::StrHin(Tables().prop[81].NameTX)))
        << "a count of 0 is skipped";
    EXPECT_EQ(r.Bo, 1000 + 84);
    EXPECT_EQ(UiManager::_Instance->MainPanelManager->MainPanelview->Bo->text, "1084");
    // Saved at once.
    const ::Data saved = FileAccounts().at(0).AcctonData.at(0);
    EXPECT_EQ(saved.AcctonArchive.at(0).Bo, 1084);
    EXPECT_EQ(saved.AcctonProp.at(41).Quantity, b + 6);
    // Closed and cleared; the animal walks back.
    EXPECT_FALSE(Shown(UiManager::_Instance->DiePanel));
    // Closing hides the panel and leaves the controller alive, so the reference is still usable.
    // The cleared fields are what keep a second take from paying the same gift again.
    EXPECT_EQ(gift.Ap, -1);
    EXPECT_EQ(gift.Gp, 0);
    EXPECT_EQ(Animal()->GetComponent<PetMove>()->mo, PetMove::kLeaving);
    engine->RunFrames(1);
    EXPECT_TRUE(Rows().empty());

    // Taking again with nothing on show pays nothing and still saves.
    UiManager::_Instance->InitDiePanel();
    View().Btn->Click();
    EXPECT_EQ(r.Bo, 1084);
    EXPECT_FALSE(Shown(UiManager::_Instance->DiePanel));
}

TEST_F(GiftPanel, ALevelRowWithoutARangeGivesNoItemsBOrC) {
    Enter();
    // The range is emptied before Open, because the counts are rolled when the gift is refreshed.
    Tables().level.at(0).Att = Tables().level.at(0).Hp = 0;
    DiePanelCtrl& gift = Open();
    EXPECT_EQ(gift.BpN, 0);
    EXPECT_EQ(gift.CpN, 0);
    const std::vector<eng::Object*> rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Label(rows[1], "Num"), "0");
    EXPECT_EQ(Label(rows[2], "Num"), "0");
    // The ids are copied before the click, since taking the gift clears the controller's fields.
    const int bItem = gift.Bp, cItem = gift.Cp;
    const int b = Held(bItem), c = Held(cItem);
    eng::Notice::Clear();
    View().Btn->Click();
    EXPECT_EQ(Held(bItem), b);
    EXPECT_EQ(Held(cItem), c);
    int popups = 0;
    // The comparison adds 1 for each pop-up line. Item A has its own count of at least 1, so
    // exactly one line is expected while both zero counts stay silent.
    for (const eng::NoticeLine& line : eng::Notice::All()) popups += line.kind == "popup";
    EXPECT_EQ(popups, 1) << "only item A is given";
}

TEST_F(GiftPanel, AClosedVideoPaysTenTimesAndNoVideoKeepsTheGiftOnShow) {
    ::Archive& r = Enter(25);
    const int held = Held(41);
    // Ten times this gift is 60 of item 41 and 120 coins, the sums checked after the video.
    SetGift(6, 2, 12);
    Ads().SetLoadsVideos(false);
    View().GBtn->Click();
    EXPECT_TRUE(Shown(UiManager::_Instance->DiePanel)) << "no video: the gift stays";
    Ads().SetLoadsVideos(true);
    Ads().RequestVideo();  // the client has one by the next tap
    View().GBtn->Click();
    // The tap records which reward is pending, and nothing is paid until the video closes and the
    // dispatch reads this kind.
    EXPECT_EQ(UiManager::_Instance->dreamType, AdRewardKind::Gift);
    EXPECT_TRUE(Shown(UiManager::_Instance->DiePanel)) << "open until the reward closes it";
    CloseVideo();
    EXPECT_EQ(Held(41), held + 60);
    EXPECT_EQ(r.Bo, 1000 + 120);
    EXPECT_FALSE(Shown(UiManager::_Instance->DiePanel));
    // The pending kind and the id are both reset after the payment, so a later dispatch has no
    // gift left to pay.
    EXPECT_EQ(UiManager::_Instance->dreamType, AdRewardKind::None);
    EXPECT_TRUE(UiManager::_Instance->OdID.empty());
    EXPECT_EQ(FileAccounts().at(0).AcctonData.at(0).AcctonArchive.at(0).Bo, 1120);
}

TEST_F(GiftPanel, AGiftVideoPendingWithoutAPopUpPaysNothing) {
    ::Archive& r = Enter();
    // The pending kind is set by hand while the pop-up has never been opened, so the dispatch
    // finds no gift to multiply.
    UiManager::_Instance->dreamType = AdRewardKind::Gift;
    Tools::AdRewardDispatch();
    EXPECT_EQ(r.Bo, 1000);
    // The kind is cleared even though nothing was paid; otherwise it would stay pending for a
    // later dispatch.
    EXPECT_EQ(UiManager::_Instance->dreamType, AdRewardKind::None);
    EXPECT_TRUE(eng::Log::Contains("kind 3 pending but the scene has no gift pop-up"));
}

TEST_F(GiftPanel, TheDiaryButtonsVideoRaisesTheMaximumByTenAndFillsTheEnergy) {
    ::Archive& r = Enter();
    MainPanelView& hud = *UiManager::_Instance->MainPanelManager->MainPanelview;
    hud.DABtn->Click();
    ASSERT_TRUE(Shown(UiManager::_Instance->DiaryPanel));
    DiaryPanelView& diary = *UiManager::_Instance->DiaryPanelManager->DiaryPanelview;
    diary.BackBtn->Click();
    EXPECT_FALSE(Shown(UiManager::_Instance->DiaryPanel));

    // The button opens the panel again after Back, and the same view reference still serves,
    // because closing only hides it.
    hud.DABtn->Click();
    diary.Ad->Click();
    EXPECT_FALSE(Shown(UiManager::_Instance->DiaryPanel));
    EXPECT_EQ(UiManager::_Instance->dreamType, AdRewardKind::MaxEnergy);
    EXPECT_EQ(r.MaxPlayerPower, 100) << "paid when the video closes";
    CloseVideo();
    // The maximum goes from 100 to 110 first and the energy is then filled to the new value: from
    // 40 to 110, not to 100.
    EXPECT_EQ(r.MaxPlayerPower, 110);
    EXPECT_EQ(r.PlayerPower, 110);
    EXPECT_EQ(hud.EpMax->text, "110");
}
