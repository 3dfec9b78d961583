// The pack panel over the real templates and a small item world: the page draw and its page
// buttons, the capacity reward and its cap, the tidy, and an item selected from its row and
// used.
#include <functional>

#include "ItemFixture.h"
#include "items/PackPanel/PackPanelCtrl.h"
#include "items/PackPanel/PackPanelItem.h"
#include "items/PackPanel/PackPanelManager.h"
#include "items/PackPanel/PackPanelView.h"
#include "platform/ui/Text.h"
#include "shell/PropShowPanel/PropShowPanelManager.h"

namespace {

class PackPanel : public ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        // The fixture's texts end at 520 and are indexed by id, so the list has to grow before
        // 1048 is written.
        tables.language.resize(1049);
        tables.language[39].StrShow = "Grown";
        tables.language[1048].StrShow = "At the cap";
        tables.icon = {::Icon{0, "", 0}};
    }

    PackPanelCtrl& Open() {
        hub.InitPackPanel();
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        EXPECT_TRUE(hub.PackPanelManager);
        return *hub.PackPanelManager->PackPanelctrl;
    }
    PackPanelView& View() { return *hub.PackPanelManager->PackPanelview; }

    // A pack of `records` records, each item i held `count(i)` times, with as many items.
    void PackOf(int records, const std::function<int(int)>& count) {
        // Both lists are rebuilt together with position equal to id, as in the fixture's own pack.
        tables.prop.clear();
        Slot().AcctonProp.clear();
        for (int i = 0; i < records; ++i) {
            tables.prop.push_back(Item(i, 0, 1));
            Slot().AcctonProp.push_back({i, count(i), 0});
        }
    }

    // The pack positions of the rows drawn, in order.
    std::vector<int> Rows() {
        // Hidden children are skipped. Num is the position in the whole pack, counted from 0, not
        // the place on the page: the second row of page 3 can read 43.
        std::vector<int> shown;
        for (const auto& child : View().Content->children())
            if (child->activeSelf()) shown.push_back(child->GetComponent<PackPanelItem>()->Num);
        return shown;
    }
    bool TipsShown() { return View().Tips->object()->activeSelf(); }
    std::string Capacity() { return View().MaxN->text; }
};

std::vector<int> Span(int from, int to) {
    std::vector<int> v;
    for (int i = from; i < to; ++i) v.push_back(i);
    return v;
}

