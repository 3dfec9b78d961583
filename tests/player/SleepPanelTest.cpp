// Sleeping in the camp's hammock in the Harbour's wilds, as the player meets it: the circle by
// the bed, Look and Use open the sleep panel; sleeping hides the figure, the HUD and the panel's
// body and fills the energy 2 a second up to the cap; the button or a hit wakes the figure and
// saves; a sleeping guide step counts; the dreams ask for a video only when their reward has
// something to pay.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "home/DiePanel/DiePanelCtrl.h"
#include "home/DiePanel/DiePanelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Notice.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/services/DesktopAdClient.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/EnemyMoveAi.h"
#include "player/HarbourPlayFixture.h"
#include "player/PlayerMoveAi.h"
#include "player/PreyMoveAi.h"
#include "player/SleepPanel/SleepPanelCtrl.h"
#include "player/SleepPanel/SleepPanelManager.h"
#include "player/SleepTree.h"
#include "shell/ToolsUi.h"

namespace {

constexpr const char* kPanel = "Canvas/SleepPanel";
constexpr const char* kNothingWaits = "Nothing waits for that dream now";

class SleepAtTheBed : public HarbourPlay {
protected:
    void SetUp() override {
        HarbourPlay::SetUp();
        eng::AnalyticsRecorder::Shared().Clear();
    }

    // The figure out of the camp, by the hammock, with `energy` of `max`; the panel opened by
    // Look and Use.
    void ComeToTheBed(int energy, int max) {
        ASSERT_EQ(Play("tap Canvas/Camp/Bg/Out\nframes 2\n"), 0) << log.str();
        auto beds = engine->scene().FindComponents<SleepTree>();
        ASSERT_EQ(beds.size(), 1u) << "one bed stands in the wilds";
        bed = beds.front();
        CircleNear(bed->gameObject()->position());
        Record().MaxPlayerPower = max;
        Record().PlayerPower = energy;
        ASSERT_EQ(Play("frames 2\ntap Canvas/Camp/Bg/Find\ntap Canvas/Camp/Bg/Use\n"), 0)
            << log.str();
        ASSERT_TRUE(PanelOpen()) << "Use on the bed opens the sleep panel";
        figure = UiManager::_Instance->player.get();
        eng::Notice::Clear();
    }
    // A new game for the next case of a table, in the development environment when asked.
    void Again(bool development = false) {
        TearDown();
        dev = development;
        SetUp();
    }

