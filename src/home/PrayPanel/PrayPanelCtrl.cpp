/*
 * Fills the panel for one build step and carries out the player's choice. Refresh stores the price
 * in Bo and shows either a room's picture or a station's list; BoGo later compares that stored
 * price with the player's coins. Both ways on run the step through Tools::RunBuildStep and end in
 * Back, which empties the panel and hides it. The view is reached through the manager, so Init
 * must have run first.
 */
#include "home/PrayPanel/PrayPanelCtrl.h"

#include <stdexcept>
#include <string>

#include "home/MainPanel/MainPanelCtrl.h"
#include "home/PrayPanel/PrayPanelManager.h"
#include "home/PrayPanel/PrayPanelView.h"
#include "home/VideoTools.h"
#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(PrayPanelCtrl)

void PrayPanelCtrl::Init() {
    PrayPanelmanager = GetComponent<PrayPanelManager>();
}

// The callers rely on a valid view, so a missing manager or view throws here. Single widgets may
// still be null and are tested where they are used.
PrayPanelView& PrayPanelCtrl::View() const {
    if (!PrayPanelmanager || !PrayPanelmanager->PrayPanelview)
        throw std::logic_error("PrayPanel: no view");
    return *PrayPanelmanager->PrayPanelview;
}

// Clears the old content first, because the panel is reused and new list rows would otherwise join
// the previous ones. A type that isn't one of the three closes the panel again.
void PrayPanelCtrl::Refresh(int m, int n) {
    Cle();
    const ::MapProp& row = eng::At(DataManager::_Instance->mapprop, m, "MapProp");
    if (row.NpcId == 0) {  // a step without a picture is not offered here
        Back();
        return;
    }
    PrayPanelView& view = View();
    Bo = row.Bo;
    if (view.BoT) view.BoT->text = std::to_string(Bo);
    if (view.Name) view.Name->text = Tools::StrAt(row.Name);
    if (n == kRoom)
        ShowRoom(row.NpcId);
    else if (n == kProduction || n == kToolStation)
        ShowStation(row.NpcId, row.bookId, n);
    else
        Back();
}

void PrayPanelCtrl::ShowRoom(int npcId) {
    PrayPanelView& view = View();
    if (view.Icon) view.Icon->gameObject()->SetActive(false);
    if (eng::Object* list = view.ItemList()) list->SetActive(false);
    if (view.Gods) {
        view.Gods->gameObject()->SetActive(true);
        view.Gods->sprite = Tools::ToIcon(npcId);
    }
}

// Undoes what ShowRoom switched and the reverse, since either kind of step may have been shown
// before.
void PrayPanelCtrl::ShowStation(int npcId, int bookId, int type) {
    PrayPanelView& view = View();
    if (view.Gods) view.Gods->gameObject()->SetActive(false);
    if (eng::Object* list = view.ItemList()) list->SetActive(true);
    if (view.Icon) {
        view.Icon->gameObject()->SetActive(true);
        view.Icon->sprite = Tools::ToIcon(npcId);
    }
    const DataManager& tables = *DataManager::_Instance;
    // Lists consecutive rows from bookId: 8 shows rows 8 to 11. Tools carry their own icon and
    // name, while a recipe borrows them from the product it makes.
    for (int k = 0; k < kRows; ++k) {
        int icon = 0, name = 0;
        if (type == kToolStation) {
            const ::Tool& tool = eng::At(tables.tool, bookId + k, "Tool");
            icon = tool.IconId;
            name = tool.NameTX;
        } else {
            const ::MakeGroup& recipe = eng::At(tables.makegroup, bookId + k, "MakeGroup");
            const ::Prop& product = eng::At(tables.prop, recipe.OutP, "Prop");
            icon = product.IconId;
            name = product.NameTX;
        }
        view.AddRow(Tools::ToIcon(icon), Tools::StrAt(name));
    }
}

void PrayPanelCtrl::BoGo() {
    if (!UiManager::_Instance) throw std::logic_error("PrayPanel: no hub in the scene");
    // Having exactly the price is enough. With too few coins the panel stays open after the hint.
    if (UiManager::_Instance->PlayerRecord().Bo < Bo) {
        Tools::HinPanel(Tools::StrAt(kTooFewCoinsText));
        return;
    }
    Tools::RunBuildStep(&MainPanelCtrl::Bu);
    Back();
}

// The panel closes right after the offer is made. The callback captures nothing, so it doesn't
// depend on this panel's state.
void PrayPanelCtrl::AdGo() {
    Tools::OfferRewardedVideo(AdRewardKind::BuildStep,
                              [] { Tools::RunBuildStep(&MainPanelCtrl::FreeBu); });
    Back();
}

void PrayPanelCtrl::Back() {
    Bo = 0;
    Cle();
    gameObject()->SetActive(false);
}

void PrayPanelCtrl::Cle() {
    PrayPanelView& view = View();
    if (view.BoT) view.BoT->text.clear();
    if (view.Name) view.Name->text.clear();
    if (!view.PF) return;
    for (const auto& child : view.PF->children()) eng::Destroy(child.get());
}

void PrayPanelCtrl::MakeOdID() {
    Tools::MakeOdID();
}
