// The gift animal and the max-energy video played headless from a saved home past the opening
// cutscene, as a player would: the diary button's video, the animal's visit after two minutes,
// its run after the view, the tap that opens its gift, taking it once (saved at once) and, on the
// next visit three minutes after it left, ten times for a video.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/PlayedGame.h"
#include "home/DiePanel/DiePanelCtrl.h"
#include "home/DiePanel/DiePanelManager.h"
#include "home/DiePanel/DiePanelView.h"
#include "platform/ui/Text.h"
#include "play/SavedGameFiles.h"
#include "player/PetMove.h"
#include "player/TipPet.h"
#include "shell/UiManager.h"
#include "shell/save/AccountFile.h"

namespace fs = std::filesystem;

namespace {

const std::string kData = HOMESTEAD_TEST_DATA;
const std::string kPlays = HOMESTEAD_ASSETS_DIR "/play/";

// Guests go on paying in the frames a tap takes, and where their payments fall depends on how
// long the video stand-in stays open, so a guest's coins may land between the reading before the
// tap and the save. The file then holds the gift on top of the reading, and at most what the
// balance had grown to once the tap was done.
void ExpectPaidBetween(int64_t before, int64_t saved, int64_t after, int64_t gift) {
    EXPECT_GE(saved, before + gift) << "the gift is in the file";
    EXPECT_LE(saved, after) << "nothing beyond what the game holds";
    EXPECT_LT(after - before - gift, gift) << "guests paid less than the gift in those frames";
}

struct Gift {
    int items[3][2];  // item, count
    int coins;
};

class GiftAnimalPlay : public testing::Test {
protected:
    GiftAnimalPlay() : game("gift-animal", SavedGameFiles(kData + "/gift.save.json")) {}

    void Play(const std::string& script) { ASSERT_EQ(game.PlayText(script), 0) << game.out.str(); }
    ::Data FileSlot() {
        auto text = AccountFile::ReadText(game.dir / "Accout.txt");
        auto accounts = AccountFile::Parse(text.text);
        EXPECT_TRUE(accounts);
        return accounts ? accounts->at(0).AcctonData.at(0) : ::Data{};
    }
    ::Data& Slot() { return *UiManager::_Instance->playerdata; }
    eng::Object& Animal() { return *game.engine.scene().FindComponent<TipPet>()->Pet; }
    glm::vec2 RigPoint() {
        const glm::vec3 p = UiManager::_Instance->MGC->position();
        return {p.x, p.z};
    }
    float FromRig() {
        const glm::vec3 p = Animal().position();
        return glm::distance(glm::vec2(p.x, p.z), RigPoint());
    }
    // The gift on show, read from the pop-up's rows as the player sees them.
    Gift Shown() {
        DiePanelCtrl& ctrl = *UiManager::_Instance->DiePanelManager->DiePanelctrl;
        const DiePanelView& view = *UiManager::_Instance->DiePanelManager->DiePanelview;
        std::vector<eng::Object*> rows;
        for (const auto& row : view.Gift->children())
            if (!row->destroyPending()) rows.push_back(row.get());
        EXPECT_EQ(rows.size(), 4u) << "three items and the coins";
        Gift g{{{ctrl.Ap, ctrl.ApN}, {ctrl.Bp, ctrl.BpN}, {ctrl.Cp, ctrl.CpN}}, ctrl.Gp};
        for (size_t i = 0; i < rows.size() && i < 3; ++i)
            EXPECT_EQ(rows[i]->FindComponent<eng::Text>("Num")->text,
                      std::to_string(g.items[i][1]));
        if (rows.size() == 4) {
            EXPECT_EQ(rows[3]->FindComponent<eng::Text>("Num")->text, std::to_string(g.coins));
        }
        return g;
    }
    // What the pack would hold after taking the gift `times` over, capped at the capacity.
    std::map<int, int> After(const Gift& g, int times) {
        std::map<int, int> held;
        for (const auto& [item, count] : g.items) {
            if (!held.count(item)) held[item] = Slot().AcctonProp.at(size_t(item)).Quantity;
            held[item] = std::min(held[item] + count * times, 500);
        }
        return held;
    }

