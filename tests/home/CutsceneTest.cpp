// The opening cutscene in the real home: a new slot's figure stands in the zone, the zone plays
// its plot's rows one step at a time at their times, and at the end the HUD is back, the figure
// gone and the plot recorded and saved; and the guide arrow beside the figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "home/CutsceneContentCheck.h"
#include "home/InterludePlayer.h"
#include "home/PlayerJT.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Notice.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Resources.h"
#include "player/PlayerMoveAi.h"
#include "shell/DataManager.h"
#include "shell/Tools.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "world/ScaleAndMove.h"
#include "world/WorldFixture.h"

namespace {

constexpr int kPlot = 7;
// Texts no one else says in a bubble (guests arriving at the inn have lines of their own).
constexpr int kLineA = 740, kLineB = 743, kLineC = 744;

::Drama Row(int step, float at, int kind) {
    ::Drama d;
    d.Id = kPlot;
    d.Step = step;
    d.BoTime = at;
    d.ObjType = kind;
    return d;
}

class Cutscene : public WorldFixture {
protected:
    // A new slot that has played no cutscene, with `rows` as the whole "Json/Drama" and one plot
    // for the zone of "Main"; then "Main" and its first frame, in which the figure enters.
    void Enter(std::vector<::Drama> rows, std::vector<::PlayerPloat> played = {}) {
        ::Data& slot = started ? Tables().Curret->AcctonData.at(0) : StartNewGame();
        started = true;
        slot.PlayerPlot = std::move(played);
        ::Plot plot;
        plot.Id = kPlot;
        plot.Area = "Opening";
        Tables().plot = {plot};
        Tables().drama = std::move(rows);
        eng::Notice::Clear();
        EnterMain(eng::Time::fixedDeltaTime());
    }

    InterludePlayer* Zone() {
        eng::Object* zone = Root("Opening");
        return zone && !zone->destroyPending() ? zone->GetComponent<InterludePlayer>() : nullptr;
    }
    bool HudShown() {
        eng::Object* hud = engine->scene().Find("Canvas/MainPanel");
        return hud && hud->activeInHierarchy();
    }
    void Play(float seconds) {
        const int steps = int(std::lround(seconds / eng::Time::fixedDeltaTime()));
        for (int i = 0; i < steps; ++i) engine->Frame(eng::Time::fixedDeltaTime());
    }
    static std::vector<std::string> Bubbles() {
        std::vector<std::string> said;
        const std::string ours[] = {Tools::StrAt(kLineA), Tools::StrAt(kLineB),
                                    Tools::StrAt(kLineC)};
        for (const auto& n : eng::Notice::All())
            if (n.kind == "bubble" &&
                std::find(std::begin(ours), std::end(ours), n.text) != std::end(ours))
                said.push_back(n.text);
        return said;
    }
    UiManager& Hub() { return *UiManager::_Instance; }
    bool started = false;
};

::Drama Says(int step, float at, int line) {
    ::Drama d = Row(step, at, InterludePlayer::kFigure);
    d.Speak = line;
    return d;
}

TEST_F(Cutscene, StepsPlayAtTheirTimesAndTheEndComesAtTheTimeOfTheRowAfterStepOne) {
    // Steps 3, 2, 1 at 0, 2 and 5 s; the row after step 1 ends the cutscene at 7 s.
    std::vector<::Drama> rows = {Says(3, 0, kLineA), Says(2, 2, kLineB), Says(1, 5, kLineC),
                                 Row(0, 7, 0)};
    rows.back().Id = 0;
    Enter(rows);
    ASSERT_TRUE(Zone());
    EXPECT_FALSE(HudShown());
    EXPECT_FALSE(Hub().isWhetherAttack);
    EXPECT_FALSE(Hub().player->GetComponent<PlayerMoveAi>()->isStorageLocation);
    EXPECT_TRUE(eng::Camera::main()->object()->GetComponent<ScaleAndMove>()->istrue);
    struct Moment {
        float at;
        size_t said;
    } moments[] = {{1.9f, 1}, {2.1f, 2}, {4.9f, 2}, {5.1f, 3}};
    float now = eng::Time::fixedDeltaTime();
    for (const Moment& m : moments) {
        Play(m.at - now);
        now = m.at;
        EXPECT_EQ(Bubbles().size(), m.said) << "at " << m.at << " s";
        EXPECT_FALSE(HudShown());
    }
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{Tools::StrAt(kLineA), Tools::StrAt(kLineB),
                                                   Tools::StrAt(kLineC)}));
    Play(6.9f - now);
    EXPECT_TRUE(Hub().player);
    Play(0.2f);
    EXPECT_TRUE(HudShown());
    EXPECT_FALSE(Hub().player);
    EXPECT_FALSE(Root("Player"));
    EXPECT_FALSE(Root("Opening"));
    ASSERT_EQ(Hub().playerdata->PlayerPlot.size(), 1u);
    EXPECT_EQ(Hub().playerdata->PlayerPlot[0].ID, kPlot);
    // Saved at once: the file holds the played plot before any autosave.
    const auto accounts = FileAccounts();
    ASSERT_FALSE(accounts.empty());
    EXPECT_EQ(accounts[0].AcctonData.at(0).PlayerPlot.size(), 1u);
}

