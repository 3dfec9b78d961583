/*
 * Fills the feeding panel for one animal and, on the button press, trades energy and feed for its
 * production. Refresh copies the price from the matching Feed row into PropId, PropNum and CostEp;
 * Show then draws the row and records in isPropOk and isEpOk what the player can afford. Raise
 * relies on these values, so the opener has to set NpcID and Npc and call Refresh first. Back
 * forgets the animal and hides the panel.
 */
#include "player/RaisePanel/RaisePanelCtrl.h"

#include <string>

#include "home/MainPanel/MainPanelCtrl.h"
#include "items/ItemTools.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/DWji.h"
#include "player/DWnu.h"
#include "player/PlayerTools.h"
#include "player/RaisePanel/RaisePanelManager.h"
#include "player/RaisePanel/RaisePanelView.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "shell/save/Archive.h"

ENG_REGISTER(RaisePanelCtrl)

namespace {

const glm::vec4 kWhite{1, 1, 1, 1};
const glm::vec4 kRed{1, 0, 0, 1};
const glm::vec4 kBlack{0, 0, 0, 1};

::Archive* Record() {
    // Gives nullptr without a hub or while it holds no player data; the energy tests below then
    // count the energy as lacking.
    UiManager* hub = UiManager::_Instance.get();
    return hub && hub->playerdata ? &hub->PlayerRecord() : nullptr;
}

void SetText(eng::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void SetColour(eng::Graphic* widget, const glm::vec4& colour) {
    if (widget) widget->color = colour;
}

std::string ItemIcon(int item) {
    return Tools::PlayerAccoutIcon(Tools::PropIcon(item));
}

}  // namespace

void RaisePanelCtrl::Init() {
    RaisePanelmanager = GetComponent<RaisePanelManager>();
}

RaisePanelView* RaisePanelCtrl::View() const {
    return RaisePanelmanager ? RaisePanelmanager->RaisePanelview.get() : nullptr;
}

void RaisePanelCtrl::Empty() {
    RaisePanelView* view = View();
    if (!view) return;
    for (eng::Text* text : {view->Time.get(), view->Ep.get(), view->Name.get(), view->OutPNum.get(),
                            view->InPNum.get()})
        SetText(text, "");
    for (eng::Image* image : {view->OutP.get(), view->InP.get()})
        if (image) image->sprite.clear();
}

void RaisePanelCtrl::Refresh() {
    Empty();
    // When no row matches, the widgets stay empty while the price and both flags keep their
    // earlier values. After a Back the flags are false, so Raise refuses.
    for (const ::Feed& row : DataManager::_Instance->feed) {
        if (row.NpcId != NpcID) continue;
        PropId = row.InP;
        PropNum = row.InPN;
        CostEp = row.Ep;
        Show(row);
    }
}

void RaisePanelCtrl::Show(const ::Feed& row) {
    RaisePanelView* view = View();
    if (!view) return;
    SetText(view->Name.get(), Tools::StrHin(row.Name));
    SetText(view->Time.get(),
            Tools::StrHin(kTime) + std::to_string(row.Time) + Tools::StrHin(kSeconds));
    SetText(view->Ep.get(), Tools::StrHin(kEnergy) + std::to_string(row.Ep));
    if (view->OutP) view->OutP->sprite = ItemIcon(row.OutP);
    SetText(view->OutPNum.get(), std::to_string(row.OutPN));
    if (view->InP) view->InP->sprite = ItemIcon(row.InP);
    SetText(view->InPNum.get(),
            Tools::StrHin(Tools::PropName(row.InP)) + " × " + std::to_string(row.InPN));
    isPropOk = Tools::PlayerPackMackNumber(row.InP, row.InPN);
    SetColour(view->InP.get(), isPropOk ? kWhite : kRed);
    SetColour(view->InPNum.get(), isPropOk ? kWhite : kRed);
    const ::Archive* record = Record();
    isEpOk = record && record->PlayerPower >= row.Ep;
    SetColour(view->Ep.get(), isEpOk ? kBlack : kRed);
}

PenAnimal* RaisePanelCtrl::Animal() const {
    eng::Object* animal = Npc.get();
    if (!animal) return nullptr;
    // The component has to match the kind: NpcID 4442 on an object that carries only a DWji gives
    // nullptr, and Raise then stops before paying.
    if (NpcID == kCow) return animal->GetComponent<DWnu>();
    if (NpcID == kChicken) return animal->GetComponent<DWji>();
    return nullptr;
}

// The pack and the energy may have changed since the panel was filled: both are tested again.
bool RaisePanelCtrl::FeedHeld() const {
    // The flag from the last fill must hold as well: if 2 of 3 needed units were held then and one
    // was gained since, the answer stays no until the next Refresh.
    return isPropOk && Tools::PlayerPackMackNumber(PropId, PropNum);
}

bool RaisePanelCtrl::EnergyHeld() const {
    const ::Archive* record = Record();
    return isEpOk && record && record->PlayerPower >= CostEp;
}

void RaisePanelCtrl::Raise() {
    // Every refusal returns before the first payment, so a refused press costs nothing and leaves
    // the panel open.
    if (!FeedHeld()) return Tools::HinPanel(Tools::StrHin(kShortOfFeed));
    if (!EnergyHeld()) return Tools::HinPanel(Tools::StrHin(kShortOfEnergy));
    PenAnimal* animal = Animal();
    if (!animal) {
        // A kind the panel does not know, or no animal of that kind: nothing is paid.
        eng::Log::Debug("feeding refused: no animal of kind " + std::to_string(NpcID));
        return;
    }
    if (animal->Zt != PenAnimal::kWandering) return Tools::HinPanel(Tools::StrHin(kBusy));
    // EnergyHeld has just passed, which requires a record, so Record() is not null here.
    Record()->PlayerPower -= CostEp;
    Tools::PlayerCosProp(PropId, PropNum);
    animal->OpenLay();
    Tools::ClearFigureTarget();
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) {
        hud->Opt = 0;
        hud->Refresh();
    }
    // Clears NpcID and Npc, so it runs after the animal has been looked up and sent off.
    Back();
}

void RaisePanelCtrl::Back() {
    NpcID = 0;
    Npc = nullptr;
    isPropOk = false;
    isEpOk = false;
    gameObject()->SetActive(false);
}
