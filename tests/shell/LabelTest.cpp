// Name labels over picked world objects with their beginner hints, and icon sprites of Icon rows.
#include <gtest/gtest.h>

#include "home/BuildAi.h"
#include "platform/TestEngine.h"
#include "platform/core/Checked.h"
#include "platform/core/Notice.h"
#include "platform/ui/Text.h"
#include "shell/DataManager.h"
#include "shell/Tools.h"
#include "shell/ToolsUi.h"
#include "shell/UPCanvasRota.h"
#include "shell/UiManager.h"

namespace {

// Runs the label and icon helpers of Tools against a small hub and hand-made tables, with a real
// engine for time and objects. The helpers reach both through static pointers to members of this
// fixture, so TearDown clears the pointers before the members go. Hints are read from the
// eng::Notice log.
class Labels : public ::testing::Test {
protected:
    void SetUp() override {
        hub.Canvas = t.scene().CreateObject("Canvas");
        UiManager::_Instance = &hub;
        // Position and id agree, and each text spells its own id, so "t7" on a label proves that
        // row 7 was used. Row 89 is the prefix put before each hint.
        for (int id = 0; id <= 90; ++id) tables.language.push_back({id, "t" + std::to_string(id)});
        tables.language[89].StrShow = "Tip: ";
        tables.prop = {::Prop{.Id = 0, .NameTX = 3}, ::Prop{.Id = 1, .NameTX = 5}};
        tables.icon = {::Icon{0, "Icon/Map", 100}, ::Icon{1, "Icon/Res", 1}, ::Icon{2, "", 2}};
        AcctonModel account("1", "1");
        account.AcctonDataId = 1;
        account.AcctonData.push_back(::Data(1, 1, "Tovek", 1));
        account.AcctonData[0].AcctonArchive.assign(1, ::Archive{});
        tables.acc.push_back(account);
        tables.Curret.Choose(0);
        DataManager::_Instance = &tables;
        // The number of resource hints still to be given. It is static and counts down, so it is
        // set again on both sides of a test.
        Tools::tisnum = 3;
        eng::Notice::Clear();
    }
    void TearDown() override {
        UiManager::_Instance = nullptr;
        DataManager::_Instance = nullptr;
        Tools::tisnum = 3;
    }
    ::Data& Slot() { return tables.Curret->AcctonData[0]; }
    void SetLevel(int level) { Slot().AcctonArchive[0].LV = level; }
    eng::Object* Tagged(const std::string& tag) {
        eng::Object* o = t.scene().CreateObject(tag);
        o->SetTag(tag);
        return o;
    }
    static eng::Object* Label(eng::Object* o) {
        // A destroyed label stays among the children until its frame ends, so one that is already
        // marked does not count.
        for (auto& c : o->children())
            if (c->name() == "ND" && !c->destroyPending()) return c.get();
        return nullptr;
    }
    // Expects a label to be there; ask Label() first where it may be missing.
    static std::string LabelText(eng::Object* o) {
        return Label(o)->Find("NBack/NameShow")->GetComponent<eng::Text>()->text;
    }
    static ::Architecture BoxAt(glm::vec3 at, std::vector<::AcctonProp> stacks) {
        ::Architecture box;
        box.ID = 9;
        box.x = at.x;
        box.y = at.y;
        box.z = at.z;
        box.prop = std::move(stacks);
        return box;
    }
    static int Toasts() {
        int n = 0;
        for (const auto& line : eng::Notice::All()) n += line.kind == "toast";
        return n;
    }

    // Declared first and so destroyed last: the hub holds a pointer to a Canvas that lives in this
    // engine's scene.
    TestEngine t{HOMESTEAD_ASSETS_DIR};
    UiManager hub;
    DataManager tables;
};

}  // namespace

TEST_F(Labels, ALabelAskedForAgainKeepsItsTextAndLivesTwoSecondsFromThen) {
    SetLevel(5);
    eng::Object* npc = Tagged("Npc");
    // An uneven scale, so the label has to undo each axis by itself: 0.5, 0.25 and 2 multiply with
    // it to 1, 1 and 1.
    npc->SetLocalScale({2, 4, 0.5f});
    Tools::NameDialogue(0, npc, 7);
    ASSERT_NE(Label(npc), nullptr);
    EXPECT_EQ(LabelText(npc), "t7");
    EXPECT_FALSE(Label(npc)->Find("DBack")->activeSelf());
    const glm::vec3 scale = Label(npc)->lossyScale();
    EXPECT_FLOAT_EQ(scale.x, 1);
    EXPECT_FLOAT_EQ(scale.y, 1);
    EXPECT_FLOAT_EQ(scale.z, 1) << "the same size over every object";

    t->RunSeconds(1.5);
    // Text 8 is ignored because a label is already there, but its two seconds begin again, moving
    // the end from 2.0 s to 3.5 s. The checks fall on either side of that: 1.5 + 1.8 = 3.3 s and
    // 3.3 + 0.4 = 3.7 s.
    Tools::NameDialogue(0, npc, 8);
    EXPECT_EQ(npc->childCount(), 1u);
    EXPECT_EQ(LabelText(npc), "t7");
    t->RunSeconds(1.8);
    EXPECT_NE(Label(npc), nullptr) << "re-armed at 1.5 s, so still shown at 3.3 s";
    t->RunSeconds(0.4);
    EXPECT_EQ(Label(npc), nullptr);
}

