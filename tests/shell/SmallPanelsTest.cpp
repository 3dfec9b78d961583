// The small panels over their real templates: the item info, the give-item panel and its guard,
// the views' child paths, the button sounds and the one interface animation.
#include <glm/gtc/quaternion.hpp>

#include "items/ItemFixture.h"
#include "platform/sound/Audio.h"
#include "platform/sound/AudioSource.h"
#include "platform/sound/RecordingAudioBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/Text.h"
#include "shell/ButtonEventWithAudio.h"
#include "shell/GuidePanel/GuidePanelManager.h"
#include "shell/GuidePanel/GuidePanelView.h"
#include "shell/InterfaceTool.h"
#include "shell/MessagePanel/MessagePanelManager.h"
#include "shell/MessagePanel/MessagePanelView.h"
#include "shell/NoticePanel/NoticePanelManager.h"
#include "shell/ParticularsPanel/ParticularsPanelManager.h"
#include "shell/ParticularsPanel/ParticularsPanelView.h"
#include "shell/PropShowPanel/PropShowPanelCtrl.h"
#include "shell/PropShowPanel/PropShowPanelManager.h"
#include "shell/PropShowPanel/PropShowPanelView.h"
#include "shell/ToolsUi.h"
#include "shell/WhiteToPanel/WhiteToPanelCtrl.h"
#include "shell/WhiteToPanel/WhiteToPanelManager.h"
#include "shell/WhiteToPanel/WhiteToPanelView.h"

namespace {

// Drives small interface pieces through the hub or their own static calls, then reads the views,
// log, sound record or transforms to see what came of it. ItemFixture supplies the engine, hub and
// tables; SetUp adds the icon and text numbers the item info needs. UseDevEnvironment swaps the
// engine, so tests call it before they build the panels they inspect. Log lines and the
// animation's state are shared and outlast a single step, so tests clear them at the points where
// old contents could decide a check.
class SmallPanels : public ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        // The first number of each row equals its position, so IconId 1 leads to the second row
        // whether the lookup goes by id or by position.
        tables.icon = {::Icon{0, "", 0}, ::Icon{1, "Items", 7}};
        // ShowTX and TipsTX get different values, so a view that mixed up its description and type
        // would show the wrong words.
        tables.prop[kBread].ShowTX = 2;
        tables.prop[kBread].TipsTX = 1;
        tables.prop[kBread].IconId = 1;
    }
    // The engine again, in the development environment, with a new canvas.
    void UseDevEnvironment() {
        // The options are copied out first because the engine that holds them is about to be
        // destroyed.
        eng::EngineOptions o = t->options();
        o.dev = true;
        // Resetting first ends the old engine before the new one is built. The assignment alone
        // would construct the second while the first was still alive.
        t.engine.reset();
        t.engine = std::make_unique<eng::Engine>(o);
        // Panels opened from here on need a canvas in the new scene, as the old scene's objects
        // went with its engine.
        hub.Canvas = t.scene().CreateObject("Canvas");
        // Lines written while the engine started must not satisfy a later Logged check.
        eng::Log::Clear();
    }
    // Matches part of a line, so text around the message does not matter.
    static bool Logged(const std::string& line) {
        for (const std::string& l : eng::Log::Lines())
            if (l.find(line) != std::string::npos) return true;
        return false;
    }
};

TEST_F(SmallPanels, ItemInfoForAMissingIdClearsTheTextsAndKeepsTheIcon) {
    Tools::ShowProp(kBread);
    ASSERT_TRUE(hub.PropShowPanelManager);
    PropShowPanelView& view = *hub.PropShowPanelManager->PropShowPanelview;
    EXPECT_EQ(view.Name->text, "Bread");
    EXPECT_EQ(view.Des->text, "Stone");
    EXPECT_EQ(view.Type->text, "Wood");
    EXPECT_EQ(view.Icon->sprite, Tools::PlayerAccoutIcon(1));
    // Without this check the comparison above would also pass if both sides were empty.
    EXPECT_FALSE(view.Icon->sprite.empty());
    // No row has id 77. The checks go on through the reference taken for bread, so they see how
    // the second call changes a view that is already filled.
    Tools::ShowProp(77);
    EXPECT_EQ(view.Name->text, "");
    EXPECT_EQ(view.Des->text, "");
    EXPECT_EQ(view.Type->text, "");
    EXPECT_EQ(view.Icon->sprite, Tools::PlayerAccoutIcon(1));
}