TEST_F(Cutscene, RowsThatCannotPlayAsWrittenStillLetTheCutsceneEnd) {
    struct Case {
        const char* what;
        std::vector<::Drama> rows;
        size_t said;
    };
    ::Drama missingActor = Row(2, 0, InterludePlayer::kActor);
    missingActor.Name = "Nobody";
    missingActor.Speak = kLineA;
    missingActor.Thing = InterludePlayer::kOpenGuide;
    const Case cases[] = {
        // Step 2 is missing: it is passed over, not sought every frame with the HUD hidden.
        {"a skipped step", {Says(3, 0, kLineA), Says(1, 1, kLineC)}, 2},
        // The last row of the table has no row after it: the end is due at once.
        {"no row after the last", {Says(1, 0, kLineA)}, 1},
        // An actor never spawned: the row stops before its bubble and its guide action.
        {"a missing actor", {missingActor, Says(1, 1, kLineC)}, 1},
        {"a plot with no rows", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(c.rows);
        Play(3);
        EXPECT_EQ(Bubbles().size(), c.said);
        EXPECT_TRUE(HudShown());
        EXPECT_FALSE(Root("Player"));
        EXPECT_FALSE(Root("Opening"));
        EXPECT_EQ(Hub().playerdata->PlayerPlot.size(), 1u);
        EXPECT_FALSE(Hub().GuidePanel);
    }
    EXPECT_TRUE(eng::Log::Contains("cutscene actor 'Nobody' is missing"));
}

TEST_F(Cutscene, FigureTurnsAtTheMoveSpeedAndAGlideAtSpeedZeroNeverArrives) {
    ::Drama turn = Row(2, 0, InterludePlayer::kFigure);
    turn.Turn = "0,180,0";
    turn.TSpeed = 1;
    turn.MSpeed = 30;
    ::Drama glide = Row(1, 0, InterludePlayer::kCamera);
    glide.Move = "0,50,0";
    glide.MSpeed = 0;
    Enter({turn, glide, Row(0, 30, 0)});
    auto* move = Hub().player->GetComponent<PlayerMoveAi>();
    EXPECT_TRUE(move->RotisPlot);
    EXPECT_EQ(move->Rotspeedplot, 30);
    // From 45 degrees toward 180: 30 a fixed step.
    const float before = Hub().player->eulerAngles().y;
    engine->Frame(eng::Time::fixedDeltaTime());
    EXPECT_NEAR(Hub().player->eulerAngles().y - before, 30, 1e-3);
    Play(1);
    EXPECT_NEAR(Hub().player->eulerAngles().y, 180, 1e-3);
    auto* rig = eng::Camera::main()->object()->GetComponent<ScaleAndMove>();
    const glm::vec3 camera = rig->gameObject()->position();
    Play(2);
    EXPECT_TRUE(rig->isPlot);
    EXPECT_EQ(rig->gameObject()->position(), camera);
}

TEST_F(Cutscene, ActorsSpawnByNameAndASecondOfOneNameLeavesTheFirstRegistered) {
    ::Drama first = Row(4, 0, InterludePlayer::kNewActor);
    first.Name = "Mira";
    first.NpcId = 9002;
    first.Move = "60,2,60";
    ::Drama second = first;
    second.Step = 3;
    second.Move = "62,2,60";
    second.Turn = "0,90,0";
    ::Drama walk = Row(2, 0, InterludePlayer::kActor);
    walk.Name = "Mira";
    walk.Move = "60,2,64";
    walk.MSpeed = 2;
    ::Drama remove = Row(1, 3, InterludePlayer::kRemoveActor);
    remove.Name = "Mira";
    Enter({first, second, walk, remove, Row(0, 10, 0)});
    Play(0.1f);
    InterludePlayer* zone = Zone();
    ASSERT_TRUE(zone);
    eng::Object* mira = zone->Body.at("Mira").get();
    ASSERT_TRUE(mira);
    EXPECT_EQ(mira->tag(), "Npc");
    EXPECT_EQ(zone->Body.size(), 1u);
    int named = 0;
    for (auto& root : engine->scene().roots()) named += root->name() == "Mira";
    EXPECT_EQ(named, 2);
    Play(2.5f);  // the first walks 4 units at 2 a second; the second stands where it came
    EXPECT_NEAR(glm::distance(mira->position(), glm::vec3(60, 2, 64)), 0, 0.1);
    Play(1);
    EXPECT_FALSE(zone->Body.at("Mira"));
    EXPECT_TRUE(zone->Body.count("Mira"));
}

TEST_F(Cutscene, AnyPlayedPlotRemovesTheZoneAndNoCutscenePlays) {
    for (int played : {kPlot, 99}) {
        SCOPED_TRACE(played);
        Enter({Says(1, 0, kLineA)}, {{.ID = played}});
        EXPECT_FALSE(Zone());
        EXPECT_FALSE(Root("Player"));
        EXPECT_TRUE(HudShown());
        Play(1);
        EXPECT_TRUE(Bubbles().empty());
    }
}

TEST_F(Cutscene, TheGuidePointerOpensShowsAndCloses) {
    ::Drama open = Says(3, 0, kLineA);
    open.Thing = InterludePlayer::kOpenGuide;
    ::Drama show = Row(2, 1, InterludePlayer::kFigure);
    show.Thing = InterludePlayer::kShowPointer;
    ::Drama close = Row(1, 2, InterludePlayer::kFigure);
    close.Thing = InterludePlayer::kCloseGuide;
    Enter({open, show, close, Row(0, 5, 0)});
    Play(0.5f);
    ASSERT_TRUE(Hub().GuidePanel);
    eng::Object* pointer = Hub().GuidePanel->Find("Bg/Bu");
    EXPECT_TRUE(Hub().GuidePanel->activeInHierarchy());
    EXPECT_FALSE(pointer->activeSelf());
    Play(1);
    EXPECT_TRUE(pointer->activeInHierarchy());
    Play(1);
    EXPECT_FALSE(pointer->activeSelf());
    EXPECT_FALSE(Hub().GuidePanel->activeSelf());
}

// --- the guide arrow
class GuideArrow : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        StartNewGame();
        EnterMain();
        figure = engine->scene().CreateObject("Player");
        figure->SetPosition({20, 2, 20});
        UiManager::_Instance->player = figure;
    }
    // An arrow made with guide step `step` on map `map`, at the height it floats beside the
    // figure, after its first frame; nullptr when it removed itself.
    PlayerJT* Arrow(int step, int map) {
        UiManager::_Instance->PlayerRecord().GuideId = step;
        UiManager::_Instance->playerdata->MapId = map;
        eng::Object* arrow = engine->scene().CreateObject("Arrow");
        arrow->SetPosition({0, 2.2f, 0});
        auto* jt = arrow->AddComponent<PlayerJT>();
        held = arrow;
        engine->Frame(eng::Time::fixedDeltaTime());
        return held ? jt : nullptr;
    }
    // Where the arrow floats for the figure's place: 1.5 toward the target, 0.2 up.
    glm::vec3 Beside(const glm::vec3& target) const {
        const glm::vec3 at = figure->position();
        const glm::vec3 d = glm::normalize(glm::vec3(target.x - at.x, 0, target.z - at.z));
        return at + d * 1.5f + glm::vec3(0, 0.2f, 0);
    }
    eng::Object* figure = nullptr;
    eng::Ref<eng::Object> held;
};

