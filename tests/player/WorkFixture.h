#pragma once
// The player figure on the real "Main" scene with a work target beside it: a resource (or a prey
// carcass) whose gather rule the test sets, worked by rows the test adds to the Toil table.

#include <gtest/gtest.h>

#include <string>

#include "common/GameFixture.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Notice.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Object.h"
#include "player/BotanyInteraction.h"
#include "player/PlayerMoveAi.h"
#include "player/PlayerTools.h"
#include "player/PreyMoveAi.h"
#include "shell/SlotBuilder.h"

class WorkFixture : public GameFixture {
protected:
    static constexpr glm::vec3 kStand{100, 2, 100};
    // Rows of our own, far from the table's.
    static constexpr int kInstantRow = 9001, kTimedRow = 9002, kItem = 5;

    void SetUp() override {
        GameFixture::SetUp();
        ::Data& slot = StartWithSlot();
        slot.AcctonArchive.assign(1, SlotBuilder::NewRecord("A", Tables()));
        SlotBuilder::FillLists(slot, Tables());
        slot.AcctonArchive[0].Kqlx = 0;
        slot.AcctonArchive[0].PlayerPower = 10;
        slot.AcctonArchive[0].Mw = 0;  // no energy regained: what a work pays shows exactly
        ASSERT_TRUE(engine->scenes().LoadScene("Main"));
        engine->RunFrames(1);
        Tables().toil.push_back(Row(kInstantRow, 0, "Pick"));
        Tables().toil.push_back(Row(kTimedRow, 4, "Chop"));
        figure = Tools::PlayerGenerate(kStand.x, kStand.y, kStand.z);
        engine->RunFrames(1);
        move = figure->GetComponent<PlayerMoveAi>();
        hud = MainPanelCtrl::OfHub();
        ASSERT_TRUE(move && hud);
        eng::Notice::Clear();
    }

    static ::Toil Row(int id, int costTime, const std::string& action) {
        ::Toil row;
        row.Id = id;
        row.CostTime = costTime;
        row.Action = action;
        return row;
    }
    ::Archive& Record() { return UiManager::_Instance->PlayerRecord(); }
    int& Held(int item) { return UiManager::_Instance->playerdata->AcctonProp.at(item).Quantity; }

    // A resource `offset` from the figure, targeted: 3 uses, 2 energy and one item a use, the
    // first talent's first level, worked by `row`.
    BotanyInteraction& Resource(int row, glm::vec3 offset = {1, 0, 0}) {
        eng::Object* o = engine->scene().CreateObject("Tree");
        o->SetTag("Res");
        o->SetLayer(22);
        o->SetPosition(kStand + offset);
        o->AddComponent<eng::BoxCollider>();
        auto* res = o->AddComponent<BotanyInteraction>();
        res->PlantKind = true;
        res->ToilId = row;
        res->TimesNumber = 3;
        res->CostEp = 2;
        res->TalentLv = 1;
        res->PropId = kItem;
        res->PropQTY = 1;
        Held(kItem) = 5;
        move->go = o;
        return *res;
    }
    eng::Animator& Body() { return *figure->Find("Body")->GetComponent<eng::Animator>(); }
    // Frames of the fixed step's length, `seconds` long.
    void Play(float seconds) {
        const int steps = int(seconds / eng::Time::fixedDeltaTime() + 0.5f);
        for (int i = 0; i < steps; ++i) engine->Frame(eng::Time::fixedDeltaTime());
    }
    // The text of the last toast; "" when none was shown.
    static std::string Toast() {
        std::string last;
        for (const auto& line : eng::Notice::All())
            if (line.kind == "toast") last = line.text;
        return last;
    }

    eng::Object* figure = nullptr;
    PlayerMoveAi* move = nullptr;
    MainPanelCtrl* hud = nullptr;
};
