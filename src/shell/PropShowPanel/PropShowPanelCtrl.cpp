/*
 * Fills the popup from the item table: Refresh clears the texts, finds the first row with the
 * given id and writes its texts and icon into the view's widgets. It does nothing while there is
 * no view, which the manager attaches only after this controller.
 */
#include "shell/PropShowPanel/PropShowPanelCtrl.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/DataManager.h"
#include "shell/PropShowPanel/PropShowPanelManager.h"
#include "shell/PropShowPanel/PropShowPanelView.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(PropShowPanelCtrl)

void PropShowPanelCtrl::Init() {
    PropShowPanelmanager = GetComponent<PropShowPanelManager>();
}

void PropShowPanelCtrl::Refresh(int PropId) {
    PropShowPanelView* view =
        PropShowPanelmanager ? PropShowPanelmanager->PropShowPanelview.get() : nullptr;
    if (!view) return;
    // Cleared before the search so that an unknown id does not leave the previous item's texts
    // standing.
    for (eng::Text* text : {view->Des.get(), view->Name.get(), view->Type.get()})
        if (text) text->text.clear();
    for (const ::Prop& row : DataManager::_Instance->prop) {
        if (row.Id != PropId) continue;
        if (view->Des) view->Des->text = Tools::StrHin(row.ShowTX);
        if (view->Name) view->Name->text = Tools::StrHin(row.NameTX);
        if (view->Type) view->Type->text = Tools::StrHin(row.TipsTX);
        if (view->Icon) view->Icon->sprite = Tools::PlayerAccoutIcon(row.IconId);
        return;
    }
}

void PropShowPanelCtrl::Back() {
    gameObject()->SetActive(false);
}