TEST_F(SmallPanels, GiveItemsOnlyInTheDevelopmentEnvironment) {
    hub.InitWhiteToPanel();
    // Outside the development environment the call leaves neither the panel nor its manager
    // behind.
    EXPECT_FALSE(hub.WhiteToPanel);
    EXPECT_FALSE(hub.WhiteToPanelManager);

    UseDevEnvironment();
    hub.InitWhiteToPanel();
    ASSERT_TRUE(hub.WhiteToPanelManager);
    WhiteToPanelView& view = *hub.WhiteToPanelManager->WhiteToPanelview;
    WhiteToPanelCtrl& ctrl = *hub.WhiteToPanelManager->WhiteToPanelctrl;
    struct Case {
        const char* id;
        const char* number;
        int count;  // of item 5 afterwards
        // With nullptr the log is not looked at, so such a case says nothing about messages.
        const char* line;
    };
    // The cases share one inventory and run in order: the first brings the count to 3, the refused
    // ones leave it there, and "+5" with "+1" brings it to 4.
    const std::vector<Case> cases{
        {"5", "3", 3, nullptr},
        {"", "", 3, "Id不能为空"},
        {"5", "", 3, "数量不能为空"},
        {"5", "0", 3, "数量不能小于1"},
        {"5", "-2", 3, "数量不能小于1"},
        {"5", "99999999999", 3, nullptr},  // past the int range: not a whole number
        {"5", "2x", 3, nullptr},
        {"99999999999", "1", 3, nullptr},
        {"+5", "+1", 4, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.id) + " / " + k.number);
        // Two neighbouring cases expect the same message, so the second could pass on the first
        // one's line if the log were kept.
        eng::Log::Clear();
        view.InputFieldId->SetText(k.id);
        view.InputFieldNumber->SetText(k.number);
        ctrl.EnterBtn();
        EXPECT_EQ(Count(kChest), k.count);
        if (k.line) {
            EXPECT_TRUE(Logged(k.line));
        }
        // The panel stays open after a gift as well as after a refusal.
        EXPECT_TRUE(hub.WhiteToPanel->activeSelf());
    }
}

TEST_F(SmallPanels, EachViewFindsEveryChildItLooksFor) {
    // InitWhiteToPanel makes its panel only in the development environment, and the view is
    // reached through its manager below.
    UseDevEnvironment();
    hub.InitPropShowPanel();
    hub.InitWhiteToPanel();
    hub.InitGuidePanel();
    hub.InitMessagePanel();
    hub.InitParticularsPanel();
    hub.InitNoticePanel();
    const PropShowPanelView& info = *hub.PropShowPanelManager->PropShowPanelview;
    EXPECT_TRUE(info.Des && info.Name && info.Type && info.Icon);
    const WhiteToPanelView& give = *hub.WhiteToPanelManager->WhiteToPanelview;
    EXPECT_TRUE(give.BakcBtn && give.EnterBtn && give.InputFieldId && give.InputFieldNumber);
    EXPECT_TRUE(hub.GuidePanelManager->GuidePanelview->Move);
    const MessagePanelView& menu = *hub.MessagePanelManager->MessagePanelview;
    EXPECT_TRUE(menu.BackBtn && menu.HomelandBtn && menu.PlayerBtn);
    const ParticularsPanelView& page = *hub.ParticularsPanelManager->ParticularsPanelview;
    for (const auto* text :
         {&page.ClassText, &page.UseLandText, &page.LandText, &page.EnvironmentText,
          &page.ProvideText, &page.SanitationText, &page.SafetyText, &page.RecreationText,
          &page.ComfortText, &page.EvaluateText, &page.UpgradeText}) {
        // Stops the test before an unfound child is dereferenced on the next line.
        ASSERT_TRUE(*text);
        EXPECT_FALSE((*text)->text.empty());
    }
    EXPECT_TRUE(page.BackBtn);
    EXPECT_TRUE(hub.NoticePanelManager);
    // The message menu's home button opens the particulars over it; the menu stays open.
    hub.ParticularsPanel->SetActive(false);
    menu.HomelandBtn->Click();
    EXPECT_TRUE(hub.ParticularsPanel->activeSelf());
    EXPECT_TRUE(hub.MessagePanel->activeSelf());
}

