#pragma once
// A small item world: a hub with a canvas, a few items, and an account in play whose one slot is
// the hub's slot, its pack one record per item, capacity 500. Toasts, popups and debug lines
// are read back from the notices and the log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/ItemTools.h"
#include "platform/TestEngine.h"
#include "platform/core/Notice.h"
#include "shell/DataManager.h"
#include "shell/SlotBuilder.h"
#include "shell/UiManager.h"

class ItemFixture : public ::testing::Test {
public:  // the cases' set-up lambdas reach the fixture
    // Item ids of the fixture's Prop table.
    static constexpr int kWood = 0, kStone = 1, kBread = 2, kWhistle = 3, kPass = 4, kChest = 5;

    void SetUp() override {
        hub.Canvas = t.scene().CreateObject("Canvas");
        UiManager::_Instance = &hub;
        DataManager::_Instance = &tables;
        tables.language = {{0, ""},        {1, "Wood"}, {2, "Stone"}, {3, "Bread"},
                           {4, "Whistle"}, {5, "Pass"}, {6, "Chest"}};
        tables.language.resize(521);
        for (int i = 7; i < 521; ++i) tables.language[size_t(i)].Id = i;
        tables.language[501].StrShow = "Need ";
        tables.language[502].StrShow = " places";
        tables.language[503].StrShow = "Cannot use";
        tables.language[518].StrShow = "None held";
        tables.language[519].StrShow = "Full. ";
        tables.language[520].StrShow = "Left: ";
        tables.prop = {Item(kWood, 0, 1),    Item(kStone, 1, 2), Item(kBread, 2, 3),
                       Item(kWhistle, 3, 4), Item(kPass, 4, 5),  Item(kChest, 2, 6)};
        tables.prop[kBread].Hp = 20;
        tables.prop[kBread].Ep = 5;
        tables.prop[kWhistle].CallNpcId = 1;
        tables.prop[kChest].DropId = 7;
        tables.acc = {AcctonModel("local", "local")};
        tables.Curret.Choose(0);
        tables.Curret->AcctonDataId = 1;
        tables.Curret->AcctonData.push_back(::Data(1, 1, "Tovek", 1));
        ::Data& slot = tables.Curret->AcctonData.back();
        slot.AcctonArchive.push_back(SlotBuilder::NewRecord("Tovek", tables));
        SlotBuilder::FillLists(slot, tables);
        hub.playerdata = &slot;
        eng::Notice::Clear();
        eng::Log::Clear();
    }
    void TearDown() override {
        UiManager::_Instance = nullptr;
        DataManager::_Instance = nullptr;
    }

    static ::Prop Item(int id, int type, int name) {
        return ::Prop{.Id = id, .Type = type, .NameTX = name, .IconId = 0, .MaxQTY = 10};
    }

    ::Data& Slot() { return *hub.playerdata; }
    ::Archive& Record() { return Slot().AcctonArchive.front(); }
    int& Count(int id) { return Slot().AcctonProp.at(size_t(id)).Quantity; }

    static std::vector<std::string> Shown(const char* kind) {
        std::vector<std::string> texts;
        for (const eng::NoticeLine& n : eng::Notice::All())
            if (n.kind == kind) texts.push_back(n.text);
        return texts;
    }
    static std::vector<std::string> Popups() { return Shown("popup"); }
    static std::vector<std::string> Toasts() { return Shown("toast"); }

public:  // the cases' set-up lambdas reach the fixture
    TestEngine t{HOMESTEAD_ASSETS_DIR};
    UiManager hub;
    DataManager tables;
};
