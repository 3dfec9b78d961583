#pragma once
// The item world with a storage box: a placed box record of building kBox at (kX, kY, kZ), the
// player figure whose target is a model under the box's root there, and the box and pack panels.

#include "ItemFixture.h"
#include "items/BoxPanel/BoxPanelCtrl.h"
#include "items/BoxPanel/BoxPanelManager.h"
#include "items/BoxPanel/BoxPanelView.h"
#include "items/PackPanel/PackPanelCtrl.h"
#include "items/PackPanel/PackPanelItem.h"
#include "items/PackPanel/PackPanelManager.h"
#include "items/PackPanel/PackPanelView.h"
#include "items/SlotTools.h"
#include "player/PlayerMoveAi.h"
#include "shell/save/Architecture.h"

class BoxFixture : public ItemFixture {
public:
    static constexpr int kBox = 4408;
    static constexpr float kX = 163.0f, kY = 2.0f, kZ = 70.0f;

    void SetUp() override {
        ItemFixture::SetUp();
        tables.language.resize(744);
        for (int i = 521; i < 744; ++i) tables.language[size_t(i)].Id = i;
        tables.language[743].StrShow = "Nothing selected";
        tables.icon = {::Icon{0, "", 0}};
        ::Architecture box;
        box.ID = kBox, box.x = kX, box.y = kY, box.z = kZ, box.Grid = 12;
        Slot().PlayerArchitecture.push_back(box);
        root = t.scene().CreateObject("BoxRoot");
        root->SetPosition({kX, kY, kZ});
        model = t.scene().CreateObject("BoxModel", root);
        figure = t.scene().CreateObject("Figure");
        figure->AddComponent<PlayerMoveAi>()->go = model;
        hub.player = figure;
    }

    ::Architecture& Box() { return Slot().PlayerArchitecture.front(); }
    std::vector<::AcctonProp>& Stacks() { return Box().prop; }
    BoxPanelCtrl& OpenBox() {
        EXPECT_TRUE(BoxPanelCtrl::OpenBeside(kBox));
        return *BoxPanelManager::CtrlOfHub();
    }
    BoxPanelView& BoxView() { return *BoxPanelManager::CtrlOfHub()->View(); }
    PackPanelView& PackView() { return *hub.PackPanelManager->PackPanelview; }

    eng::Object* root = nullptr;
    eng::Object* model = nullptr;
    eng::Object* figure = nullptr;
};
