/*
 * Draws one letter and carries out the player's answer to it. The row that opens the letter fills
 * Id, State and orderNum, then Refresh or RefreshB draws the texts and ShowState the buttons. The
 * answers change the letters in the player's data first and then redraw the mailbox list, whose
 * rows hold copies. An order letter is looked up by orderNum, a task letter by Id. Back zeroes the
 * three numbers and hides the panel, so work that needs them has to come before it.
 */
#include "home/MailPanel/MailPanelCtrl.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "home/MailBoxPanel/MailBoxPanelCtrl.h"
#include "home/MailBoxPanel/MailBoxPanelManager.h"
#include "home/MailPanel/MailPanelManager.h"
#include "home/MailPanel/MailPanelView.h"
#include "items/ItemTools.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ProgressionTools.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(MailPanelCtrl)

namespace {

// Throws when no slot is in play, so the operations below need no null check of their own.
UiManager& Hub() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->playerdata) throw std::logic_error("letter: no slot in play");
    return *hub;
}

// The live list, not a copy: erasing from it invalidates pointers that LetterByNumber and
// LetterById returned.
std::vector<::MailData>& Letters() {
    return Hub().playerdata->letters;
}

// A widget the view did not find is skipped, and the rest of the letter is still drawn.
void SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

template <class Widget>
void Show(const eng::Ref<Widget>& widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

}  // namespace

void MailPanelCtrl::Init() {
    MailPanelmanager = GetComponent<MailPanelManager>();
}

MailPanelView* MailPanelCtrl::View() const {
    return MailPanelmanager ? MailPanelmanager->MailPanelview.get() : nullptr;
}

bool MailPanelCtrl::IsTaskLetter(int id) {
    return Rows::FindById(DataManager::_Instance->task, id) != nullptr;
}

::MailData* MailPanelCtrl::LetterByNumber() {
    for (::MailData& letter : Letters())
        if (letter.orderNum == orderNum) return &letter;
    return nullptr;
}

::MailData* MailPanelCtrl::LetterById() {
    for (::MailData& letter : Letters())
        if (letter.Id == Id) return &letter;
    return nullptr;
}

void MailPanelCtrl::Expurgate() {
    MailPanelView* view = View();
    if (!view) return;
    if (view->HeadIcon) view->HeadIcon->sprite.clear();
    SetText(view->Name, "");
    SetText(view->MailText, "");
    SetText(view->MailGold, "");
}

void MailPanelCtrl::Refresh() {
    if (Id == 0) {
        Back();
        return;
    }
    // Cleared before the lookup, so an id without a dish row leaves blank texts rather than the
    // previous letter's.
    Expurgate();
    const ::InnMenu* dish = Rows::FindById(DataManager::_Instance->innmenu, Id);
    if (!dish) return;
    if (MailPanelView* view = View()) {
        if (view->HeadIcon)
            view->HeadIcon->sprite = Tools::PlayerAccoutIcon(Tools::PropIcon(dish->PropId));
        // Three units of an item read as its name followed by " × 3".
        SetText(view->Name, Tools::StrHin(Tools::PropName(dish->PropId)) + " × " +
                                std::to_string(dish->PropNum));
        SetText(view->MailText, Tools::StrHin(kOrderText));
        SetText(view->MailGold,
                Tools::StrHin(kGoldText) + std::to_string(dish->Gold) + Tools::StrHin(kGoldEnd));
    }
    ShowState(true);
}

void MailPanelCtrl::RefreshB() {
    if (Id == 0) {
        Back();
        return;
    }
    const ::Task* task = Rows::FindById(DataManager::_Instance->task, Id);
    if (!task) return;
    if (MailPanelView* view = View()) {
        if (view->HeadIcon) view->HeadIcon->sprite = Tools::PlayerAccoutIcon(task->NpcIcon);
        SetText(view->Name, Tools::StrHin(task->NpcName));
        SetText(view->MailText, Tools::StrHin(task->TipsTX));
    }
    ShowState(false);
}

// A letter still at 0 gets its record and State set to 1 together; if no record is found, the
// buttons stay as they were. State 1 offers ON and OFF, while 2 and 3 hide them and show Del with
// the accepted or declined text.
void MailPanelCtrl::ShowState(bool byNumber) {
    if (State == 0) {
        ::MailData* letter = byNumber ? LetterByNumber() : LetterById();
        if (!letter) return;
        letter->state = 1;
        State = 1;
    }
    MailPanelView* view = View();
    if (!view) return;
    if (State == 1) {
        Show(view->ON, true);
        Show(view->OFF, true);
        Show(view->Del, false);
        Show(view->Text, false);
        SetText(view->Text, "");
    } else if (State == 2 || State == 3) {
        Show(view->Del, true);
        Show(view->Text, true);
        Show(view->ON, false);
        Show(view->OFF, false);
        SetText(view->Text, Tools::StrHin(State == 2 ? kAcceptedText : kDeclinedText));
    }
}

