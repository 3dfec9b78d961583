#pragma once
// The real home and harbour with a new game's rebuild records: a world scene entered with or
// without the opening cutscene's figure, the hub's panels at hand, and the toasts shown.

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Notice.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerTools.h"
#include "shell/ToolsUi.h"
#include "world/WorldFixture.h"

class TravelFixture : public WorldFixture {
public:  // the cases' set-up lambdas reach the fixture
    using GameFixture::engine;
    using GameFixture::FileAccounts;
    using GameFixture::Tables;

    // A new game at build step 3 (the cutscene played unless `figure`) in scene `scene`.
    ::Data& Enter(const char* scene = "Main", bool figure = false) {
        ::Data& slot = StartNewGame();
        slot.PlayerPlot = {{.ID = 1}};  // past the opening cutscene
        slot.AcctonProp.clear();  // one pack record per item, as a new game has
        for (const ::Prop& item : Tables().prop) slot.AcctonProp.push_back({item.Id, 0, 0});
        Record().NBuId = 3;
        EXPECT_TRUE(engine->scenes().LoadScene(scene));
        engine->Frame(1.0f / 30);
        if (figure) Tools::PlayerDz(69, 2, 60);  // a figure of its own, without the cutscene
        eng::Notice::Clear();
        return slot;
    }

    UiManager& Hub() { return *UiManager::_Instance; }
    ::Archive& Record() { return Tables().Curret->AcctonData.at(0).AcctonArchive.at(0); }
    ::Data& Slot() { return Tables().Curret->AcctonData.at(0); }
    int& Held(int item) { return Slot().AcctonProp.at(size_t(item)).Quantity; }

    std::string OpenScene() const { return engine->scenes().activeSceneName(); }
    bool Loading() const { return engine->scenes().loading(); }

    // Frames until the scene `name` is open and set up, at most `seconds` of game time.
    bool RunUntilScene(const std::string& name, float seconds = 20) {
        for (float t = 0; t < seconds; t += 1.0f / 30) {
            if (OpenScene() == name && !Loading()) {
                engine->Frame(1.0f / 30);  // the new hub sets the scene up as it starts
                return true;
            }
            engine->Frame(1.0f / 30);
        }
        return false;
    }

    static std::vector<std::string> Toasts() {
        std::vector<std::string> shown;
        for (const eng::NoticeLine& n : eng::Notice::All())
            if (n.kind == "toast") shown.push_back(n.text);
        return shown;
    }
    static std::string Text(int id) { return Tools::StrHin(id); }
    bool Toasted(int id) const { return eng::Notice::Has("toast", Text(id)); }

    // The rebuild record of slot `slotId`, and the slot's table row.
    ::Completed& RecordOf(int slotId) {
        for (::Completed& c : Slot().completed)
            if (c.Id == slotId) return c;
        throw std::out_of_range("no record of slot " + std::to_string(slotId));
    }
    ::MapReB& RowOf(int slotId) {
        for (::MapReB& r : Tables().mapreb)
            if (r.Id == slotId) return r;
        throw std::out_of_range("no slot " + std::to_string(slotId));
    }

    // The model restored in rebuild slot `slotId`: the restore names it by the slot's position.
    eng::Object* Slotted(int slotId) {
        const auto& rows = Tables().mapreb;
        for (size_t p = 0; p < rows.size(); ++p)
            if (rows[p].Id == slotId) return engine->scene().Find(std::to_string(p));
        return nullptr;
    }
};
