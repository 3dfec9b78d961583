/*
 * A tap writes the row's tool position into the player's record, as a look or as the pet. The
 * tool's Type decides: 1 to 4 set a look field and leave the pet to a delayed call on the
 * companion, and other types set Pet and spawn it at once. Both ways end with the toast and the
 * closing of the panel.
 */
#include "progression/SciencePanel/SciencePanelItem.h"

#include <stdexcept>

#include "platform/core/Checked.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "player/MrNpc.h"
#include "player/PlayerTools.h"
#include "progression/SciencePanel/SciencePanelCtrl.h"
#include "progression/SciencePanel/SciencePanelManager.h"
#include "shell/BindButton.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(SciencePanelItem)

namespace {

UiManager& Hub() {
    if (!UiManager::_Instance) throw std::logic_error("tool collection: no hub in this scene");
    return *UiManager::_Instance;
}

}  // namespace

void SciencePanelItem::Start() {
    End = BindOwnButton(*this, &SciencePanelItem::OnChick);
}

// Returns the field's address so that OnChick can compare and write it without knowing which look
// it is: type 2 gives Clothing, type 5 nullptr.
int* SciencePanelItem::LookSlot(::Archive& record, int type) const {
    switch (type) {
        case 1:
            return &record.Weapon;
        case 2:
            return &record.Clothing;
        case 3:
            return &record.Back;
        case 4:
            return &record.Car;
        default:
            return nullptr;
    }
}

void SciencePanelItem::OnChick() {
    // Position 0 is a real tool, so the test is for negative values only.
    if (str < 0) return;
    UiManager& hub = Hub();
    ::Archive& record = hub.PlayerRecord();
    const ::Tool& tool = eng::At(DataManager::_Instance->tool, str, "Tool");
    MrNpc* companion = MrNpc::OfHub();
    if (int* look = LookSlot(record, tool.Type)) {
        // Picking what is already worn changes nothing, shows no toast and leaves the panel open.
        if (*look == str) return;
        *look = str;
        Tools::PlaHZ();
        // On the companion, not on this row: closing the panel destroys the row, and with it a
        // callback of its own, so the pet would not come back until the next scene.
        if (companion) companion->Invoke("Cc", MrNpc::kPetDelay);
    } else {
        if (record.Pet == str) return;
        record.Pet = str;
        Tools::MakePet();
    }
    if (companion) companion->Xun();
    Tools::HinPanel(Tools::StrAt(kPickedText));
    // Comes last because Back destroys the rows, this one among them.
    if (hub.SciencePanelManager && hub.SciencePanelManager->SciencePanelctrl)
        hub.SciencePanelManager->SciencePanelctrl->Back();
}

void SciencePanelItem::Cc() {
    Tools::MakePet();
}
