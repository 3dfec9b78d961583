// Village walkers in the real home: their patrol, their lines over their heads, the figure they
// stop for, the recruited member's double and the walk away, and the scripted walks and turns a
// cutscene gives them and the player figure.
#include <gtest/gtest.h>

#include "guests/NpcMoveAi.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Text.h"
#include "player/PlayerMoveAi.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"
#include "world/WorldFixture.h"

namespace {

class NpcWalker : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        StartNewGame();
        EnterMain();
    }

    // A walker at (50, 0, 50) facing +z, as the spawner makes them.
    NpcMoveAi* Walker(int category, float speed, int id = 0) {
        eng::Object* body = engine->scene().CreateObject("Walker");
        body->SetPosition({50, 0, 50});
        body->SetTag("Npc");
        auto* ai = body->AddComponent<NpcMoveAi>();
        ai->Id = id;
        ai->Type = 6;
        ai->Category = category;
        ai->Speed = speed;
        ai->Init();
        return ai;
    }

    // Plays until the walker stands at `point` (at most 20 s); false when it never gets there.
    bool PlayUntilAt(NpcMoveAi& ai, glm::vec3 point) {
        for (int i = 0; i < 1000; ++i) {
            engine->Frame(eng::Time::fixedDeltaTime());
            if (ai.gameObject()->position() == point) return true;
        }
        return false;
    }

    void Play(float seconds) {
        const int steps = int(seconds / eng::Time::fixedDeltaTime() + 0.5f);
        for (int i = 0; i < steps; ++i) engine->Frame(eng::Time::fixedDeltaTime());
    }

    // The line in the bubble over `object`; empty when there is none.
    static std::string Bubble(eng::Object& object) {
        for (auto& child : object.children()) {
            if (child->name() != "ND" || child->destroyPending()) continue;
            eng::Object* text = child->Find("NBack/NameShow");
            if (auto* widget = text ? text->GetComponent<eng::Text>() : nullptr)
                return widget->text;
        }
        return {};
    }
};

TEST_F(NpcWalker, PatrolsTwelveUnitsAheadAndBackAndOnlyTalkersSpeak) {
    struct Case {
        int category;
        bool speaks;
    } cases[] = {{2, true}, {1, false}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        NpcMoveAi* ai = Walker(c.category, 4);
        eng::Object& body = *ai->gameObject();
        EXPECT_EQ(ai->Hp, 10);
        EXPECT_EQ(ai->End, glm::vec3(50, 0, 62));
        ASSERT_TRUE(PlayUntilAt(*ai, ai->End));
        EXPECT_EQ(ai->Now, ai->Open);
        EXPECT_EQ(Bubble(body), c.speaks ? Tools::StrAt(NpcMoveAi::kFarEndLine) : "");
        ASSERT_TRUE(PlayUntilAt(*ai, ai->Open));
        EXPECT_EQ(ai->Now, ai->End);
        EXPECT_EQ(Bubble(body), c.speaks ? Tools::StrAt(NpcMoveAi::kHomeLine) : "");
        eng::Destroy(&body);
    }
}

TEST_F(NpcWalker, StopsForAFigureAndWalksOnWhenItGoesUnlessItStandsStill) {
    for (float speed : {4.0f, 0.0f}) {
        SCOPED_TRACE(speed);
        NpcMoveAi* ai = Walker(1, speed);
        eng::Object& body = *ai->gameObject();
        body.AddComponent<eng::SphereCollider>()->isTrigger = true;
        eng::Object* figure = engine->scene().CreateObject("Visitor");
        figure->SetTag("Role");
        figure->AddComponent<eng::SphereCollider>();
        figure->AddComponent<eng::Rigidbody>();
        figure->SetPosition({50.6f, 0, 50});
        Play(0.5f);
        EXPECT_FALSE(ai->Run);
        EXPECT_TRUE(ai->Look);
        const glm::vec3 stood = body.position();
        EXPECT_NEAR(glm::dot(body.forward(), glm::vec3(1, 0, 0)), 1.0f, 0.05f);
        Play(0.5f);
        EXPECT_EQ(body.position(), stood);
        figure->SetPosition({500, 0, 500});
        Play(0.5f);
        EXPECT_FALSE(ai->Look);
        EXPECT_EQ(ai->Run, speed > 0);
        eng::Destroy(figure);
        eng::Destroy(&body);
        Play(0.1f);
    }
}

