// Experience into levels with their banners and reports, and the combat stats that follow the
// level and the player figure's gear, on a new game in the real "Main" scene.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "progression/ProgressionFixture.h"
#include "progression/ProgressionTools.h"
#include "progression/StatTools.h"
#include "shell/Rows.h"
#include "shell/ToolsUi.h"
#include "shell/save/AccountFile.h"

namespace {

class Levels : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        EnterNewGame();
    }
    const ::Level& LevelRow(int lv) { return *Tools::PlayerLvMaxExp(lv); }
    int Banners() {
        int n = 0;
        for (const auto& child : UiManager::_Instance->Canvas->children())
            if (child->name() == "NewsPanel" && !child->destroyPending()) ++n;
        return n;
    }
    std::vector<int> ReportedLevels() {
        std::vector<int> out;
        for (const eng::AnalyticsEvent& e : eng::AnalyticsRecorder::Shared().events())
            if (e.event == "level") out.push_back(e.level);
        return out;
    }
    ::Archive Saved() { return FileAccounts().front().AcctonData.at(0).AcctonArchive.at(0); }
    std::string FileText() { return AccountFile::ReadText(dir / "Accout.txt").text; }
    int ToolAttack() { return 20 * (Slot().AcctonTool.at(0).Lv + Slot().AcctonTool.at(4).Lv); }
};

struct GainCase {
    const char* name;
    int maxLv;
    int exp;  // added before the call
    int lvAfter;
    int expAfter;
};

TEST_F(Levels, ExperienceBecomesLevelsWithABannerAndAReportEach) {
    const int first = LevelRow(1).Exp, second = LevelRow(2).Exp;
    const GainCase cases[] = {
        {"short of the bound", 8, first - 1, 1, first - 1},
        {"exactly the bound", 8, first, 2, 0},
        {"two levels and a rest", 8, first + second + 7, 3, 7},
        {"stopped at the highest level", 2, first + second + 7, 2, 0},
    };
    for (const GainCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        eng::AnalyticsRecorder::Shared().Clear();
        ::Archive& r = Record();
        r.MaxLV = c.maxLv;
        r.Hp = 1;
        r.Exp += c.exp;
        Tools::PlayerIncreaseExp();
        EXPECT_EQ(r.LV, c.lvAfter);
        EXPECT_EQ(r.Exp, c.expAfter);
        std::vector<int> reported;
        for (int lv = 2; lv <= c.lvAfter; ++lv) reported.push_back(lv);
        EXPECT_EQ(ReportedLevels(), reported);
        EXPECT_EQ(Banners(), c.lvAfter - 1);
        const ::Level& now = LevelRow(c.lvAfter);
        if (c.lvAfter > 1) {
            EXPECT_EQ(r.MaxExp, now.Exp);
            EXPECT_EQ(r.MaxPlayerPower, now.Ep);
            EXPECT_EQ(r.MaxHp, now.Hp);
            EXPECT_EQ(r.Hp, now.Hp) << "refilled";
        }
        EXPECT_EQ(r.Attack, now.Att + ToolAttack()) << "the attack follows the level";
        const ::Archive saved = Saved();
        EXPECT_EQ(saved.LV, c.lvAfter) << "saved, also without a level gained";
        EXPECT_EQ(saved.Exp, c.expAfter);
        EXPECT_EQ(saved.Attack, r.Attack);
    }
    // At the highest level nothing changes and nothing is written.
    const std::string before = FileText();
    Record().Exp = 10 * second;
    Tools::PlayerIncreaseExp();
    EXPECT_EQ(Record().LV, 2);
    EXPECT_EQ(Record().Exp, 10 * second);
    EXPECT_EQ(FileText(), before);
}

TEST_F(Levels, TheBannerShowsItsTextAndGoesAway) {
    Tools::UpLv();
    ASSERT_EQ(Banners(), 1);
    ASSERT_EQ(Play("expect Canvas/NewsPanel/Bg/Text text " + Tools::StrHin(Tools::kLevelUpText) +
                   "\nwait 2.5\n"),
              0)
        << log.str();
    EXPECT_EQ(Banners(), 0);
}

