// The settings panel, the profile and the rename panel on the real "Main" scene, opened from the
// HUD as a player opens them.
#include <gtest/gtest.h>

#include "home/AccoutDesPanel/AccoutDesPanelCtrl.h"
#include "home/AccoutDesPanel/AccoutDesPanelManager.h"
#include "home/AccoutDesPanel/AccoutDesPanelView.h"
#include "home/MainPanel/MainPanelManager.h"
#include "home/MainPanel/MainPanelView.h"
#include "home/RenamePanel/RenamePanelCtrl.h"
#include "home/RenamePanel/RenamePanelManager.h"
#include "home/RenamePanel/RenamePanelView.h"
#include "home/SetPanel/SetPanelCtrl.h"
#include "home/SetPanel/SetPanelManager.h"
#include "home/SetPanel/SetPanelView.h"
#include "platform/device/Device.h"
#include "platform/sound/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/CameraEffects.h"
#include "shell/ToolsUi.h"
#include "world/WorldFixture.h"

namespace {

// Tests prepare a new game's slot, enter "Main" and press the buttons a player would, then compare
// the record in play, the views and the accounts read back from the file. The hub's panels exist
// for a test only once EnterWith has loaded the scene, so the accessors are used after it. Badge
// and name rules are plain static functions and are tested without this fixture.
class HomePanels : public WorldFixture {
protected:
    // The edit runs on the slot before the scene is entered, so whatever "Main" reads on entry
    // already has the edited values. The returned record is the one in play, and changing it later
    // does not by itself write the file.
    template <class Edit>
    ::Archive& EnterWith(Edit edit) {
        ::Data& slot = StartNewGame();
        edit(slot);
        EnterMain();
        return UiManager::_Instance->playerdata->AcctonArchive[0];
    }
    MainPanelView& Hud() { return *UiManager::_Instance->MainPanelManager->MainPanelview; }
    SetPanelManager& Settings() { return *UiManager::_Instance->SetPanelManager; }
    AccoutDesPanelManager& Profile() { return *UiManager::_Instance->AccoutDesPanelManager; }
    ::Archive& FileRecord() {
        // The file is read anew on each call, which replaces `file_` and leaves references from
        // earlier calls dangling. Read a field at once and do not keep the record.
        return file_ = FileAccounts(), file_.front().AcctonData.at(0).AcctonArchive.at(0);
    }
    // A member rather than a local, so that the reference FileRecord returns outlives the call.
    std::vector<AcctonModel> file_;
};

}  // namespace

TEST_F(HomePanels, TheEffectsSwitchTurnsFourEffectsAndItsTextOnAndOff) {
    ::Archive& r = EnterWith([](::Data& s) { s.AcctonArchive[0].Eff = 1; });
    Hud().SetBtn->Click();
    SetPanelView& view = *Settings().SetPanelview;
    ASSERT_TRUE(view.EffBtn && view.EffText && view.MusicSlider && view.SoundSlider && view.Quit);
    EXPECT_EQ(view.EffText->text, Tools::StrAt(SetPanelCtrl::kEffectsOnText));
    view.EffBtn->Click();
    // Held by reference, so the checks after the second press see the new state without fetching
    // it again.
    const CameraEffects& fx = CameraEffects::Main();
    EXPECT_EQ(r.Eff, 0);
    EXPECT_FALSE(fx.bloom || fx.colorCorrectionCurves || fx.ambientObscurance || fx.globalFog);
    // The switch leaves these two alone, and they stay on while the other four are off.
    EXPECT_TRUE(fx.vignette && fx.edgeDetection);
    EXPECT_EQ(view.EffText->text, Tools::StrAt(SetPanelCtrl::kEffectsOffText));
    view.EffBtn->Click();
    EXPECT_EQ(r.Eff, 1);
    EXPECT_TRUE(fx.bloom && fx.colorCorrectionCurves && fx.ambientObscurance && fx.globalFog);
    EXPECT_EQ(view.EffText->text, Tools::StrAt(SetPanelCtrl::kEffectsOnText));
}

