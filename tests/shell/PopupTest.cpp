// Popups and bubbles made from the game's own templates on a bare canvas.
#include <gtest/gtest.h>

#include "platform/TestEngine.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "shell/DataManager.h"
#include "shell/Tools.h"
#include "shell/ToolsUi.h"
#include "shell/UPCanvasRota.h"
#include "shell/UiManager.h"

namespace {

class Popups : public ::testing::Test {
protected:
    void SetUp() override {
        hub.Canvas = t.scene().CreateObject("Canvas");
        // The code under test reaches the hub and the tables through these static pointers, which
        // here point at members of the fixture.
        UiManager::_Instance = &hub;
        tables.language = {::Language{.Id = 0, .StrShow = "Hello"},
                           ::Language{.Id = 1, .StrShow = "Over here"}};
        DataManager::_Instance = &tables;
        // The band counter is static and carries over between tests, so it is put back to the
        // first band.
        Tools::Gain = 1;
    }
    void TearDown() override {
        // Cleared because the fixture's members are about to be destroyed and the pointers would
        // dangle.
        UiManager::_Instance = nullptr;
        DataManager::_Instance = nullptr;
    }
    // Children already marked for destruction can still be in the list, so they are left out.
    std::vector<eng::Object*> Named(eng::Object* parent, const std::string& name) {
        std::vector<eng::Object*> out;
        for (auto& c : parent->children())
            if (c->name() == name && !c->destroyPending()) out.push_back(c.get());
        return out;
    }

    TestEngine t{HOMESTEAD_ASSETS_DIR};
    UiManager hub;
    DataManager tables;
};

}  // namespace

TEST_F(Popups, GainPopupsFallIntoFourRisingBandsAndGoAfterTheirTime) {
    // The fifth popup wraps round to band 1.
    const int bands[] = {1, 2, 3, 4, 1};
    for (int band : bands) {
        Tools::HinPropPanel("Wood + 1");
        eng::Object* popup = hub.Canvas->children().back().get();
        float y = popup->localPosition().y;
        // Band 2, for example, allows heights from 180 up to but not including 260. Neighbouring
        // ranges can overlap: band 3 starts at 220.
        EXPECT_GE(y, band * 40 + 100) << "band " << band;
        EXPECT_LT(y, band * 80 + 100) << "band " << band;
    }
    EXPECT_EQ(hub.Canvas->childCount(), 5u);
    t->RunSeconds(1.5);
    EXPECT_EQ(hub.Canvas->childCount(), 0u);
}

TEST_F(Popups, TheGoldPopupWithoutAPlayerFigureShowsAtAFixedPoint) {
    ASSERT_FALSE(hub.player);
    Tools::HinGoldPanel("Gold + 5");
    ASSERT_EQ(hub.Canvas->childCount(), 1u) << "the popup is shown, the caller goes on";
    eng::Object* popup = hub.Canvas->children().back().get();
    EXPECT_EQ(popup->Find("Bg/Text")->GetComponent<eng::Text>()->text, "Gold + 5");
    const glm::vec3 at = popup->position();
    // Without a figure to stand over, the popup starts 80 above the middle of the screen.
    EXPECT_FLOAT_EQ(at.x, eng::Screen::width() / 2);
    EXPECT_FLOAT_EQ(at.y, eng::Screen::height() / 2 + 80);
    t->RunSeconds(0.5);
    EXPECT_GT(popup->position().y, at.y) << "it rises";
    // With the half second before, 1.2 s have passed and the popup is gone; `popup` must not be
    // used from here on.
    t->RunSeconds(0.7);
    EXPECT_EQ(hub.Canvas->childCount(), 0u);
}

TEST_F(Popups, ASpeechBubbleReplacesTheLabelOverItsObject) {
    eng::Object* npc = t.scene().CreateObject("Npc");
    Tools::HinSpeakPanel(npc, 0);
    // The second bubble comes in the same frame as the first and must take its place, not stand
    // beside it.
    Tools::HinSpeakPanel(npc, 1);
    t->RunFrames(1);
    auto labels = Named(npc, "ND");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->Find("NBack/NameShow")->GetComponent<eng::Text>()->text, "Over here");
    EXPECT_FALSE(labels[0]->Find("DBack")->activeSelf());
    EXPECT_NE(labels[0]->GetComponent<UPCanvasRota>(), nullptr);
    Tools::HinSpeakPanel(nullptr, 0);  // nothing to speak over: nothing happens
    // A little over the bubble's life, to leave room for the frame on which it is removed.
    t->RunSeconds(2.2);
    EXPECT_TRUE(Named(npc, "ND").empty()) << "a bubble lives 2 s";
}