bool MailPanelCtrl::RemoveByNumber() {
    std::vector<::MailData>& letters = Letters();
    auto letter = std::find_if(letters.begin(), letters.end(),
                               [&](const ::MailData& l) { return l.orderNum == orderNum; });
    if (letter == letters.end()) return false;
    letters.erase(letter);
    return true;
}

// The rows copy their letter's state: a row left as it was would open the letter as new again.
void MailPanelCtrl::RedrawList() {
    UiManager& hub = Hub();
    if (hub.MailBoxPanelManager && hub.MailBoxPanelManager->MailBoxPanelctrl)
        hub.MailBoxPanelManager->MailBoxPanelctrl->Refresh();
}

void MailPanelCtrl::AfterRemoval() {
    RedrawList();
    Back();
}

// The items are taken, the letter removed and the pay given before the experience step, whose
// save then holds the whole exchange.
void MailPanelCtrl::OnMail() {
    if (IsTaskLetter(Id)) return;
    const ::InnMenu* dish = Rows::FindById(DataManager::_Instance->innmenu, Id);
    ::Archive& record = Hub().PlayerRecord();
    if (dish) {
        // Both checks come before any change, so a refusal leaves the letter and the record as
        // they were: needing 3 with 2 held stops here, while 1 energy is enough and ends at 0.
        if (Tools::PropNum(dish->PropId) < dish->PropNum) {
            Tools::HinPanel(Tools::StrHin(kTooFewItems));
            return;
        }
        if (record.PlayerPower <= 0) {
            Tools::HinPanel(Tools::StrHin(kNoEnergy));
            return;
        }
        record.PlayerPower -= 1;
        Tools::PlayerCosProp(dish->PropId, dish->PropNum);
        // Mw is also what MainPanelCtrl::TimeEp adds to the energy on a tick, so filling orders
        // speeds up the recovery.
        record.Mw += 1;
        record.Gold += dish->Gold;
    }
    // Also reached without a dish row: the letter then goes with no payment or experience.
    const bool removed = RemoveByNumber();
    if (dish && record.LV < record.MaxLV) {
        record.Exp += kOrderExp;
        Tools::HinExpPanel(Tools::StrHin(kExpText) + "+" + std::to_string(kOrderExp));
        Tools::PlayerIncreaseExp();
    }
    // Left to the end because Back clears the numbers that identify the letter.
    if (removed) AfterRemoval();
}

void MailPanelCtrl::OffMail() {
    if (IsTaskLetter(Id)) return;
    if (!RemoveByNumber()) return;
    ::Archive& record = Hub().PlayerRecord();
    // Stops at 0: declining with Mw at 0 costs nothing.
    if (record.Mw > 0) record.Mw -= 1;
    AfterRemoval();
}

void MailPanelCtrl::OnMailB() {
    if (!IsTaskLetter(Id)) return;
    if (::MailData* letter = LetterById()) {
        // Record and copy change together, and before RedrawList, since the rows take their state
        // from the record.
        letter->state = 2;
        State = 2;
        OnTask(Id);
        RedrawList();
    }
    RefreshB();
}

void MailPanelCtrl::OffMailB() {
    if (!IsTaskLetter(Id)) return;
    if (::MailData* letter = LetterById()) {
        letter->state = 3;
        State = 3;
        RedrawList();
    }
    RefreshB();
}

// A letter whose task was never taken (declined) has nothing left to finish and may go.
void MailPanelCtrl::DelMail() {
    if (!IsTaskLetter(Id)) return;
    std::vector<::MailData>& letters = Letters();
    auto letter = std::find_if(letters.begin(), letters.end(),
                               [&](const ::MailData& l) { return l.Id == Id; });
    if (letter == letters.end()) return;
    const ::PlayrTask* task = Rows::FindById(Hub().playerdata->PlayrTask, Id);
    // No task record, or one at State 3, lets the letter go; State 1, as OnTask writes it, keeps
    // the letter and shows a hint.
    if (task && task->State != 3) {
        Tools::HinPanel(Tools::StrHin(kTaskNotDone));
        return;
    }
    letters.erase(letter);
    AfterRemoval();
}

void MailPanelCtrl::OnTask(int id) {
    std::vector<::PlayrTask>& tasks = Hub().playerdata->PlayrTask;
    // A task already recorded is left alone, so a second acceptance can't set its State back to 1.
    if (Rows::FindById(tasks, id) || !IsTaskLetter(id)) return;
    tasks.push_back({id, 1, 0});
}

void MailPanelCtrl::Back() {
    Id = State = orderNum = 0;
    gameObject()->SetActive(false);
}