// The setting is not a plain zero or non-zero flag: a 2 shows the off text, and a press takes it
// to 1, not to 0.
TEST_F(HomePanels, AStoredTwoReadsAsOffAndItsFirstPressTurnsTheEffectsOn) {
    ::Archive& r = EnterWith([](::Data& s) { s.AcctonArchive[0].Eff = 2; });
    Hud().SetBtn->Click();
    SetPanelView& view = *Settings().SetPanelview;
    EXPECT_EQ(view.EffText->text, Tools::StrAt(SetPanelCtrl::kEffectsOffText));
    view.EffBtn->Click();
    EXPECT_EQ(r.Eff, 1);
}

TEST_F(HomePanels, VolumesAreWrittenAtOnceAndTheMusicSourceFollows) {
    EnterWith([](::Data& s) {
        s.AcctonArchive[0].Music = 0.25f;  // unlike the template's slider: written back at opening
        s.AcctonArchive[0].Sound = 1;
    });
    auto* music = UiManager::_Instance->Canvas->GetComponent<eng::AudioSource>();
    ASSERT_TRUE(music) << "the scene's music plays from the Canvas";
    EXPECT_TRUE(music->isPlaying());
    // The source takes the stored volume on entering the scene, before the settings panel has been
    // opened.
    EXPECT_FLOAT_EQ(music->volume, 0.25f);
    Hud().SetBtn->Click();
    // Opening the panel must leave the player's 0.25 in the file and not the position the
    // template's slider came with.
    EXPECT_FLOAT_EQ(FileRecord().Music, 0.25f);

    SetPanelView& view = *Settings().SetPanelview;
    // The file is read straight after the change with no frame run between, so the write has to
    // happen inside the slider's own change handling.
    view.MusicSlider->SetValue(0.75f);
    EXPECT_FLOAT_EQ(FileRecord().Music, 0.75f);
    EXPECT_FLOAT_EQ(music->volume, 0.75f);
    view.SoundSlider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(FileRecord().Sound, 0.3f);
    // The hub keeps its own copy of the sound volume, which must change together with the saved
    // one.
    EXPECT_FLOAT_EQ(UiManager::_Instance->Sound, 0.3f);
}

TEST_F(HomePanels, QuitSavesTheGameInPlayAndAsksToQuit) {
    ::Archive& r = EnterWith([](::Data&) {});
    // Changed in memory only, so the file can hold 4321 only through a save made after this line.
    r.Bo = 4321;
    Hud().SetBtn->Click();
    Settings().SetPanelview->Quit->Click();
    EXPECT_EQ(FileRecord().Bo, 4321);
    // The headless device records the request instead of ending the process, so the test can go on
    // and check it.
    EXPECT_TRUE(engine->device().QuitRequested());
}

TEST(ProfileBadges, EachCountEarnsItsBadgeAndFromTwoHundredCountsTowardTheTitle) {
    // The quantities sit on both sides of each threshold: 49 and 50, 199 and 200, 499 and 500, 999
    // and 1000, 9999 and 10000. The last badge starts at 49999, not at 50000.
    struct Case {
        int64_t quantity;
        int badge;
    } cases[] = {{0, 0},   {49, 0},   {50, 1},   {199, 1},   {200, 2},   {499, 2},   {500, 3},
                 {999, 3}, {1000, 4}, {9999, 4}, {10000, 5}, {49998, 5}, {49999, 6}, {1 << 30, 6}};
    for (const Case& c : cases) {
        EXPECT_EQ(AccoutDesPanelCtrl::BadgeFor(c.quantity), c.badge) << c.quantity;
        // Badge 2 starts at 200, the same count from which a kind counts toward the title, so the
        // badge number gives the expected answer.
        EXPECT_EQ(AccoutDesPanelCtrl::CountsTowardTitle(c.quantity), c.badge >= 2) << c.quantity;
    }
}