// The figure's gear: weapon 1 at level 2, suit 4 and back 1 at level 1, with bonus rows.
class CombatStats : public Levels {
protected:
    void SetUp() override {
        Levels::SetUp();
        DataManager& t = Tables();
        t.weapon.assign(2, ::Weapon{});
        // Only this fixture's bonus rows, not the shipped gear's.
        std::erase_if(t.improve, [](const ::Improve& row) { return row.Type >= 1; });
        t.weapon[1].Id = 1;
        t.weapon[1].MinRange = 2;
        t.weapon[1].MaxRange = 6;
        Slot().AcctonWeapon = {{.Id = 1, .Lv = 2, .State = 1}};
        Slot().AcctonSuit = {{.Id = 4, .Lv = 1, .State = 1}};
        Slot().AcctonBack = {{.Id = 1, .Lv = 1, .State = 1}};
        ::Archive& r = Record();
        r.GearWeapon = 1;
        r.GearBack = 1;
        Bonus(1, 1, 2, 1, 30);  // weapon: attack
        Bonus(2, 4, 1, 2, 5);   // suit: defence
        Bonus(3, 1, 1, 2, 7);   // back: defence too
        Bonus(3, 1, 1, 9, 99);  // an ability kind that is no kind
    }
    void Bonus(int type, int id, int lv, int ability, int value) {
        ::Improve row;
        row.Type = type;
        row.EqId = id;
        row.Lv = lv;
        row.AtId = ability;
        row.AtNum = value;
        auto& rows = Tables().improve;
        // Before the tools' rows: a gear row is found by kind and id, whatever comes first.
        rows.insert(rows.begin() + (ability == 9 ? 0 : long(rows.size())), row);
    }
};

TEST_F(CombatStats, GearBonusesAddUpOnTheLevelAndTheWeaponSetsItsRanges) {
    ::Archive& r = Record();
    r.Hp = 5;
    Tools::PlayerHurt();
    const ::Level& level = LevelRow(1);
    EXPECT_EQ(r.Attack, level.Att + 30 + ToolAttack());
    EXPECT_EQ(r.Defense, 12) << "suit and back of one kind add up";
    EXPECT_EQ(r.MaxHp, level.Hp);
    EXPECT_EQ(r.Hp, 5) << "a higher maximum leaves the hit points";
    EXPECT_EQ(r.MinAttRange, 2);
    EXPECT_EQ(r.MaxAttRange, 6);
    EXPECT_EQ(Saved().Defense, 12);
    EXPECT_EQ(Saved().Attack, r.Attack);

    // A weapon with no row at its level adds nothing but still sets the ranges; hit points
    // above the maximum come down to it.
    Slot().AcctonWeapon[0].Lv = 3;
    Tables().weapon[1].MaxRange = 8;
    r.Hp = 1000;
    Tools::PlayerHurt();
    EXPECT_EQ(r.Attack, level.Att + ToolAttack());
    EXPECT_EQ(r.Hp, level.Hp);
    EXPECT_EQ(r.MaxAttRange, 8);
    // A weapon the slot does not own: no bonus, ranges as they were.
    r.GearWeapon = 0;
    Tables().weapon[1].MaxRange = 11;
    Tools::PlayerHurt();
    EXPECT_EQ(r.MaxAttRange, 8);
    EXPECT_EQ(r.MaxHp, level.Hp);
}

TEST_F(CombatStats, AbilityKindsAreNamedByTheirRows) {
    for (int kind = 1; kind <= 3; ++kind)
        EXPECT_EQ(Tools::AbiTypeName(kind), Rows::FindById(Tables().abitype, kind)->NameTX);
    EXPECT_NE(Tools::StrHin(Tools::AbiTypeName(1)), "404");
    EXPECT_EQ(Tools::AbiTypeName(4), 0);
}

}  // namespace
