// The hold-and-tap button on its own, in the wilds with the figure out of the camp: when a hold
// becomes a press and draws the bow, what a release shoots and hands the HUD as the draw, and how
// taps gather into single and double clicks.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/PlayScript.h"
#include "common/GameFixture.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"
#include "player/ButtonExtension.h"
#include "player/PlayerAction.h"
#include "player/PlayerMoveAi.h"
#include "player/PlayerTools.h"
#include "shell/Rows.h"

namespace {

constexpr int kBow = 2;  // the shipped hunting bow's Weapon id

// Stands on the figure beside its own draw and shot, counting them, and takes the button's
// three events.
class Archer : public eng::Script {
    ENG_SCRIPT(Archer, eng::Script)
public:
    int draws = 0, shots = 0, presses = 0, clicks = 0, doubles = 0;

    void PlayerArchery() { ++draws; }
    void Archery() { ++shots; }
    void Pressed() { ++presses; }
    void Clicked() { ++clicks; }
    void DoubleClicked() { ++doubles; }

    ENG_METHODS(PlayerArchery, Archery, Pressed, Clicked, DoubleClicked)
};

class HoldButton : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartNewRecordIn("Map201");
        engine->RunFrames(1);
        UiManager::_Instance->PlayerRecord().GearWeapon = kBow;
        figure = Tools::PlayerGenerate(300, 60, 300);
        ASSERT_TRUE(figure);
        archer = figure->AddComponent<Archer>();
        eng::Object* bow = engine->scene().CreateObject("Bow", engine->scene().Find("Canvas"));
        auto* rect = bow->AddComponent<eng::RectTransform>();
        rect->sizeDelta = {200, 200};
        bow->AddComponent<eng::Image>();
        button = bow->AddComponent<ButtonExtension>();
        for (eng::MethodBinding* event :
             {&button->onPress, &button->onClick, &button->onDoubleClick})
            event->target = "Player";
        button->onPress.method = "Pressed";
        button->onClick.method = "Clicked";
        button->onDoubleClick.method = "DoubleClicked";
    }
    void Step(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(eng::Time::fixedDeltaTime());
    }
    void Tap() {
        button->OnPointerDown({});
        button->OnPointerUp({});
        button->OnPointerClick({});
    }
    // How far the figure's release sent the arrow: the bow's reach times the draw.
    float Drawn() const {
        const float reach = Rows::FindById(DataManager::_Instance->weapon, kBow)->MaxRange;
        return figure->GetComponent<PlayerMoveAi>()->BodyAction()->Range / reach;
    }
    eng::Object* figure = nullptr;
    Archer* archer = nullptr;
    ButtonExtension* button = nullptr;
};

// Each way of using the button, as pointer events and fixed steps of 0.02 s, and what came of it.
TEST_F(HoldButton, HoldsPressesAndTapsInTime) {
    enum Act { Down, Up, Click, Exit, TapOnce, Wait };
    struct Case {
        const char* what;
        bool once;  // responseOnceByPress
        std::vector<std::pair<Act, int>> acts;
        int draws, shots, presses, clicks, doubles;
    } cases[] = {
        {"held exactly 1 s", false, {{Down, 0}, {Wait, 50}}, 0, 0, 0, 0, 0},
        {"held a step beyond 1 s", false, {{Down, 0}, {Wait, 51}}, 1, 0, 1, 0, 0},
        {"held 1.2 s: a press every step beyond", false, {{Down, 0}, {Wait, 60}}, 1, 0, 10, 0, 0},
        {"held 1.2 s, pressing once", true, {{Down, 0}, {Wait, 60}}, 1, 0, 1, 0, 0},
        {"held and released: shot, and the click after is no tap",
         false,
         {{Down, 0}, {Wait, 60}, {Up, 0}, {Click, 0}, {Wait, 30}},
         1,
         1,
         10,
         0,
         0},
        {"left mid-press: shot then, not at the up",
         false,
         {{Down, 0}, {Wait, 60}, {Exit, 0}, {Wait, 5}, {Up, 0}, {Wait, 30}},
         1,
         1,
         10,
         0,
         0},
        {"taps 0.3 s apart",
         false,
         {{TapOnce, 0}, {Wait, 15}, {TapOnce, 0}, {Wait, 25}},
         0,
         0,
         0,
         0,
         1},
        {"taps 0.5 s apart",
         false,
         {{TapOnce, 0}, {Wait, 25}, {TapOnce, 0}, {Wait, 25}},
         0,
         0,
         0,
         2,
         0},
        {"a tap waits its interval", false, {{TapOnce, 0}, {Wait, 19}}, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        button->responseOnceByPress = c.once;
        for (const auto& [act, steps] : c.acts) {
            switch (act) {
                case Down:
                    button->OnPointerDown({});
                    break;
                case Up:
                    button->OnPointerUp({});
                    break;
                case Click:
                    button->OnPointerClick({});
                    break;
                case Exit:
                    button->OnPointerExit({});
                    break;
                case TapOnce:
                    Tap();
                    break;
                case Wait:
                    Step(steps);
                    break;
            }
        }
        EXPECT_EQ(archer->draws, c.draws);
        EXPECT_EQ(archer->shots, c.shots);
        EXPECT_EQ(archer->presses, c.presses);
        EXPECT_EQ(archer->clicks, c.clicks);
        EXPECT_EQ(archer->doubles, c.doubles);
        EXPECT_FALSE(button->isSheJian && archer->shots > 0) << "a shot ends the draw";
    }
}

// The hold past the press duration is the draw the shot reads; a release learns the bow only for
// bow weapons with no target or a creature one.
TEST_F(HoldButton, AReleaseHandsTheHoldPastThePressToTheShot) {
    struct Case {
        int weaponType, opt;
        bool learns;
    } cases[] = {{1, 0, false}, {2, 0, true}, {2, 1, true}, {2, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "WeaponType " << c.weaponType << ", Opt " << c.opt);
        TearDown();
        SetUp();
        UiManager::_Instance->PlayerRecord().WeaponType = c.weaponType;
        MainPanelCtrl::OfHub()->Opt = c.opt;
        button->OnPointerDown({});
        Step(75);
        button->OnPointerUp({});
        EXPECT_EQ(archer->shots, 1);
        EXPECT_NEAR(Drawn(), 0.5f, 1e-4) << "the hold past the press";
        EXPECT_EQ(figure->GetComponent<PlayerMoveAi>()->isYuan, c.learns);
    }
}

// The same through the pointer as a player holds it: a press held 1.5 s on the button.
TEST_F(HoldButton, HeldByThePointerItDrawsAndShootsOnce) {
    std::string error;
    auto commands = ParsePlayScript("drag Canvas/Bow Canvas/Bow 1.5\n", &error);
    ASSERT_TRUE(commands) << error;
    std::ostringstream log;
    HeadlessRunner runner(*engine, log);
    ASSERT_EQ(runner.Play(*commands), 0) << log.str();
    EXPECT_EQ(archer->draws, 1);
    EXPECT_EQ(archer->shots, 1);
    EXPECT_NEAR(Drawn(), 0.5f, 0.1f);
    Step(30);
    EXPECT_EQ(archer->clicks, 0) << "a press is no tap";
}

}  // namespace