TEST_F(HomePanels, TheProfileShowsABadgePerPackEntryAndTheTitleTheyEarn) {
    size_t entries = 0;
    EnterWith([&](::Data& s) {
        entries = Tables().prop.size();
        s.AcctonProp.clear();
        // One empty entry per product in table order, so an entry's index is also the index of its
        // badge under Xh.
        for (size_t i = 0; i < entries; ++i) s.AcctonProp.push_back({int(i), 0, 0});
        // 200 is the smallest count that still counts toward the title, and 49999 below is the
        // smallest that earns the top badge.
        s.AcctonProp.at(3).Quantity = 200;
        s.AcctonProp.at(4).Quantity = 49999;
    });
    Hud().PlaBtn->Click();
    AccoutDesPanelView& view = *Profile().AccoutDesPanelview;
    ASSERT_TRUE(view.Xh && view.Hao && view.Tj && view.Content && view.Fname);
    EXPECT_EQ(view.Xh->childCount(), entries);
    // The last letter of the name follows the badge number: badge 0 is "a" and badge 6 is "g".
    EXPECT_EQ(view.Xh->children().at(4)->name(), "Xkxg");
    EXPECT_EQ(view.Xh->children().at(0)->name(), "Xkxa");
    // Two kinds count: the first rank above two names the title.
    const ::Letter* rank = nullptr;
    // The comparison is strict, so a rank whose MaxLv is exactly 2 is passed over and the next one
    // names the title.
    for (const ::Letter& l : Tables().letter)
        if (!rank && 2 < l.MaxLv) rank = &l;
    ASSERT_TRUE(rank);
    // MinLe is used as the index of the title's text, not as a lower bound.
    EXPECT_EQ(view.Hao->text, Tools::StrAt(rank->MinLe));
    EXPECT_EQ(view.Tj->text, "[ 2 / " + std::to_string(rank->MaxLv) + " ]");

    // Closing destroys the badges; a reopen draws them anew from the pack.
    Profile().AccoutDesPanelctrl->Back();
    // The frame lets the destroyed badges leave Xh, so the count after reopening covers the new
    // ones only.
    engine->RunFrames(1);
    UiManager::_Instance->playerdata->AcctonProp.resize(120, {0, 500, 0});
    // resize gives its value only to entries it adds, so the ones already there are raised to 500
    // here. All 120 then count, which is past the last rank: the last title shows and the progress
    // text is hidden.
    for (auto& e : UiManager::_Instance->playerdata->AcctonProp) e.Quantity = 500;
    Hud().PlaBtn->Click();
    engine->RunFrames(1);
    EXPECT_EQ(view.Xh->childCount(), 120u);
    EXPECT_EQ(view.Hao->text, Tools::StrAt(AccoutDesPanelCtrl::kLastTitleText));
    EXPECT_FALSE(view.Tj->gameObject()->activeSelf());
}

TEST_F(HomePanels, AFriendRowShowsItsOwnFriendshipLevel) {
    // Friend 2 at level 2 with 30 favour; the same numbers pick the table row and the "30 / " text
    // below.
    EnterWith([](::Data& s) { s.Frienddata = {{2, 2, 30, 0, 0}}; });
    Hud().PlaBtn->Click();
    engine->RunFrames(1);  // the rows take their taps from their first frame
    AccoutDesPanelView& view = *Profile().AccoutDesPanelview;
    ASSERT_GE(view.Content->childCount(), 2u);
    view.Content->children().at(1)->GetComponent<eng::Button>()->Click();  // friend 2
    const ::FriendShip* level = nullptr;
    // The row is matched on friend and level together, since either alone could pick another
    // friend's or another level's limit.
    for (const ::FriendShip& row : Tables().friendship)
        if (row.FriendId == 2 && row.Lv == 2) level = &row;
    ASSERT_TRUE(level);
    EXPECT_EQ(view.Fexp->text, Tools::StrHin(AccoutDesPanelCtrl::kFavourText) + "30 / " +
                                   std::to_string(level->MaxExp));
    EXPECT_EQ(view.Fguan->text,
              Tools::StrHin(AccoutDesPanelCtrl::kLevelText) + Tools::StrHin(level->LvName));
    // The mark follows the tapped row, and the other row must not carry it.
    EXPECT_TRUE(view.Content->children().at(1)->Find("Image")->activeSelf());
    EXPECT_FALSE(view.Content->children().at(0)->Find("Image")->activeSelf());

    // A friend with no favour record shows its name only.
    view.Content->children().at(0)->GetComponent<eng::Button>()->Click();
    EXPECT_FALSE(view.Fname->text.empty());
    EXPECT_EQ(view.Fexp->text, "");
    EXPECT_EQ(view.Fguan->text, "");
}