TEST_F(PackPanel, PagesDrawTheHeldRecordsOfTheirTwenty) {
    struct Case {
        const char* what;
        int records;
        std::function<int(int)> count;
        std::function<void(PackPanelCtrl&)> act;
        int page;
        std::vector<int> rows;
        bool tips;
    };
    const auto all = [](int) { return 1; };
    // Page p starts at record 20 * (p - 1), so page 4 starts at 60. With 45 records that is past
    // the end: Number becomes 4, but the rows of page 3 stay drawn. With exactly 60 it equals the
    // end, and the page is drawn empty with the tip. Records with a count of 0 still take up
    // places, so page 3 with each odd record held shows only 41 and 43.
    const std::vector<Case> cases{
        {"a page past six draws page 1", 45, all,
         [](PackPanelCtrl& c) {
             c.Number = 7;
             c.RefreshTwo();
         },
         1, Span(0, 20), false},
        {"page 3 of 45 shows the held of 40..44",
         45,
         [](int i) { return i % 2; },
         [](PackPanelCtrl& c) { c.Pgc(); },
         3,
         {41, 43},
         false},
        {"page 4 of 45 lies beyond: page 3 stays", 45, all,
         [](PackPanelCtrl& c) {
             c.Pgc();
             c.Pgd();
         },
         4, Span(40, 45), false},
        {"page 4 of exactly 60 is empty", 60, all, [](PackPanelCtrl& c) { c.Pgd(); }, 4, {}, true},
        {"twenty empty records show the tip",
         40,
         [](int i) { return i < 20 ? 1 : 0; },
         [](PackPanelCtrl& c) { c.Pgb(); },
         2,
         {},
         true},
        {"the current page's button does nothing", 45, all,
         [](PackPanelCtrl& c) {
             c.Pgb();
             c.Xuan = 5;
             c.Pgb();
         },
         2, Span(20, 40), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PackOf(k.records, k.count);
        PackPanelCtrl& pack = Open();
        // Each case starts from page 1 drawn, whatever page the panel opened on.
        pack.Number = 1;
        pack.RefreshTwo();
        // Set after that first draw. In the first case the capacity was still 500 then, so 640 on
        // the panel can only come from the redraw in act. The record keeps 640 for the later
        // cases.
        Record().GridNumber = 640;
        k.act(pack);
        EXPECT_EQ(pack.Number, k.page);
        EXPECT_EQ(Rows(), k.rows);
        EXPECT_EQ(TipsShown(), k.tips);
        EXPECT_EQ(Capacity(), "640");
        pack.Back();
    }
}

TEST_F(PackPanel, ARowShowsItsCountIconAndName) {
    Count(kBread) = 4;
    PackPanelCtrl& pack = Open();
    pack.RefreshTwo();
    // Stops the test if the row is missing, before child(0) is taken.
    ASSERT_EQ(Rows(), std::vector<int>{kBread});
    eng::Object& row = *View().Content->child(0);
    EXPECT_EQ(row.FindComponent<eng::Text>("Quantity")->text, "4");
    EXPECT_EQ(row.FindComponent<eng::Text>("Name")->text, "Bread");
    EXPECT_FALSE(row.Find("Image")->activeSelf());
}

TEST_F(PackPanel, TheCapacityVideoAddsFiftyUpToItsCap) {
    struct Case {
        int before, after;
        bool toast, dialogOpen;
    };
    // The gain is cut at the cap: 49960 + 50 would be 50010 and becomes 50000. Already at the cap,
    // nothing is added, no toast comes and PetPack is open afterwards.
    for (const Case& k : std::vector<Case>{
             {500, 550, true, false}, {49960, 50000, true, false}, {50000, 50000, false, true}}) {
        SCOPED_TRACE(k.before);
        eng::Notice::Clear();
        Record().GridNumber = k.before;
        PackPanelCtrl& pack = Open();
        pack.Pgm();
        pack.Kf();
        EXPECT_EQ(Record().GridNumber, k.after);
        EXPECT_EQ(Toasts(),
                  k.toast ? std::vector<std::string>{"Grown"} : std::vector<std::string>{});
        EXPECT_EQ(View().PetPack->activeSelf(), k.dialogOpen);
    }
}

TEST_F(PackPanel, AtTheCapTheOfferOnlySaysSo) {
    Record().GridNumber = 50000;
    PackPanelCtrl& pack = Open();
    pack.Adkf();
    EXPECT_EQ(Toasts(), std::vector<std::string>{"At the cap"});
    // Kind and id stay unset: at the cap the offer prepares no reward.
    EXPECT_EQ(hub.dreamType, AdRewardKind::None);
    EXPECT_TRUE(hub.OdID.empty());
}

// A later stack is poured into an earlier one of the same item up to 100: 70 + 50 becomes 100 and
// 20, while 30 + 50 becomes 80 and an empty record that stays. Item 9 has no row, so its 3 and 4
// are not merged. Records keep their places and the reordering happens in Num alone, where ids 2,
// 3, 1 end up with 3, 1, 2.
TEST_F(PackPanel, TidyRenumbersAndReordersWithoutRemovingARecord) {
    struct Case {
        const char* what;
        std::vector<::AcctonProp> before;
        std::vector<::AcctonProp> after;
    };
    // Items 0..5 of the fixture hold 10 each; a MaxPile of 90 makes 100.
    const std::vector<Case> cases{
        {"ids 2, 3, 1", {{2, 1, 0}, {3, 1, 0}, {1, 1, 0}}, {{2, 1, 3}, {3, 1, 1}, {1, 1, 2}}},
        {"70 and 50 of one item", {{1, 70, 0}, {1, 50, 0}}, {{1, 100, 1}, {1, 20, 2}}},
        {"30 and 50 of one item", {{1, 30, 0}, {1, 50, 0}}, {{1, 80, 1}, {1, 0, 2}}},
        {"an item without a row", {{9, 3, 0}, {9, 4, 0}}, {{9, 3, 1}, {9, 4, 2}}},
        {"the pack as kept", {{0, 4, 0}, {1, 0, 0}, {2, 9, 0}}, {{0, 4, 1}, {1, 0, 2}, {2, 9, 3}}},
    };
    Record().MaxPile = 90;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Slot().AcctonProp = k.before;
        Open().Tidy();
        // Compared by position, since in these packs the position need not be the id and Count
        // could read the wrong record.
        const auto& got = Slot().AcctonProp;
        ASSERT_EQ(got.size(), k.after.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].Id, k.after[i].Id) << i;
            EXPECT_EQ(got[i].Quantity, k.after[i].Quantity) << i;
            EXPECT_EQ(got[i].Num, k.after[i].Num) << i;
        }
    }
}

TEST_F(PackPanel, ARowTapSelectsAndUseTakesOneKeepingTheSelection) {
    Count(kBread) = 2;
    PackPanelCtrl& pack = Open();
    pack.RefreshTwo();
    // Looked up anew at each call, so the checks read the rows as the last redraw left them.
    auto row = [&] { return View().Content->child(View().Content->childCount() - 1); };
    row()->GetComponent<PackPanelItem>()->OnChick();
    EXPECT_EQ(pack.Type, 1);
    // Xuan is the pack position plus 1, which leaves 0 free to mean no selection.
    EXPECT_EQ(pack.Xuan, kBread + 1);
    EXPECT_TRUE(row()->Find("Image")->activeSelf());
    ASSERT_TRUE(hub.PropShowPanel);
    EXPECT_TRUE(hub.PropShowPanel->activeSelf());

    pack.Use();
    EXPECT_EQ(Count(kBread), 1);
    EXPECT_EQ(pack.Xuan, kBread + 1);
    EXPECT_TRUE(row()->Find("Image")->activeSelf());
    EXPECT_TRUE(hub.PropShowPanel->activeSelf());

    pack.Use();  // the last one: the row goes, and the selection and the info with it
    EXPECT_EQ(Count(kBread), 0);
    EXPECT_EQ(pack.Xuan, 0);
    EXPECT_EQ(pack.Type, 0);
    EXPECT_FALSE(hub.PropShowPanel->activeSelf());
    EXPECT_EQ(Rows(), std::vector<int>{});
    EXPECT_TRUE(TipsShown());

    // A second tap on a selected row drops the selection.
    Count(kWood) = 3;
    // The count was written straight into the record, so the panel has to redraw before there is a
    // wood row to tap.
    pack.RefreshTwo();
    row()->GetComponent<PackPanelItem>()->OnChick();
    row()->GetComponent<PackPanelItem>()->OnChick();
    EXPECT_EQ(pack.Xuan, 0);
    EXPECT_FALSE(row()->Find("Image")->activeSelf());
    EXPECT_FALSE(hub.PropShowPanel->activeSelf());
}

}  // namespace
