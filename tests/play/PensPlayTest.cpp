// Livestock as a player meets it in the Harbour's wilds: a cow pen bought through the building
// menu on the wilds' yard; the figure over the cow feeds it through the feeding panel, the cow
// walks home, lies there 30 s and leaves milk, which the figure's work takes; fed again, saved
// and quit, the game started 40 s later finds the milk waiting, on screen and in the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/GameApp.h"
#include "common/GameFixture.h"
#include "home/BuildTools.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "player/CampPanel.h"
#include "player/ObjectControlManager.h"
#include "player/PenAnimal.h"
#include "player/PlayerMoveAi.h"
#include "player/RaisePanel/RaisePanelCtrl.h"
#include "player/RaisePanel/RaisePanelManager.h"
#include "shell/ToolsSave.h"
#include "shell/save/AccountFile.h"

namespace fs = std::filesystem;

namespace {

const std::string kData = HOMESTEAD_TEST_DATA;
constexpr int kCowPen = 4420, kHerb = 2, kMilkItem = 37;

int RunGame(const fs::path& data, const std::string& clock, const std::string& script,
            const std::string& save, std::string& printed) {
    Tools::AccountStr.clear();
    std::vector<std::string> args{
        "--headless", "--seed",    "3", "--data-dir", data.string(),       "--clock",
        clock,        "--seconds", "0", "--play",     kData + "/" + script};
    if (!save.empty()) args.insert(args.end(), {"--save", kData + "/" + save});
    std::string error;
    auto cl = CommandLine::Parse(args, &error);
    EXPECT_TRUE(cl) << error;
    std::ostringstream out, err;
    const int code = cl ? RunHeadless(*cl, out, err) : -1;
    printed = out.str() + err.str();
    Tools::AccountStr.clear();
    return code;
}

::Data FileSlot(const fs::path& data) {
    auto text = AccountFile::ReadText(data / "Accout.txt");
    auto accounts = AccountFile::Parse(text.text);
    EXPECT_TRUE(accounts);
    return accounts ? accounts->at(0).AcctonData.at(0) : ::Data{};
}

TEST(PensInPlay, ACowPenIsBoughtThroughTheBuildingMenuOnTheWildsYard) {
    const fs::path data =
        fs::temp_directory_path() / ("homestead-pens-" + std::to_string(::getpid()));
    fs::remove_all(data);
    std::string printed;
    ASSERT_EQ(RunGame(data, "2026-12-27T11:00:00", "pens.play", "pens.save.json", printed), 0)
        << printed;
    const ::Data slot = FileSlot(data);
    ASSERT_EQ(slot.PlayerArchitecture.size(), 1u);
    const ::Architecture& pen = slot.PlayerArchitecture[0];
    EXPECT_EQ(pen.ID, kCowPen);
    EXPECT_TRUE(pen.x > 45 && pen.x < 55 && pen.z > 37 && pen.z < 45)
        << "on the yard: " << pen.x << ", " << pen.z;
    fs::remove_all(data);
}

class PensScene : public GameFixture {
protected:
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(eng::Time::fixedDeltaTime());
    }
    eng::Object* Find(const char* path) { return engine->scene().Find(path); }
    CampPanel& Camp() { return *Find("Canvas/Camp")->GetComponent<CampPanel>(); }
    PlayerMoveAi& Figure() { return *UiManager::_Instance->player->GetComponent<PlayerMoveAi>(); }
    // The figure stands over `target` and the camp's Find picks what lies under it.
    eng::Object* StandOver(eng::Object& target) {
        UiManager::_Instance->player->SetPosition(target.position());
        Steps(1);
        Camp().Find();
        return Figure().go.get();
    }
    // The figure over the cow, Use, and the panel's Raise button.
    void Feed(eng::Object& cow) {
        ASSERT_EQ(StandOver(cow), &cow);
        Camp().Use();
        ASSERT_TRUE(UiManager::_Instance->RaisePanel->activeSelf());
        Find("Canvas/RaisePanel/Bg/RaiesBtn")->GetComponent<eng::Button>()->Click();
    }
};

TEST_F(PensScene, FedTheCowLeavesMilkAndAfterAQuitMilkIsWaitingFortySecondsLater) {
    ::Data& slot = StartNewRecordIn("Map201");
    ::Archive& record = slot.AcctonArchive[0];
    record.PlayerPower = 20;
    record.Mw = 0;
    slot.AcctonProp.at(kHerb).Quantity = 6;
    // The pen as the building menu leaves it once bought on the yard.
    UiManager& hub = *UiManager::_Instance;
    const glm::vec3 at{47, 2, 41};
    eng::Object* pen = Tools::SpawnBuilding(kCowPen, at, glm::vec3(0), hub.WeaponRig,
                                            hub.WeaponLeft, hub.BackObj, 0, nullptr);
    ASSERT_TRUE(pen);
    ::Architecture placed;
    placed.ID = kCowPen;
    placed.x = at.x;
    placed.y = at.y;
    placed.z = at.z;
    slot.PlayerArchitecture.push_back(placed);
    hub.CampOut();
    Steps(3);
    eng::Object* cow = pen->Find("DW/Nu");
    ASSERT_TRUE(cow);
    PenAnimal& animal = *cow->GetComponent<PenAnimal>();
    ASSERT_EQ(animal.Zt, PenAnimal::kWandering);

    Feed(*cow);
    EXPECT_EQ(record.PlayerPower, 15);
    EXPECT_EQ(slot.AcctonProp.at(kHerb).Quantity, 3);
    EXPECT_FALSE(hub.RaisePanel->activeSelf());
    EXPECT_EQ(animal.Zt, PenAnimal::kReturning);
    for (int i = 0; i < 500 && animal.Zt != PenAnimal::kLying; ++i) Steps(1);
    ASSERT_EQ(animal.Zt, PenAnimal::kLying);
    EXPECT_EQ(cow->position(), pen->Find("Np")->position());
    Steps(1490);
    EXPECT_TRUE(pen->Find("Nc")->children().empty());
    Steps(15);
    eng::Object* milk = pen->Find("Nc/Milk");
    ASSERT_TRUE(milk);
    EXPECT_EQ(slot.PlayerArchitecture[0].isManufacture, 2);

    // Worked, the milk goes into the pack and the cow is idle again.
    ASSERT_EQ(StandOver(*milk), milk);
    Figure().PlayerWork();
    Steps(100);
    EXPECT_TRUE(pen->Find("Nc")->children().empty());
    EXPECT_EQ(slot.AcctonProp.at(kMilkItem).Quantity, 1);
    EXPECT_EQ(slot.PlayerArchitecture[0].isManufacture, 0);
    EXPECT_EQ(animal.Zt, PenAnimal::kWandering);

    Feed(*cow);
    EXPECT_EQ(slot.PlayerArchitecture[0].isManufacture, 1);
    Tools::SaveAccountInPlay();
    const std::string later = engine->clock().NowLocal().AddSeconds(40).ToIso();
    engine.reset();

    std::string printed;
    ASSERT_EQ(RunGame(dir, later, "pens-later.play", "", printed), 0) << printed;
    const ::Data saved = FileSlot(dir);
    ASSERT_EQ(saved.PlayerArchitecture.size(), 1u);
    EXPECT_EQ(saved.PlayerArchitecture[0].isManufacture, 1) << "kept until the milk is taken";
    EXPECT_EQ(saved.AcctonProp.at(kMilkItem).Quantity, 1);
}

}  // namespace
