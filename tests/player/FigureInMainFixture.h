#pragma once
// The player figure made from a new game's record, standing on the real "Main" scene: the
// starting point of the tests of the figure's own actions.

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "common/GameFixture.h"
#include "platform/scene/Object.h"
#include "player/PlayerMoveAi.h"
#include "player/PlayerTools.h"
#include "shell/SlotBuilder.h"

class FigureInMain : public GameFixture {
protected:
    static constexpr glm::vec3 kStand{100, 2, 100};

    void SetUp() override {
        GameFixture::SetUp();
        ::Data& slot = StartWithSlot();
        slot.AcctonArchive.assign(1, SlotBuilder::NewRecord("A", Tables()));
        SlotBuilder::FillLists(slot, Tables());
        slot.AcctonArchive[0].Kqlx = 0;
        ASSERT_TRUE(engine->scenes().LoadScene("Main"));
        engine->RunFrames(1);
        figure = Tools::PlayerDz(kStand.x, kStand.y, kStand.z);
        engine->RunFrames(1);
        move = figure->GetComponent<PlayerMoveAi>();
        ASSERT_TRUE(move);
    }

    eng::Object* figure = nullptr;
    PlayerMoveAi* move = nullptr;
};
