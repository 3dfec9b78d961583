#pragma once
// The Harbour ("Map201") as the player meets it: a new game's record in the first slot, past its
// opening, the scene opened on its camp, and the play-script runner that taps its buttons. A test
// brings the figure out with "tap Canvas/Camp/Bg/Out" and lands it at a spot through the circles.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/PlayScript.h"
#include "common/GameFixture.h"
#include "platform/ui/Text.h"
#include "player/PlayerMoveAi.h"
#include "shell/SlotBuilder.h"
#include "world/MatrixPanel/MatrixItem.h"

class HarbourPlay : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        if (dev) UseDevEnvironment();
        ::Data& slot = StartWithSlot();
        slot.AcctonArchive.assign(1, SlotBuilder::NewRecord("A", Tables()));
        SlotBuilder::FillLists(slot, Tables());
        slot.AcctonArchive[0].Kqlx = 0;
        slot.AcctonArchive[0].PlayerPower = 20;
        Prepare(slot);
        ASSERT_TRUE(engine->scenes().LoadScene("Map201"));
        engine->RunFrames(2);
    }
    // The slot before the Harbour reads it: a test's own record, pack or tasks go in here.
    virtual void Prepare(::Data& /*slot*/) {}

    // Runs a play script; the count of failed commands (0: all passed). A failure writes the
    // debug log after the runner's own lines in `log`.
    int Play(const std::string& script) {
        std::string error;
        auto commands = ParsePlayScript(script, &error);
        EXPECT_TRUE(commands) << error;
        HeadlessRunner runner(*engine, log);
        const int failed = runner.Play(commands.value_or(std::vector<PlayCommand>{}));
        if (failed)
            for (const auto& line : eng::Log::Lines()) log << line << "\n";
        return failed;
    }

    ::Data& Slot() { return *UiManager::_Instance->playerdata; }
    ::Archive& Record() { return UiManager::_Instance->PlayerRecord(); }
    PlayerMoveAi* Move() {
        eng::Object* figure = UiManager::_Instance->player.get();
        return figure ? figure->GetComponent<PlayerMoveAi>() : nullptr;
    }

    // The circle's teleport, as its row in the circle panel sends it.
    void Circle(int id) {
        auto* circle = engine->scene().CreateObject("Circle")->AddComponent<MatrixItem>();
        circle->ID = id;
        circle->send();
    }
    // The circle of the Harbour whose landing point lies nearest `at`.
    void CircleNear(const glm::vec3& at) {
        const ::Matrix* best = nullptr;
        const auto away = [&](const ::Matrix& row) {
            return glm::distance(glm::vec2(row.PosX, row.PosZ), glm::vec2(at.x, at.z));
        };
        for (const ::Matrix& row : Tables().matrix)
            if (row.MapId == 201 && row.Type == 1 && (!best || away(row) < away(*best)))
                best = &row;
        ASSERT_TRUE(best) << "the Harbour has circles";
        Circle(best->Id);
    }

    // The damage numbers standing in the scene, by their texts.
    std::vector<const eng::Text*> Numbers() {
        std::vector<const eng::Text*> out;
        for (const auto& root : engine->scene().roots())
            if (root->name() == "SubtractHp" && !root->destroyPending())
                if (auto* text = root->FindComponent<eng::Text>("NameShow")) out.push_back(text);
        return out;
    }

    std::ostringstream log;
    bool dev = false;  // set before SetUp: the game runs in the development environment
};
