// The save-slot panel on the real start-up scene: the rows it shows, the choice, and the two
// ways a slot starts (a new game, the upgrade of a used slot), judged by the file.
#include "common/GameFixture.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ArchivePanel/ArchivePanelCtrl.h"
#include "shell/ArchivePanel/ArchivePanelManager.h"
#include "shell/Rows.h"
#include "shell/SlotBuilder.h"

namespace {

// Puts an account in play straight from the file, without a login, then clicks the real row
// buttons and calls StarGame(). Results are read back from disk through FileAccounts(), so a
// change made in memory but not saved fails the test. Slots are addressed by Id in Row() and
// Choose(), but by position in AcctonData.
class SlotPanel : public GameFixture {
protected:
    // Starts over a file holding `account`, puts it in play and opens the slot panel on it.
    void Start(const AcctonModel& account) {
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(AccountFile::WriteText(dir, AccountFile::kFileName,
                                           *AccountFile::ToText(std::vector{account})));
        // The recorder is shared by the whole process, so events of an earlier test would spoil
        // the exact counts checked later.
        eng::AnalyticsRecorder::Shared().Clear();
        ASSERT_TRUE(engine->scenes().LoadScene("Initiate"));
        engine->RunFrames(1);
        // Position 0 is the one account of the file. It has to be in play before the panel is
        // opened and refreshed, as the rows are made from its slots.
        Tables().Curret.Choose(0);
        UiManager& hub = *UiManager::_Instance;
        hub.InitArchivePanel();
        ASSERT_TRUE(hub.ArchivePanelManager);
        ctrl().Refresh();
        engine->RunFrames(1);  // the rows of an earlier list go at the end of the frame
    }
    ArchivePanelCtrl& ctrl() {
        return *UiManager::_Instance->ArchivePanelManager->ArchivePanelctrl;
    }
    eng::Object& panel() { return *UiManager::_Instance->ArchivePanel; }
    // Finds a row by its object name, which carries the slot's Id; null when no slot has that Id,
    // which Choose() checks before it clicks.
    eng::Object* Row(int id) {
        return panel().Find("Bg/Scroll View/Viewport/Content/Slot" + std::to_string(id));
    }
    void Choose(int id) {
        ASSERT_TRUE(Row(id));
        Row(id)->GetComponent<eng::Button>()->Click();
        // Lets the click settle. Rows that are replaced leave at the end of a frame, and until
        // then a child count would include them.
        engine->RunFrames(1);
    }
    std::string Toast() {
        eng::Object* toast = engine->scene().Find("Canvas/Ts");
        return toast && toast->activeInHierarchy()
                   ? toast->FindComponent<eng::Text>("Bg/Text")->text
                   : std::string{};
    }
    // The empty slots have names of their own on purpose: the rows must show "Empty slot" in their
    // place, and a new game must still take the hidden name for its player.
    static AcctonModel ThreeSlots() {
        AcctonModel account("5550100", "x");
        account.AcctonData.emplace_back(1, 0, "Empty one", 1);
        account.AcctonData.emplace_back(2, 1, "Harbour home", 1);
        account.AcctonData.emplace_back(3, 0, "Empty three", 1);
        return account;
    }
    // A used slot as an older game left it: a record, a short book and a pet pack of 7.
    AcctonModel UsedSlot() {
        AcctonModel account("5550100", "x");
        ::Data slot(2, 1, "Harbour home", 1);
        ::Archive record;
        record.LV = 1;
        record.Petgrid = 5;
        // Has to lie above the Ep of level 1, or the cap applied by the upgrade would not show.
        record.PlayerPower = 100000;
        slot.AcctonArchive.push_back(record);
        // Seven stacks against a Petgrid of 5 show that the upgrade does not trim the list to that
        // number, and the same Number 9 on each makes any renumbering visible.
        for (int i = 0; i < 7; ++i)
            slot.petGrid.push_back(::PetGrid{.Id = 3, .Quantity = 1, .Number = 9});
        // The slot has Id 2 but sits at position 0, so a lookup that takes the Id for an index
        // would miss it.
        account.AcctonData.push_back(slot);
        return account;
    }
};

}  // namespace

TEST_F(SlotPanel, RowsShowTheSlotNameOnlyForUsedSlotsAndMarkTheChosenOneAlone) {
    Start(ThreeSlots());
    auto label = [&](int id) { return Row(id)->FindComponent<eng::Text>("Text")->text; };
    EXPECT_EQ(label(1), "Empty slot");
    EXPECT_EQ(label(2), "Harbour home");
    EXPECT_EQ(label(3), "Empty slot");

    // Choosing twice tests that the first mark is taken back: row 3 has to be white again once row
    // 2 is red.
    Choose(3);
    Choose(2);
    // The choice is kept as two values, the slot's Type, which tells a new game from an upgrade,
    // and its Id.
    EXPECT_EQ(ctrl().type, 1);
    EXPECT_EQ(ctrl().str, 2);
    const glm::vec4 red{1, 0, 0, 1}, white{1, 1, 1, 1};
    auto mark = [&](int id) { return Row(id)->FindComponent<eng::Image>("Image")->color; };
    EXPECT_EQ(mark(1), white);
    EXPECT_EQ(mark(2), red);
    EXPECT_EQ(mark(3), white);
    EXPECT_EQ(panel().Find("Bg/Scroll View/Viewport/Content")->children().size(), 3u);
}

