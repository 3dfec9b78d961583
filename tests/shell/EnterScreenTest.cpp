// The enter screen on the real start-up scene, over a save file written before the game starts.
#include <fstream>

#include "common/GameFixture.h"
#include "platform/services/AnalyticsRecorder.h"
#include "shell/UpdatePanel/UpdatePanelCtrl.h"
#include "shell/UpdatePanel/UpdatePanelManager.h"

namespace {

// Tests call WriteSaveFile() first, load the scene by hand and then call PressEnter(), because the
// accounts are read while the scene starts. A file written later would not be seen.
class EnterScreen : public GameFixture {
protected:
    void WriteSaveFile(const std::vector<AcctonModel>& accounts) {
        std::filesystem::create_directories(dir);
        auto text = AccountFile::ToText(accounts);
        ASSERT_TRUE(text);
        std::ofstream(dir / "Accout.txt") << *text;
    }
    // Opens the panel and calls the button's handler directly. The pointers are asserted first,
    // since the panel's controller is dereferenced right after.
    void PressEnter() {
        UiManager& hub = *UiManager::_Instance;
        hub.InitUpdatePanel();
        ASSERT_TRUE(hub.UpdatePanelManager && hub.UpdatePanelManager->UpdatePanelctrl);
        hub.UpdatePanelManager->UpdatePanelctrl->EnterBtn();
    }
    // The ids in the order they were recorded. Count() could not show that mission "0" comes
    // before "1".
    static std::vector<std::string> Missions() {
        std::vector<std::string> ids;
        for (const auto& e : eng::AnalyticsRecorder::Shared().events())
            if (e.event == "missionBegin") ids.push_back(e.id);
        return ids;
    }
};

}  // namespace

TEST_F(EnterScreen, ASaveFileWithoutTheLocalAccountGetsItWithANewGameInTovek) {
    AcctonModel other("someone", "secret");
    other.AcctonData.push_back(::Data(1, 1, "Kept", 2));
    WriteSaveFile({other});
    eng::AnalyticsRecorder::Shared().Clear();
    ASSERT_TRUE(engine->scenes().LoadScene("Initiate"));
    engine->RunFrames(1);
    // Loading takes the file as it is: one account, although a start without a file has the local
    // one at once. The missing account is added when the player presses enter.
    ASSERT_EQ(Tables().acc.size(), 1u) << "the file's accounts, the local one not among them";

    PressEnter();
    EXPECT_EQ(Missions(), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(eng::AnalyticsRecorder::Shared().Count("accountName", "Na1"), 1);
    EXPECT_TRUE(engine->scenes().loading()) << "the new game's scene is on its way";

    auto accounts = FileAccounts();
    // The local account is appended, so those already in the file keep their positions and their
    // slots.
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[0].Account, "someone");
    EXPECT_EQ(accounts[0].AcctonData.at(0).DaName, "Kept");
    const AcctonModel& local = accounts[1];
    EXPECT_EQ(local.Account, UiManager::_Instance->b);
    // Stored as plain text equal to the name. The login panel accepts hashes, so this account is
    // entered from here and not by typing its name.
    EXPECT_EQ(local.Passwode, UiManager::_Instance->b);
    // An Id and not an index: the slot with Id 1 is at position 0.
    EXPECT_EQ(local.AcctonDataId, 1);
    ASSERT_EQ(local.AcctonData.size(), 1u);
    const ::Data& slot = local.AcctonData[0];
    EXPECT_EQ(slot.DaName, "Tovek");
    EXPECT_EQ(slot.Type, 1);
    EXPECT_EQ(slot.Face, 1);
    ASSERT_EQ(slot.AcctonArchive.size(), 1u);
    EXPECT_EQ(slot.AcctonArchive[0].PlayerName, "Tovek");
    EXPECT_EQ(slot.AcctonArchive[0].PlayerSence, "Main");
    // The completion list needs one entry per row of the mapreb table, the same rule as for games
    // begun in the slot panel.
    EXPECT_EQ(slot.completed.size(), Tables().mapreb.size());
    // The inn's rooms and the family can be used: one record each, as the slot panel's games.
    EXPECT_EQ(slot.shopinn.size(), Tables().inn.size());
    ASSERT_EQ(slot.myfamily.size(), Tables().family.size());
    EXPECT_EQ(slot.myfamily.front().Id, Tables().family.front().Id);
}