TEST_F(SmallPanels, ButtonSoundsShareTheSourceOnTheirParent) {
    eng::Object* parent = t.scene().CreateObject("Row");
    auto* a =
        parent->AddChild(std::make_unique<eng::Object>("A"))->AddComponent<ButtonEventWithAudio>();
    auto* b =
        parent->AddChild(std::make_unique<eng::Object>("B"))->AddComponent<ButtonEventWithAudio>();
    a->clickClip = "Audio/Gse_button_001";
    b->enterClip = "Audio/Gse_button_001";
    // The clips are set before this frame, and the source is looked at after it, once the
    // components have had their start.
    t->RunFrames(1);
    ASSERT_TRUE(a->m_AudioSource);
    EXPECT_EQ(a->m_AudioSource.get(), b->m_AudioSource.get());
    EXPECT_EQ(a->m_AudioSource->object(), parent);
    EXPECT_FALSE(a->m_AudioSource->playOnAwake);
    eng::RecordingAudioBackend* audio = eng::Audio::Current().recording();
    ASSERT_TRUE(audio);
    // The comparison is with this count, so sounds recorded earlier do not matter. Of the three
    // events below, A's click and B's enter have clips, which makes two more.
    const size_t before = audio->Effects().size();
    a->OnPointerClick({});
    a->OnPointerEnter({});  // no clip for entering this one
    b->OnPointerEnter({});
    EXPECT_EQ(audio->Effects().size(), before + 2);
}

TEST_F(SmallPanels, TheInterfaceAnimationGrowsAndTurns) {
    // The animation's state is static and outlives a test, so it is reset here and again at the
    // end, before the animated object goes away.
    InterfaceTool::Reset();
    eng::Object* o = t.scene().CreateObject("Pop");
    InterfaceTool::Scaling(o, InterfaceTool::kGrow);
    EXPECT_EQ(o->localScale(), glm::vec3(0));
    InterfaceTool::CD(0.02f);
    // The first step of 0.02 seconds takes the scale from 0 straight to 0.96.
    EXPECT_FLOAT_EQ(o->localScale().x, 0.95f + 0.01f);
    // Twenty further steps are more than the remaining 0.04 should need, so this also shows that
    // calls after the end do not push the scale past 1.
    for (int i = 0; i < 20; ++i) InterfaceTool::CD(0.02f);
    EXPECT_EQ(o->localScale(), glm::vec3(1));
    EXPECT_FALSE(InterfaceTool::isObjectScaling);

    InterfaceTool::Scaling(o, InterfaceTool::kTurn);
    InterfaceTool::CD(0.02f);
    // The turn starts at 5 degrees and loses 0.2 a step: 4.8 here, then 4.6.
    EXPECT_NEAR(o->localEulerAngles().z, 4.8f, 1e-3);
    InterfaceTool::CD(0.02f);
    EXPECT_NEAR(o->localEulerAngles().z, 4.6f, 1e-3);
    // Starts at 2 to count the two steps already taken above.
    int steps = 2;
    // The limit of 100 ends the loop even if the flag stays set.
    while (InterfaceTool::isObjectScaling && steps < 100) {
        InterfaceTool::CD(0.02f);
        ++steps;
    }
    EXPECT_GE(steps, 25);  // 5 degrees in steps of 0.2, give or take the rounding
    EXPECT_LE(steps, 26);
    // The end is compared exactly, so no small leftover angle may remain.
    EXPECT_EQ(o->localRotation(), glm::quat(1, 0, 0, 0));

    // An unknown mode must not raise the running flag, or the tool would count as busy with
    // nothing to finish.
    InterfaceTool::Scaling(o, 9);  // no such mode
    EXPECT_FALSE(InterfaceTool::isObjectScaling);
    InterfaceTool::Reset();
}

}  // namespace