TEST(RenameName, TypedNamesAreTrimmedAndBoundedAndControlsRefused) {
    // The accepted name of sixteen letters and the refused one of seventeen fix the length limit.
    // Blanks at the ends are trimmed, while a tab inside a name or malformed UTF-8 refuses the
    // whole name.
    struct Case {
        const char* typed;
        const char* name;  // nullptr: refused
    } cases[] = {
        {"Ada", "Ada"},
        {"  Ada Lovelace \t", "Ada Lovelace"},
        {"", nullptr},
        {"   ", nullptr},
        {"a\tb", nullptr},
        {"a\x7f", nullptr},
        {"abcdefghijklmnop", "abcdefghijklmnop"},
        {"abcdefghijklmnopq", nullptr},
        {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},
        {"\xc3", nullptr},          // cut short
        {"\xc0\xaf", nullptr},      // overlong
        {"\xed\xa0\x80", nullptr},  // a surrogate
        {"<b>x</b>", "<b>x</b>"},   // shown as it is typed
    };
    for (const Case& c : cases) {
        auto name = RenamePanelCtrl::PlayerNameFrom(c.typed);
        if (c.name)
            EXPECT_EQ(name.value_or("(refused)"), c.name) << c.typed;
        else
            EXPECT_FALSE(name) << c.typed;
    }
}

TEST_F(HomePanels, RenamingCostsAHundredGoldAndNeedsAName) {
    ::Archive& r = EnterWith([](::Data& s) { s.AcctonArchive[0].Gold = 99; });
    Hud().PlaBtn->Click();
    Profile().AccoutDesPanelctrl->NameRename();
    RenamePanelView& view = *UiManager::_Instance->RenamePanelManager->RenamePanelview;
    ASSERT_TRUE(view.NameInputField && view.Enter && view.Tips);
    EXPECT_EQ(view.NameInputField->text(), "") << "the hint is a placeholder, not a name";
    EXPECT_EQ(view.NameInputField->placeholder, Tools::StrHin(RenamePanelView::kPlaceholderText));

    // Both the name and the gold are wrong at this point, and the message about the name is the
    // one expected.
    view.Enter->Click();  // the untouched field
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrHin(RenamePanelCtrl::kBadNameText)));
    view.NameInputField->SetText("Ada");
    view.Enter->Click();
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrHin(RenamePanelCtrl::kTooLittleGold)));
    EXPECT_EQ(r.Gold, 99);

    // The field still holds "Ada" after the refusal, so only the gold has to change. Exactly 100
    // is enough and leaves 0.
    r.Gold = 100;
    view.Enter->Click();
    EXPECT_EQ(r.Gold, 0);
    EXPECT_EQ(r.PlayerName, "Ada");
    // The name is kept both in the record and in the slot's DaName, and a rename has to change the
    // two together.
    EXPECT_EQ(UiManager::_Instance->playerdata->DaName, "Ada");
    EXPECT_FALSE(UiManager::_Instance->RenamePanel->activeSelf());
}
