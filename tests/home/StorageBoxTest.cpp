// The storage box in the real "Main" scene as it is played where the player figure stands: a
// saved box stands again; a finger's tap on it opens the box beside the pack; a pack row dragged
// onto the box's zone becomes a stack in a cell, and dragged back it returns; the close button
// shuts both; the save holds the stack and the next scene shows it. With the figure's target
// elsewhere, or no figure, the tap opens nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/BoxPanel/BoxPanelCtrl.h"
#include "items/BoxPanel/BoxPanelManager.h"
#include "items/BoxPanel/BoxPanelView.h"
#include "items/PackPanel/PackPanelItem.h"
#include "platform/input/PointerDriver.h"
#include "platform/ui/Text.h"
#include "player/ObjectControlManager.h"
#include "player/PlayerMoveAi.h"
#include "shell/ToolsSave.h"
#include "world/WorldFixture.h"

namespace {

constexpr int kBox = 4408;  // the building menu's storage box
constexpr int kItem = 5;    // clay

class StorageBox : public WorldFixture {
protected:
    // Past the opening with 30 clay and a storage box on the yard, in the home.
    void Enter() {
        ::Data& slot = StartNewGame();
        ::Archive& r = slot.AcctonArchive[0];
        r.NBuId = 40, r.GridNumber = 500;
        slot.PlayerPlot.push_back({});
        while (slot.AcctonProp.size() < Tables().prop.size())
            slot.AcctonProp.push_back({int(slot.AcctonProp.size()), 0, 0});
        slot.AcctonProp.at(kItem).Quantity = 30;
        ::Architecture box;
        box.ID = kBox, box.x = 163, box.y = 2, box.z = 70, box.Grid = 12;
        slot.PlayerArchitecture = {box};
        EnterMain();
        Look();
    }
    // The view over the yard, where the box stands.
    void Look() {
        UiManager::_Instance->MGC->SetPosition({163, 2.6f, 70});
        engine->RunFrames(1);
    }
    // The box's model, made again from its record.
    eng::Object* BoxModel() {
        for (const auto& root : engine->scene().roots())
            if (root->name() == "BuildD")
                if (eng::Object* model = root->Find("Build"))
                    if (auto* unit = model->GetComponent<ObjectControlManager>();
                        unit && unit->Id == kBox)
                        return model;
        return nullptr;
    }
    // A player figure whose target is `target`.
    void Figure(eng::Object* target) {
        eng::Object* figure = engine->scene().CreateObject("Player");
        figure->AddComponent<PlayerMoveAi>()->go = target;
        UiManager::_Instance->player = figure;
    }
    bool Shown(const char* path) {
        eng::Object* o = engine->scene().Find(path);
        return o && o->activeInHierarchy();
    }
    // The drop zones are shown only while a drag lasts; the finger aims at where they show.
    eng::Object* BoxZone() { return engine->scene().Find("Canvas/BoxPanel/Bg/Scroll View"); }
    eng::Object* PackZone() { return engine->scene().Find("Canvas/PackPanel/Bg/Pack/Scroll View"); }
    int Held() { return UiManager::_Instance->playerdata->AcctonProp.at(kItem).Quantity; }
    eng::Object* Row() {
        for (const auto& child : engine->scene()
                                     .Find("Canvas/PackPanel/Bg/Pack/Scroll View/Viewport/Content")
                                     ->children())
            if (auto* item = child->GetComponent<PackPanelItem>();
                item && item->str == kItem && !child->destroyPending())
                return child.get();
        return nullptr;
    }
};

TEST_F(StorageBox, TheBoxOpensBesideThePackAndStacksMoveBetweenThem) {
    Enter();
    eng::Object* model = BoxModel();
    ASSERT_TRUE(model);
    Figure(model);
    ASSERT_TRUE(eng::PointerDriver::TapObject(*engine, model));
    engine->RunFrames(1);
    ASSERT_TRUE(Shown("Canvas/BoxPanel"));
    ASSERT_TRUE(Shown("Canvas/PackPanel"));
    eng::Object* cells = engine->scene().Find("Canvas/BoxPanel/Bg/Scroll View/Viewport/Content");
    ASSERT_TRUE(cells);
    EXPECT_EQ(cells->childCount(), 12u);

    ASSERT_TRUE(Row());
    ASSERT_TRUE(eng::PointerDriver::DragObject(*engine, Row(), BoxZone(), 0.5f));
    engine->RunFrames(1);
    const ::Architecture& record = UiManager::_Instance->playerdata->PlayerArchitecture.at(0);
    ASSERT_EQ(record.prop.size(), 1u);
    EXPECT_EQ(record.prop[0].Quantity, Tables().prop.at(kItem).MaxQTY);
    EXPECT_EQ(Held(), 30 - record.prop[0].Quantity);
    BoxPanelCtrl* box = BoxPanelManager::CtrlOfHub();
    ASSERT_TRUE(box->CellItem(0));
    EXPECT_EQ(Row()->FindComponent<eng::Text>("Quantity")->text, std::to_string(Held()));

    // Back onto the pack's zone, then once more into the box to keep it there.
    ASSERT_TRUE(
        eng::PointerDriver::DragObject(*engine, box->CellItem(0)->gameObject(), PackZone(), 0.5f));
    engine->RunFrames(1);
    EXPECT_EQ(Held(), 30);
    EXPECT_TRUE(UiManager::_Instance->playerdata->PlayerArchitecture.at(0).prop.empty());
    ASSERT_TRUE(eng::PointerDriver::DragObject(*engine, Row(), BoxZone(), 0.5f));
    engine->RunFrames(1);

    ASSERT_TRUE(
        eng::PointerDriver::TapObject(*engine, engine->scene().Find("Canvas/BoxPanel/Bg/ShutBtn")));
    engine->RunFrames(1);
    EXPECT_FALSE(Shown("Canvas/BoxPanel"));
    EXPECT_FALSE(Shown("Canvas/PackPanel"));
    EXPECT_FALSE(UiManager::_Instance->BoxOpen || UiManager::_Instance->PackOpen);

    Tools::SaveAccountInPlay();
    const ::Data saved = FileAccounts().at(0).AcctonData.at(0);
    ASSERT_EQ(saved.PlayerArchitecture.size(), 1u);
    ASSERT_EQ(saved.PlayerArchitecture[0].prop.size(), 1u);
    EXPECT_EQ(saved.PlayerArchitecture[0].prop[0].Id, kItem);

    // The next scene: the box stands again and shows the stack.
    EnterMain();
    Look();
    model = BoxModel();
    ASSERT_TRUE(model);
    Figure(model);
    ASSERT_TRUE(eng::PointerDriver::TapObject(*engine, model));
    engine->RunFrames(1);
    ASSERT_TRUE(Shown("Canvas/BoxPanel"));
    ASSERT_TRUE(BoxPanelManager::CtrlOfHub()->CellItem(0));
}

TEST_F(StorageBox, WithTheFiguresTargetElsewhereOrNoFigureTheTapOpensNothing) {
    Enter();
    eng::Object* model = BoxModel();
    ASSERT_TRUE(model);
    eng::PointerDriver::TapObject(*engine, model);
    engine->RunFrames(1);
    EXPECT_FALSE(Shown("Canvas/BoxPanel")) << "no figure";
    Figure(engine->scene().CreateObject("Elsewhere"));
    eng::PointerDriver::TapObject(*engine, model);
    engine->RunFrames(1);
    EXPECT_FALSE(Shown("Canvas/BoxPanel")) << "the figure's target is not the box";
    EXPECT_FALSE(Shown("Canvas/PackPanel"));
}

}  // namespace
