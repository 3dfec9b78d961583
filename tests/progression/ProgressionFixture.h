#pragma once
// A new game's slot in the real "Main" scene, with the tool enhancement panel opened on a block
// as the forge's tap opens it, and the runner to tap through it as a player would.

#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/PlayScript.h"
#include "common/GameFixture.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/services/DesktopAdClient.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/EquipPanel/EquipPanelCtrl.h"
#include "progression/EquipPanel/EquipPanelManager.h"
#include "progression/EquipPanel/EquipPanelView.h"
#include "progression/StatTools.h"
#include "shell/SlotBuilder.h"

class ProgressionFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        eng::AnalyticsRecorder::Shared().Clear();
    }

    // A new game's slot (its lists, its derived attack), changed by `edit`, entered in "Main".
    template <class Edit>
    ::Data& EnterNewGame(Edit edit) {
        ::Data& slot = StartWithSlot();
        slot.AcctonArchive.assign(1, SlotBuilder::NewRecord("A", Tables()));
        SlotBuilder::FillLists(slot, Tables());
        slot.AcctonArchive[0].Kqlx = 0;  // no offline-earnings panel over the HUD
        edit(slot);
        Tools::UpdateAttack(slot, Tables());
        EXPECT_TRUE(engine->scenes().LoadScene("Main"));
        engine->RunFrames(1);
        return *UiManager::_Instance->playerdata;
    }
    ::Data& EnterNewGame() {
        return EnterNewGame([](::Data&) {});
    }

    // The panel as the forge's tap opens it, after its rows' first frame.
    void Open(int firstTool, int material) {
        UiManager::_Instance->InitEquipPanel();
        Ctrl().Refresh(firstTool, material);
        engine->RunFrames(1);
    }

    int Play(const std::string& script) {
        std::string error;
        auto commands = ParsePlayScript(script, &error);
        EXPECT_TRUE(commands) << error;
        HeadlessRunner runner(*engine, log);
        return runner.Play(commands.value_or(std::vector<PlayCommand>{}));
    }
    // Taps the list row of the tool at `position`.
    void TapRow(int position) {
        ASSERT_EQ(Play("tap Canvas/EquipPanel/Bg/AView/Viewport/Content/" +
                       std::to_string(position) + "\nframes 1\n"),
                  0)
            << log.str();
    }

    EquipPanelCtrl& Ctrl() { return *UiManager::_Instance->EquipPanelManager->EquipPanelctrl; }
    EquipPanelView& View() { return *UiManager::_Instance->EquipPanelManager->EquipPanelview; }
    ::Archive& Record() { return UiManager::_Instance->PlayerRecord(); }
    ::Data& Slot() { return *UiManager::_Instance->playerdata; }
    eng::DesktopAdClient& Ads() { return engine->Service<eng::DesktopAdClient>(); }

    // The sprites a star strip or a row's star images show now.
    static std::vector<std::string> StripSprites(const eng::Object* content) {
        std::vector<std::string> out;
        for (const auto& star : content->children())
            if (!star->destroyPending()) out.push_back(star->GetComponent<eng::Image>()->sprite);
        return out;
    }
    // "hidden" for a star image not shown.
    static std::vector<std::string> RowSprites(const eng::Object& row) {
        std::vector<std::string> out;
        for (const char* name : {"StarA", "StarB", "StarC"}) {
            const eng::Object* star = row.Find(name);
            out.push_back(star->activeSelf() ? star->GetComponent<eng::Image>()->sprite : "hidden");
        }
        return out;
    }
    static std::string Text(const eng::Text* text) { return text ? text->text : "<none>"; }

    std::ostringstream log;
};