TEST_F(GuideArrow, PointsFromBesideTheFigureAndGoesNearItsTarget) {
    struct Case {
        int step, map;
        glm::vec3 target;
        float goesWithin;
    } cases[] = {{5, 100, {34, 2.2f, 39}, 0.5f},
                 {26, 100, {9, 2.2f, 46}, 3},
                 {73, 100, {16, 2.2f, 32}, 2},
                 {25, 201, {44, 2.2f, 34.3f}, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        figure->SetPosition({20, 2, 20});
        PlayerJT* arrow = Arrow(c.step, c.map);
        ASSERT_TRUE(arrow);
        EXPECT_EQ(arrow->P, c.target);
        EXPECT_NEAR(glm::distance(held->position(), Beside(c.target)), 0, 1e-4);
        // The figure walks toward the target until the arrow goes.
        const glm::vec3 toward = glm::normalize(glm::vec3(c.target.x - 20, 0, c.target.z - 20));
        float left = glm::distance(Beside(c.target), c.target);
        for (int i = 0; i < 2000 && held; ++i) {
            figure->SetPosition(figure->position() + toward * 0.04f);
            left = glm::distance(Beside(c.target), c.target);
            engine->Frame(eng::Time::fixedDeltaTime());
        }
        EXPECT_FALSE(held);
        EXPECT_LT(left, c.goesWithin);
        EXPECT_GT(left, c.goesWithin - 0.05f);
    }
}

TEST_F(GuideArrow, RemovesItselfWhereItsStepHasNoTargetAndPointsAtTheOriginOnBlankMaps) {
    struct Case {
        int step, map;
        bool stays;
    } cases[] = {{6, 301, false}, {20, 100, false},  {24, 201, false}, {1, 100, false},
                 {8, 100, false}, {141, 100, false}, {5, 309, true},   {5, 306, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + " on " + std::to_string(c.map));
        PlayerJT* arrow = Arrow(c.step, c.map);
        EXPECT_EQ(arrow != nullptr, c.stays);
        if (!arrow) continue;
        EXPECT_EQ(arrow->P, glm::vec3(0));
        eng::Destroy(held.get());
        engine->Frame(eng::Time::fixedDeltaTime());
    }
    // With no figure to float beside, the arrow goes.
    ASSERT_TRUE(Arrow(5, 100));
    eng::Destroy(figure);
    engine->Frame(eng::Time::fixedDeltaTime());
    engine->Frame(eng::Time::fixedDeltaTime());
    EXPECT_FALSE(held);
}

}  // namespace

