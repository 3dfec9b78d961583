/*
 * Finds the rename panel's widgets, ties its two buttons to the controller and writes its texts.
 * Init keeps that order because binding and texts use the widgets found first; a widget that is
 * missing is skipped.
 */
#include "home/RenamePanel/RenamePanelView.h"

#include <string>

#include "home/RenamePanel/RenamePanelCtrl.h"
#include "home/RenamePanel/RenamePanelManager.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(RenamePanelView)

void RenamePanelView::Init() {
    RenamePanelmanager = GetComponent<RenamePanelManager>();
    FindUI();
    EventBind();
    ShowTexts();
}

void RenamePanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    Back = panel.FindComponent<eng::Button>("Bg/Back");
    Enter = panel.FindComponent<eng::Button>("Bg/Enter");
    Title = panel.FindComponent<eng::Text>("Bg/Image/Text");
    Tips = panel.FindComponent<eng::Text>("Bg/Text");
    NameInputField = panel.FindComponent<eng::InputField>("Bg/NameInputField");
}

void RenamePanelView::EventBind() {
    // The handlers hold their own copy of the reference rather than this view, and test manager
    // and controller at each press.
    eng::Ref<RenamePanelManager> manager = RenamePanelmanager;
    if (Back)
        Back->AddListener([manager] {
            if (manager && manager->RenamePanelctrl) manager->RenamePanelctrl->Back();
        });
    if (Enter)
        Enter->AddListener([manager] {
            if (manager && manager->RenamePanelctrl) manager->RenamePanelctrl->Confirm();
        });
}

// The price comes from the constant that Confirm charges, so text and cost stay in step: Tips
// reads text 659, then 100, then text 106.
void RenamePanelView::ShowTexts() {
    // A hint in the empty field, not a name: an untouched field renames to nothing.
    if (NameInputField) NameInputField->placeholder = Tools::StrHin(kPlaceholderText);
    if (Title) Title->text = Tools::StrHin(kTitleText);
    if (Tips)
        Tips->text = Tools::StrHin(kPriceText) + std::to_string(RenamePanelCtrl::kPrice) +
                     Tools::StrHin(kGoldText);
    if (Enter)
        if (auto* label = Enter->gameObject()->FindComponent<eng::Text>("Text"))
            label->text = Tools::StrHin(kConfirmText);
}
