/*
 * Draws the slot's letters as rows and tells the mailbox when the list closes. OpenFor opens the
 * panel, remembers the mailbox in go and calls Refresh, which clears the old rows and builds new
 * ones from the hub's playerdata; Back signals that mailbox and hides the panel.
 */
#include "home/MailBoxPanel/MailBoxPanelCtrl.h"

#include "home/MailBoxPanel/MailBoxPanelManager.h"
#include "home/MailBoxPanel/MailBoxPanelView.h"
#include "home/MailBoxPanel/MailItem.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(MailBoxPanelCtrl)

void MailBoxPanelCtrl::Init() {
    MailBoxPanelmanager = GetComponent<MailBoxPanelManager>();
}

// 0 is new and 1 is read; any other value, such as 2, gives the done text.
int MailBoxPanelCtrl::StateText(int state) {
    return state == 0 ? kNewText : state == 1 ? kReadText : kDoneText;
}

void MailBoxPanelCtrl::OpenFor(eng::Object* mailbox) {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub) return;
    hub->InitMailBoxPanel();
    if (!hub->MailBoxPanelManager || !hub->MailBoxPanelManager->MailBoxPanelctrl) return;
    MailBoxPanelCtrl& list = *hub->MailBoxPanelManager->MailBoxPanelctrl;
    list.go = mailbox;
    list.Refresh();
}

void MailBoxPanelCtrl::Refresh() {
    // Old rows go first, or each redraw would add the letters again below them.
    Expurgate();
    MailBoxPanelView* view =
        MailBoxPanelmanager ? MailBoxPanelmanager->MailBoxPanelview.get() : nullptr;
    UiManager* hub = UiManager::_Instance.get();
    if (!view || !hub || !hub->playerdata) return;
    const std::vector<::MailData>& letters = hub->playerdata->letters;
    // Set before the template check, so the tip is right even when no rows can be made.
    if (view->Tips) view->Tips->gameObject()->SetActive(letters.empty());
    if (!view->Mail || !view->MailBox) return;
    eng::Engine& engine = eng::Engine::Current();
    for (const ::MailData& letter : letters) {
        eng::Object* row =
            view->Mail->Instantiate(engine.scene(), engine.resources(), view->MailBox.get());
        if (!row) return;
        if (auto* title = row->FindComponent<eng::Text>("Title"))
            title->text = Tools::StrHin(kRowTitle);
        if (auto* state = row->FindComponent<eng::Text>("State"))
            state->text = Tools::StrHin(StateText(letter.state));
        // The row template may already carry a MailItem; one is added only if it does not.
        MailItem* item = row->GetComponent<MailItem>();
        if (!item) item = row->AddComponent<MailItem>();
        item->Id = letter.Id;
        item->State = letter.state;
        item->orderNum = letter.orderNum;
    }
}

void MailBoxPanelCtrl::Expurgate() {
    MailBoxPanelView* view =
        MailBoxPanelmanager ? MailBoxPanelmanager->MailBoxPanelview.get() : nullptr;
    if (!view || !view->MailBox) return;
    for (const auto& row : view->MailBox->children()) eng::Destroy(row.get());
}

void MailBoxPanelCtrl::Back() {
    if (go) {
        if (auto* animator = go->GetComponentInChildren<eng::Animator>())
            animator->SetTrigger("send");
        // Forgotten once told, so closing again without a new OpenFor sends nothing.
        go = nullptr;
    }
    gameObject()->SetActive(false);
}