namespace {

// The shipped cutscene passes the check; a broken copy's gaps are each named.
TEST(CutsceneContent, StepsTextsActorsAndTheZoneAreChecked) {
    eng::Resources assets(HOMESTEAD_ASSETS_DIR);
    DataManager tables;
    ASSERT_TRUE(ContentCheck::ReadTables(assets, tables).empty());
    EXPECT_TRUE(CheckCutscenes(tables, assets).empty());
    ASSERT_FALSE(tables.drama.empty());
    ASSERT_FALSE(tables.plot.empty());
    const int plot = tables.plot[0].Id;
    // Drop step 2, point a bubble and an actor past their tables, and move the zone away.
    std::erase_if(tables.drama, [&](const ::Drama& d) { return d.Id == plot && d.Step == 2; });
    tables.drama[0].Speak = int(tables.language.size());
    for (::Drama& d : tables.drama)
        if (d.ObjType == InterludePlayer::kNewActor) d.NpcId = -1;
    tables.plot[0].Area = "Nowhere";
    std::vector<std::string> reasons;
    for (const auto& p : CheckCutscenes(tables, assets)) reasons.push_back(p.reason);
    const auto has = [&](const std::string& text) {
        return std::any_of(reasons.begin(), reasons.end(),
                           [&](const std::string& r) { return r.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("plot " + std::to_string(plot) + " has no step 2"));
    EXPECT_TRUE(has("row 0: Speak"));
    EXPECT_TRUE(has("NpcId -1 is not a world object"));
    EXPECT_TRUE(has("Area 'Nowhere' is no object of Main"));
}

}  // namespace