    SleepPanelCtrl& Ctrl() { return *SleepPanelManager::CtrlOfHub(); }
    // The object at `path`, which may be hidden: below the sleep panel through the hub's panel.
    eng::Object* At(const std::string& path) {
        const std::string panel = std::string(kPanel) + "/";
        UiManager& hub = *UiManager::_Instance;
        if (path.rfind(panel, 0) == 0 && hub.SleepPanel)
            return hub.SleepPanel->Find(path.substr(panel.size()));
        return engine->scene().Find(path);
    }
    template <class T>
    T* Widget(const std::string& path) {
        eng::Object* o = At(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    bool PanelOpen() {
        eng::Object* panel = UiManager::_Instance->SleepPanel.get();
        return panel && panel->activeInHierarchy();
    }
    bool Shown(const std::string& path) {
        eng::Object* o = At(path);
        return o && o->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) {
        auto* text = Widget<eng::Text>(path);
        return text ? text->text : "<no text at " + path + ">";
    }
    bool Asleep() { return UiManager::_Instance->isSleepNow; }
    bool BodyShown() { return figure->Find("Body")->activeSelf(); }
    bool HudShown() { return Shown("Canvas/MainPanel"); }
    bool SleeperShown() { return bed->gameObject()->Find(SleepTree::kSleeper)->activeSelf(); }
    bool BedSways() {
        return bed->gameObject()->GetComponent<eng::Animator>()->GetBool(SleepTree::kSleeping);
    }
    static std::string Toast() {
        std::string last;
        for (const auto& line : eng::Notice::All())
            if (line.kind == "toast") last = line.text;
        return last;
    }
    int SavedEnergy() {
        return FileAccounts().at(0).AcctonData.at(0).AcctonArchive.at(0).PlayerPower;
    }
    void TapSleep() { ASSERT_EQ(Play("tap Canvas/SleepPanel/SleepBtn\n"), 0) << log.str(); }
    // The figure awake as every wake-up leaves it: panel closed, body, HUD and bed as before.
    void ExpectAwake() {
        EXPECT_FALSE(PanelOpen());
        EXPECT_FALSE(Asleep());
        EXPECT_TRUE(BodyShown());
        EXPECT_TRUE(HudShown());
        EXPECT_FALSE(SleeperShown());
        EXPECT_FALSE(BedSways());
        EXPECT_FALSE(figure->GetComponent<PlayerMoveAi>()->isBusy);
        EXPECT_EQ(TextAt("Canvas/SleepPanel/SleepBtn/Text"),
                  Tools::StrHin(SleepPanelCtrl::kAwakeText));
        EXPECT_FALSE(Shown("Canvas/SleepPanel/Tips"));
    }
    void AddGuideStep(int type, int par, int done) {
        ::Guide row;
        row.Id = 9901;
        row.Type = type;
        row.Par = par;
        Tables().guide.push_back(row);
        Record().GuideId = row.Id;
        Record().GuidePar = done;
    }
    eng::DesktopAdClient& Ads() { return engine->Service<eng::DesktopAdClient>(); }
    static const eng::AnalyticsRecorder& Analytics() { return eng::AnalyticsRecorder::Shared(); }

    SleepTree* bed = nullptr;
    eng::Object* figure = nullptr;
};

TEST_F(SleepAtTheBed, UseOnTheBedOpensThePanelAwakeWithTheEnergy) {
    ComeToTheBed(35, 100);
    EXPECT_EQ(TextAt("Canvas/SleepPanel/Bg/NowEp"), "35/100");
    EXPECT_FLOAT_EQ(Widget<eng::Slider>("Canvas/SleepPanel/Ep")->value(), 0.35f);
    EXPECT_EQ(Widget<eng::Image>("Canvas/SleepPanel/Bg/Face")->sprite,
              Tools::PlayerAccoutIcon(UiManager::_Instance->playerdata->Face));
    EXPECT_TRUE(Shown("Canvas/SleepPanel/Bg"));
    EXPECT_FALSE(Shown("Canvas/SleepPanel/Tips"));
    EXPECT_EQ(TextAt("Canvas/SleepPanel/SleepBtn/Text"), "Sleep");
    EXPECT_EQ(TextAt("Canvas/SleepPanel/Tips/CmBtn/Text"), Tools::StrHin(664));
    EXPECT_EQ(TextAt("Canvas/SleepPanel/Tips/LcBtn/Tips"), Tools::StrHin(716));
    EXPECT_FALSE(Asleep());
}

// Energy 2 a second up to the cap, read at each tick; the figure sleeps on when full.
TEST_F(SleepAtTheBed, EnergyRisesTwoASecondToTheCapAndTheFigureSleepsOnUntilWoken) {
    struct Case {
        int from;
        int after[4];  // at 0.5, 1.5, 2.5 and 3.5 s
    };
    for (const Case c : {Case{95, {95, 97, 99, 100}}, Case{99, {99, 100, 100, 100}}}) {
        SCOPED_TRACE(c.from);
        Again();
        ComeToTheBed(c.from, 100);
        TapSleep();
        EXPECT_TRUE(Asleep());
        EXPECT_FALSE(BodyShown());
        EXPECT_FALSE(HudShown());
        EXPECT_FALSE(Shown("Canvas/SleepPanel/Bg"));
        EXPECT_TRUE(Shown("Canvas/SleepPanel/Tips"));
        EXPECT_TRUE(SleeperShown());
        EXPECT_TRUE(BedSways());
        EXPECT_TRUE(figure->GetComponent<PlayerMoveAi>()->isBusy);
        EXPECT_EQ(TextAt("Canvas/SleepPanel/SleepBtn/Text"), "Wake up");
        for (int k = 0; k < 4; ++k) {
            ASSERT_EQ(Play(k == 0 ? "wait 0.5\n" : "wait 1\n"), 0);
            EXPECT_EQ(Record().PlayerPower, c.after[k]) << "at " << k + 0.5 << " s";
            EXPECT_EQ(TextAt("Canvas/SleepPanel/Bg/NowEp"), std::to_string(c.after[k]) + "/100");
        }
        EXPECT_EQ(TextAt("Canvas/SleepPanel/Bg/NowEp"), "100/100");
        EXPECT_EQ(Toast(), "You are fully rested");
        EXPECT_FALSE(Ctrl().isSleep) << "full: the regeneration stops";
        EXPECT_TRUE(Asleep()) << "but the figure sleeps on";
        EXPECT_FALSE(BodyShown());
        ASSERT_EQ(Play("wait 2\n"), 0);
        EXPECT_EQ(Record().PlayerPower, 100);

        eng::Notice::Clear();
        TapSleep();
        ExpectAwake();
        EXPECT_EQ(Toast(), "You are fully rested");
        EXPECT_EQ(SavedEnergy(), 100) << "the wake-up saves";
    }
}

TEST_F(SleepAtTheBed, AtFullEnergyTheButtonOnlyClosesThePanel) {
    ComeToTheBed(100, 100);
    AddGuideStep(SleepPanelCtrl::kSleepGuide, 3, 2);
    TapSleep();
    ExpectAwake();
    EXPECT_EQ(Toast(), "You are fully rested");
    EXPECT_EQ(Record().GuidePar, 2) << "no sleep, no guide progress";
    EXPECT_EQ(SavedEnergy(), 100);
}

TEST_F(SleepAtTheBed, TheBackButtonClosesThePanelAwake) {
    ComeToTheBed(40, 100);
    ASSERT_EQ(Play("tap Canvas/SleepPanel/Bg/BackBtn\n"), 0) << log.str();
    ExpectAwake();
    EXPECT_EQ(Toast(), "");
    // Use opens it again, filled anew.
    Record().PlayerPower = 42;
    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Use\n"), 0) << log.str();
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(TextAt("Canvas/SleepPanel/Bg/NowEp"), "42/100");
}

// An enemy's or a prey animal's blow wakes a sleeper, saves, and still lands.
TEST_F(SleepAtTheBed, AHitWakesTheSleeper) {
    struct Case {
        const char* what;
        bool prey;
        int energy;  // when the blow lands; 100 is full
        const char* toast;
    };
    for (const Case c : {Case{"an enemy, regenerating", false, 60, ""},
                         Case{"a prey animal, regenerating", true, 60, ""},
                         Case{"an enemy, full", false, 100, "You are fully rested"}}) {
        SCOPED_TRACE(c.what);
        Again();
        ComeToTheBed(c.energy == 100 ? 99 : c.energy, 100);
        Record().Hp = Record().MaxHp = 50;
        figure->GetComponent<PlayerMoveAi>()->Hp = 50;
        TapSleep();
        ASSERT_EQ(Play(c.energy == 100 ? "wait 1.5\n" : "wait 0.5\n"), 0);
        ASSERT_EQ(Record().PlayerPower, c.energy);
        ASSERT_TRUE(Asleep());
        eng::Notice::Clear();

        eng::Object* foe = engine->scene().CreateObject("Foe");
        foe->SetPosition(figure->position() + glm::vec3(1, 0, 0));
        foe->SetActive(false);  // only its blow, not its steps
        if (c.prey) {
            auto* animal = foe->AddComponent<PreyMoveAi>();
            animal->Go = figure;
            animal->Attack = 4;
            animal->SubtractHp();
        } else {
            auto* enemy = foe->AddComponent<EnemyMoveAi>();
            enemy->Go = figure;
            enemy->Attack = 4 + Record().Defense;
            enemy->SubtractHp();
        }
        ExpectAwake();
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_EQ(Record().Hp, 46) << "the blow lands all the same";
        EXPECT_EQ(SavedEnergy(), c.energy);
    }
}

// The wilds' boar, come near the sleeping figure, notices it, comes and bites it awake.
TEST_F(SleepAtTheBed, TheBoarsBiteWakesTheSleeper) {
    ComeToTheBed(50, 100);
    Record().Hp = Record().MaxHp = 100;
    figure->GetComponent<PlayerMoveAi>()->Hp = 100;
    TapSleep();
    EnemyMoveAi* boar = nullptr;
    for (EnemyMoveAi* enemy : engine->scene().FindComponents<EnemyMoveAi>())
        if (enemy->Category == 1) boar = enemy;
    ASSERT_TRUE(boar) << "a boar stands in the wilds";
    boar->gameObject()->SetPosition(figure->position() + glm::vec3(4, 0, 0));
    for (int i = 0; i < 200 && Asleep(); ++i) ASSERT_EQ(Play("wait 0.05\n"), 0) << log.str();
    ExpectAwake();
    EXPECT_LT(Record().Hp, 100) << "bitten";
    EXPECT_EQ(SavedEnergy(), Record().PlayerPower);
}

TEST_F(SleepAtTheBed, FallingAsleepCountsTowardsASleepingGuideStep) {
    struct Case {
        int type, par, done;
        bool completes;
        int parAfter;
    };
    for (const Case c :
         {Case{6, 3, 2, true, 0}, Case{6, 3, 0, false, 1}, Case{5, 1, 0, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.par) + " " +
                     std::to_string(c.done));
        Again();
        ComeToTheBed(50, 100);
        AddGuideStep(c.type, c.par, c.done);
        TapSleep();
        EXPECT_EQ(Record().GuidePar, c.parAfter);
        EXPECT_EQ(Record().GuideId, c.completes ? 9902 : 9901);
        EXPECT_EQ(Toast(), c.completes ? Tools::StrHin(619) : "");
        EXPECT_EQ(Analytics().Count("missionCompleted", "9901"), c.completes ? 1 : 0);
        ASSERT_EQ(Play("wait 0.6\n"), 0);
        const ::Archive saved = FileAccounts().at(0).AcctonData.at(0).AcctonArchive.at(0);
        if (c.completes) {
            EXPECT_EQ(saved.GuideId, 9902) << "saved half a second later";
        }
        EXPECT_TRUE(Asleep());
    }
}

// The figure's energy raised elsewhere while it sleeps (a higher maximum, filled) is never
// taken back down by a tick.
TEST_F(SleepAtTheBed, EnergyRaisedElsewhereWhileAsleepIsKept) {
    ComeToTheBed(90, 100);
    TapSleep();
    Record().MaxPlayerPower = 110;
    Record().PlayerPower = 110;
    ASSERT_EQ(Play("wait 1.5\n"), 0);
    EXPECT_EQ(Record().PlayerPower, 110);
    EXPECT_FALSE(Ctrl().isSleep);
    EXPECT_TRUE(Asleep());
}

// Each dream asks for a video (reported, its kind pending), in development too; one whose reward
// has nothing to pay only says so.
TEST_F(SleepAtTheBed, DreamsAskForAVideoOnlyWithSomethingToPay) {
    struct Case {
        const char* button;
        AdRewardKind kind;
        const char* item;
        double price;
        std::function<void(UiManager&)> context;  // what the reward would pay; none: nothing
        bool dev;
    };
    auto gift = [](UiManager& hub) {
        // A gift on the pop-up, which stays behind the sleeping figure's panel.
        hub.InitDiePanel();
        hub.DiePanelManager->DiePanelctrl->Gp = 30;
        hub.DiePanel->SetActive(false);
    };
    const Case cases[] = {
        {"CmBtn", AdRewardKind::MaxEnergy, "FCM", 10, nullptr, false},
        {"CmBtn", AdRewardKind::MaxEnergy, "FCM", 10, nullptr, true},
        {"QmBtn", AdRewardKind::UnlockStep, "DMM", 1, nullptr, false},
        {"QmBtn", AdRewardKind::UnlockStep, "DMM", 1, [](UiManager& hub) { hub.keji = 3; }, false},
        {"FtBtn", AdRewardKind::Gift, "FTM", 1, nullptr, false},
        {"FtBtn", AdRewardKind::Gift, "FTM", 1, gift, false},
        {"LcBtn", AdRewardKind::OfflineEarnings, "FYM", 1, nullptr, false},
        {"LcBtn", AdRewardKind::OfflineEarnings, "FYM", 1, [](UiManager& hub) { hub.Tim = 500; },
         true},
    };
    for (const Case& c : cases) {
        const bool pays = c.kind == AdRewardKind::MaxEnergy || c.context;
        SCOPED_TRACE(std::string(c.button) + (pays ? " with" : " without") + " a reward" +
                     (c.dev ? ", development" : ""));
        Again(c.dev);
        ComeToTheBed(50, 100);
        UiManager& hub = *UiManager::_Instance;
        if (c.context) c.context(hub);
        TapSleep();
        eng::AnalyticsRecorder::Shared().Clear();
        eng::Notice::Clear();
        ASSERT_EQ(Play(std::string("tap Canvas/SleepPanel/Tips/") + c.button + "\n"), 0)
            << log.str();
        if (!pays) {
            EXPECT_EQ(Toast(), kNothingWaits);
            EXPECT_EQ(hub.dreamType, AdRewardKind::None);
            EXPECT_TRUE(hub.OdID.empty());
            EXPECT_EQ(Analytics().Count("chargeRequest"), 0);
            EXPECT_FALSE(Ads().IsShowing());
            continue;
        }
        EXPECT_EQ(Toast(), "");
        EXPECT_EQ(hub.dreamType, c.kind);
        ASSERT_FALSE(hub.OdID.empty());
        ASSERT_EQ(Analytics().Count("chargeRequest", hub.OdID), 1);
        const eng::AnalyticsEvent& request = Analytics().events().back();
        EXPECT_EQ(request.item, c.item);
        EXPECT_EQ(request.amount, 1.0);
        EXPECT_EQ(request.currency, "GG");
        EXPECT_EQ(request.virtualAmount, c.price);
        EXPECT_EQ(request.payment, "YL");
        EXPECT_TRUE(Ads().IsShowing()) << "a video, in development too";
        EXPECT_TRUE(Asleep()) << "the dream is dreamt asleep";
    }
}

// The strength dream's video, closed, pays its reward through the video dispatch.
TEST_F(SleepAtTheBed, TheStrengthDreamRaisesTheMaximumWhenItsVideoCloses) {
    ComeToTheBed(50, 100);
    TapSleep();
    ASSERT_EQ(Play("tap Canvas/SleepPanel/Tips/CmBtn\n"), 0) << log.str();
    ASSERT_TRUE(Ads().IsShowing());
    ASSERT_EQ(Play("wait 5.1\ntap VideoCanvas/VideoPanel/Bg/CloseBtn\nframes 1\n"), 0) << log.str();
    EXPECT_EQ(Record().MaxPlayerPower, 110);
    EXPECT_EQ(UiManager::_Instance->dreamType, AdRewardKind::None);
}

}  // namespace