    PlayedGame game;
};

const char* kToast =
    "Canvas/Ts/Bg/Text text A little visitor has come to see you! Tap it for a gift.";

}  // namespace

TEST_F(GiftAnimalPlay, TheVisitorsGiftIsTakenOnceThenTenTimesAndTheDiaryRaisesTheEnergy) {
    ASSERT_TRUE(game.booted);
    Play("include " + kPlays + "enter.play\ninclude " + kPlays + "past-opening.play\n");

    // The diary button's video: ten more energy at most, and full.
    Play(
        "expect Canvas/MainPanel/Bg/PlayerBtn/EpMax text 100\n"
        "tap Canvas/MainPanel/Bg/DA\n"
        "expect Canvas/DiaryPanel active true\n"
        "tap Canvas/DiaryPanel/Bg/AdBtn\n"
        "expect Canvas/DiaryPanel active false\n"
        "until VideoCanvas/VideoPanel/Bg/CloseBtn active true 10\n"
        "tap VideoCanvas/VideoPanel/Bg/CloseBtn\n"
        "until Canvas/MainPanel/Bg/PlayerBtn/EpMax text \"110\" 2\n"
        "expect Canvas/MainPanel/Bg/PlayerBtn/EpNum text 110\n");

    // Two minutes after the home opened the visitor comes and runs to the view.
    Play(
        "expect TipPet/Pet active false\n"
        "until TipPet/Pet active true 120\n"
        "until " +
        std::string(kToast) + " 30\n");
    EXPECT_LT(FromRig(), 1e-3f);
    // A swipe shows the next room: it runs after the view and says so again.
    const glm::vec2 before = RigPoint();
    Play(
        "wait 2\nswipe 900 360 300 360 0.2\n"
        "until Canvas/Ts active true 20\n"
        "until " +
        std::string(kToast) + " 1\n");
    EXPECT_GT(glm::distance(RigPoint(), before), 1.0f) << "the view moved";
    EXPECT_LT(FromRig(), 1e-3f);

    // Its tap opens the gift; taking it adds what fits, pays, saves at once and sends it away.
    Play("tap TipPet/Pet\nexpect Canvas/DiePanel active true\n");
    const Gift once = Shown();
    const std::map<int, int> held = After(once, 1);
    const int64_t coins = Slot().AcctonArchive[0].Bo;
    Play("tap Canvas/DiePanel/Bg/Btn\nexpect Canvas/DiePanel active false\n");
    const ::Data saved = FileSlot();
    for (const auto& [item, count] : held)
        EXPECT_EQ(saved.AcctonProp.at(size_t(item)).Quantity, count) << item;
    ExpectPaidBetween(coins, saved.AcctonArchive.at(0).Bo, Slot().AcctonArchive[0].Bo, once.coins);
    EXPECT_EQ(Animal().GetComponent<PetMove>()->mo, PetMove::kLeaving);

    // Three minutes after it has gone the next visit comes; its gift ten times for a video.
    Play(
        "until TipPet/Pet active false 30\n"
        "wait 179.5\n"
        "expect TipPet/Pet active false\n"
        "until TipPet/Pet active true 1\n"
        "until " +
        std::string(kToast) +
        " 30\n"
        "tap TipPet/Pet\nexpect Canvas/DiePanel active true\n");
    const Gift tenfold = Shown();
    const std::map<int, int> held10 = After(tenfold, 10);
    Play(
        "tap Canvas/DiePanel/Bg/GBtn\n"
        "until VideoCanvas/VideoPanel/Bg/CloseBtn active true 10\n");
    // Guests go on paying while the video plays; the gift is paid when it closes.
    const int64_t coins10 = Slot().AcctonArchive[0].Bo;
    Play(
        "tap VideoCanvas/VideoPanel/Bg/CloseBtn\n"
        "until Canvas/DiePanel active false 2\n");
    const ::Data paid = FileSlot();
    for (const auto& [item, count] : held10)
        EXPECT_EQ(paid.AcctonProp.at(size_t(item)).Quantity, count) << item;
    ExpectPaidBetween(coins10, paid.AcctonArchive.at(0).Bo, Slot().AcctonArchive[0].Bo,
                      10 * tenfold.coins);
}