TEST_F(NpcWalker, ARecruitableDoubleLeavesOnceItsMemberIsRecruited) {
    DataManager& tables = Tables();
    ::Family member;
    member.Id = 1;
    member.CNpcID = 41;
    tables.family.push_back(member);
    ::Data& slot = *UiManager::_Instance->playerdata;
    struct Case {
        int state;  // -1: no record of the member
        bool stays;
    } cases[] = {{-1, true}, {0, true}, {1, false}, {2, false}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        slot.myfamily.clear();
        if (c.state >= 0) slot.myfamily.push_back({member.Id, c.state, 0, 0, 0});
        eng::Ref<eng::Object> body =
            Walker(NpcMoveAi::kRecruitable, 0, member.CNpcID)->gameObject();
        Play(0.1f);
        EXPECT_EQ(bool(body), c.stays);
        if (body) eng::Destroy(body.get());
        Play(0.1f);
    }
    tables.family.pop_back();
}

TEST_F(NpcWalker, ARecruitedWalkerSaysGoodbyeAndVanishesAtItsPatrolEnd) {
    NpcMoveAi* ai = Walker(1, 0);
    eng::Ref<eng::Object> body = ai->gameObject();
    ai->OverRec();
    EXPECT_EQ(Bubble(*body), Tools::StrAt(NpcMoveAi::kLeavingLine));
    Play(4.0f);  // 12 units at 1.4 a second take 8.6 s
    ASSERT_TRUE(body);
    EXPECT_NEAR(body->position().z, 50 + 4 * 1.4f, 0.3f);
    Play(6.0f);
    EXPECT_FALSE(body);
}

// The walker and the figure take a cutscene's walks and turns alike: the last step lands on the
// target and a turn stops on the rotation it was sent to.
TEST_F(NpcWalker, ScriptedWalksAndTurnsEndOnTheirTargets) {
    NpcMoveAi* npc = Walker(1, 0);
    eng::Object* figureBody = engine->scene().CreateObject("Player");
    auto* figure = figureBody->AddComponent<PlayerMoveAi>();
    auto walkTo = [&](auto* mover) {
        mover->gameObject()->SetPosition({0, 0, 0});
        mover->destination = {0, 0, 3};
        mover->speedplot = 2;
        mover->plot();
    };
    walkTo(npc);
    walkTo(figure);
    Play(1.0f);
    EXPECT_TRUE(npc->isPlot);
    EXPECT_NEAR(npc->gameObject()->position().z, 2.0f, 1e-3);
    EXPECT_NEAR(figure->gameObject()->position().z, 2.0f, 1e-3);
    Play(0.7f);
    EXPECT_FALSE(npc->isPlot);
    EXPECT_FALSE(figure->isPlot);
    EXPECT_LT(glm::distance(npc->gameObject()->position(), {0, 0, 3}), 0.1f);
    EXPECT_LT(glm::distance(figure->gameObject()->position(), {0, 0, 3}), 0.1f);

    auto turnTo = [&](auto* mover) {
        mover->gameObject()->SetEulerAngles({0, 0, 0});
        mover->Rotdestination = {0, 90, 0};
        mover->Rotspeedplot = 7;
        mover->Rotplot();
    };
    turnTo(npc);
    turnTo(figure);
    int steps = 0;
    while ((npc->RotisPlot || figure->RotisPlot) && steps < 100) Play(0.02f), ++steps;
    EXPECT_EQ(steps, 13);  // twelve steps of 7 and the last 6
    EXPECT_NEAR(npc->gameObject()->eulerAngles().y, 90.0f, 1e-3);
    EXPECT_NEAR(figure->gameObject()->eulerAngles().y, 90.0f, 1e-3);
}

}  // namespace