TEST_F(SlotPanel, StartingWithoutAChoiceOrWithAVanishedSlotSaysSoAndKeepsThePanel) {
    Start(ThreeSlots());
    ctrl().StarGame();
    EXPECT_EQ(Toast(), "Choose a slot first");
    EXPECT_TRUE(panel().activeSelf());

    Choose(1);
    // Removes the chosen slot behind the panel's back. The choice still says Id 1, so StarGame()
    // has to look the slot up again and cannot rely on what the click found.
    Tables().Curret->AcctonData.erase(Tables().Curret->AcctonData.begin());
    ctrl().StarGame();
    EXPECT_EQ(Toast(), "Choose a slot first");
    EXPECT_TRUE(panel().activeSelf()) << "the player can choose another";
    EXPECT_FALSE(engine->scenes().loading());
}

TEST_F(SlotPanel, ANewGameFillsEveryTableListAndStartsTheHome) {
    Start(ThreeSlots());
    Choose(3);
    ctrl().StarGame();
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_TRUE(engine->scenes().loading());

    const auto accounts = FileAccounts();
    ASSERT_EQ(accounts.size(), 1u);
    // The Id of the slot in play is saved, 3, while the slot itself is at position 2.
    EXPECT_EQ(accounts[0].AcctonDataId, 3);
    const ::Data& slot = accounts[0].AcctonData.at(2);
    EXPECT_EQ(slot.Type, 1);
    const DataManager& t = Tables();
    struct Count {
        const char* list;
        size_t got, want;
    };
    // Each list of the new slot must have one entry per row of its table, because the game looks
    // entries up for any row. The name in each line tells which list is short, and EXPECT lets the
    // others be checked in the same run.
    for (const Count& c : std::vector<Count>{
             {"pack", slot.AcctonProp.size(), t.prop.size()},
             {"tools", slot.AcctonTool.size(), t.tool.size()},
             {"book", slot.AcctonBook.size(), t.product.size()},
             {"inn", slot.shopinn.size(), t.inn.size()},
             {"family", slot.myfamily.size(), t.family.size()},
             {"completion", slot.completed.size(), t.mapreb.size()},
             {"tracks", slot.mytrack.size(), t.makegroup.size()},
         })
        EXPECT_EQ(c.got, c.want) << c.list;
    ASSERT_EQ(slot.AcctonArchive.size(), 1u);
    const ::Archive& record = slot.AcctonArchive[0];
    EXPECT_EQ(record.PlayerName, "Empty three");
    // The energy limit comes from the Level row whose Lv is 1, found by value and not by position.
    const ::Level* level = Rows::FindBy(t.level, &::Level::Lv, 1);
    ASSERT_TRUE(level);
    EXPECT_EQ(record.MaxPlayerPower, level->Ep);
    ASSERT_FALSE(slot.AcctonBook.empty());
    EXPECT_EQ(slot.AcctonBook[0].lv, 1);
    // The id is "Na" followed by the slot's Id, so Id 3 gives "Na3".
    EXPECT_EQ(eng::AnalyticsRecorder::Shared().Count("accountName", "Na3"), 1);
    EXPECT_EQ(eng::AnalyticsRecorder::Shared().Count("missionBegin", "1"), 1);
}

TEST_F(SlotPanel, AnUpgradeKeepsEveryPetStackRenumbersThemAndCapsTheEnergy) {
    Start(UsedSlot());
    Choose(2);
    ctrl().StarGame();
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_TRUE(engine->scenes().loading());

    const auto accounts = FileAccounts();
    const ::Data& slot = accounts.at(0).AcctonData.at(0);
    ASSERT_EQ(slot.petGrid.size(), 7u) << "no stack is thrown away";
    // The nines become 1 to 7 in list order: k = 0 gives 1 and k = 6 gives 7.
    for (int k = 0; k < 7; ++k) EXPECT_EQ(slot.petGrid[k].Number, k + 1);
    const ::Archive& record = slot.AcctonArchive.at(0);
    const ::Level* level = Rows::FindBy(Tables().level, &::Level::Lv, 1);
    ASSERT_TRUE(level);
    EXPECT_EQ(record.MaxPlayerPower, level->Ep);
    // The 100000 of the old record is cut to the limit of its level, which the upgrade also writes
    // into MaxPlayerPower.
    EXPECT_EQ(record.PlayerPower, level->Ep);
    // Both builders' lists are brought up to the tables.
    EXPECT_EQ(slot.AcctonProp.size(), Tables().prop.size());
    EXPECT_EQ(slot.AcctonBook.size(), Tables().product.size());
    EXPECT_EQ(slot.myfamily.size(), Tables().family.size());
    EXPECT_EQ(eng::AnalyticsRecorder::Shared().Count("accountName", "Na2"), 1);
}

TEST_F(SlotPanel, AUsedSlotThatLostItsRecordGetsAFreshOneAndLoads) {
    AcctonModel account = UsedSlot();
    // The slot keeps Type 1, so StarGame() still takes it for a used one and meets an empty record
    // list. It has to add a record before it reads the level or the scene to load from it.
    account.AcctonData[0].AcctonArchive.clear();
    Start(account);
    Choose(2);
    ctrl().StarGame();
    EXPECT_TRUE(engine->scenes().loading());
    const auto accounts = FileAccounts();
    const ::Data& slot = accounts.at(0).AcctonData.at(0);
    ASSERT_EQ(slot.AcctonArchive.size(), 1u);
    EXPECT_EQ(slot.AcctonArchive[0].PlayerSence, "Main");
}