TEST_F(Labels, BeginnerHintsFollowTheTagAndTheLevel) {
    struct Case {
        const char* tag;
        int level;
        bool responsive;
        const char* hint;  // nullptr: no hint
    };
    // The Enemy rows mark the limit: a hint at level 4 and none at 5. Fish and Dw still give
    // theirs at level 30. The responsive flag decides for Build; BuildD and Npc give the same hint
    // without it.
    const Case cases[] = {
        {"Enemy", 4, false, "Tip: t55"},  {"Enemy", 5, false, nullptr},
        {"BuildD", 1, false, "Tip: t44"}, {"Npc", 4, false, "Tip: t44"},
        {"Build", 2, true, "Tip: t44"},   {"Build", 2, false, nullptr},
        {"Box", 3, false, "Tip: t90"},    {"Fish", 30, false, "Tip: t30"},
        {"Dw", 30, false, "Tip: t77"},    {"Res", 2, false, nullptr},
        {"Role", 1, false, nullptr},
    };
    for (const Case& c : cases) {
        SetLevel(c.level);
        // Each row starts with an empty log, as a hint left by the row before would satisfy Has()
        // or spoil the count of 0.
        eng::Notice::Clear();
        eng::Object* o = Tagged(c.tag);
        o->AddComponent<BuildAi>()->isResponse = c.responsive;
        Tools::NameDialogue(0, o, 1);
        EXPECT_NE(Label(o), nullptr) << c.tag;
        if (c.hint)
            EXPECT_TRUE(eng::Notice::Has("toast", c.hint)) << c.tag << " at " << c.level;
        else
            EXPECT_EQ(Toasts(), 0) << c.tag << " at " << c.level;
    }
}

TEST_F(Labels, OnlyTheFirstThreeResourcesGiveTheResourceHint) {
    SetLevel(1);
    // A new object for each tap, so that no tap finds a label already in place. The counter goes
    // 3, 2, 1, 0 and stays at 0 for the last two taps.
    for (int tap = 0; tap < 5; ++tap) Tools::NameDialogue(0, Tagged("Res"), 1);
    EXPECT_EQ(Toasts(), 3);
    EXPECT_TRUE(eng::Notice::Has("toast", "Tip: t17"));
    EXPECT_EQ(Tools::tisnum, 0);
}

TEST_F(Labels, ABuildingOfCategory98GetsNoLabelAndNoHint) {
    SetLevel(1);
    eng::Object* build = Tagged("Build");
    auto* data = build->AddComponent<BuildAi>();
    // Level, tag and responsiveness would otherwise give both a label and a hint, so the category
    // alone accounts for their absence.
    data->Category = 98;
    data->isResponse = true;
    Tools::NameDialogue(0, build, 1);
    EXPECT_EQ(Label(build), nullptr);
    EXPECT_EQ(Toasts(), 0);
}

TEST_F(Labels, ABoxLabelLeadsWithTheItemInTheFirstSlotOfTheBoxSavedAtItsParent) {
    SetLevel(4);
    eng::Object* place = t.scene().CreateObject("BoxPlace");
    place->SetPosition({3.5f, 0, -2});
    eng::Object* box = t.scene().CreateObject("Box", place);
    // The two saved boxes differ just in the sign of z, so a match that ignored it would take the
    // first and show item 0 as "t3". The right one lists item 1 second but with slot number 1, the
    // last value of the stack. Its NameTX is 5, which gives "t5" before the label's own "t7".
    Slot().PlayerArchitecture = {BoxAt({3.5f, 0, 2}, {{0, 1, 1}}),
                                 BoxAt({3.5f, 0, -2}, {{0, 4, 2}, {1, 2, 1}})};

    Tools::BoxName(0, box, 7);
    EXPECT_EQ(LabelText(box), "t5t7");
    EXPECT_TRUE(eng::Notice::Has("toast", "Tip: t90"));

    Slot().PlayerArchitecture[1].prop = {{0, 4, 2}};  // nothing in the first slot
    // A second box is needed because the first one's label would keep its old text.
    eng::Object* other = t.scene().CreateObject("Box", place);
    SetLevel(5);
    eng::Notice::Clear();
    Tools::BoxName(0, other, 7);
    EXPECT_EQ(LabelText(other), "t7");
    EXPECT_EQ(Toasts(), 0);
}

TEST_F(Labels, IconsAreTheSpritesOfIconRowsByPositionOrById) {
    // ToIcon() takes a position and throws outside 0 to 2; PlayerAccoutIcon() looks for an Id and
    // gives "" when there is none. Both join Picture and Name with a slash, so row 1 becomes
    // "Icon/Res/1".
    EXPECT_EQ(Tools::ToIcon(1), "Icon/Res/1");
    EXPECT_EQ(Tools::PlayerAccoutIcon(0), "Icon/Map/100");
    EXPECT_EQ(Tools::PlayerAccoutIcon(2), "") << "a row that names no sheet has no sprite";
    EXPECT_EQ(Tools::PlayerAccoutIcon(7), "");
    EXPECT_THROW(Tools::ToIcon(3), eng::OutOfRange);
    EXPECT_THROW(Tools::ToIcon(-1), eng::OutOfRange);
}
