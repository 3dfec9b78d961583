/*
 * Shows the Family row whose CNpcID equals NpcID and recruits that member for gold. Refresh stores
 * RecID, Gold and isOK, and RecNpc decides from these, so NpcID must be set and Refresh run before
 * a recruit. A recruit ends in Over, which releases the figure, saves and calls Back to clear the
 * state for the next guest.
 */
#include "guests/RecPanel/RecPanelCtrl.h"

#include <string>

#include "guests/FamilyRows.h"
#include "guests/GuestParts.h"
#include "guests/GuideStep.h"
#include "guests/NpcMoveAi.h"
#include "guests/RecPanel/RecPanelManager.h"
#include "guests/RecPanel/RecPanelView.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Text.h"
#include "player/PlayerTools.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(RecPanelCtrl)

namespace {

void SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

void RecPanelCtrl::Init() {
    RecPanelmanager = GetComponent<RecPanelManager>();
}

RecPanelView* RecPanelCtrl::View() const {
    return RecPanelmanager ? RecPanelmanager->RecPanelview.get() : nullptr;
}

void RecPanelCtrl::CL() {
    RecPanelView* view = View();
    if (!view) return;
    SetText(view->PGold, "");
    SetText(view->Name, "");
    SetText(view->Gold, "");
    FamilyRows::Clear(view->Work.get());
}

void RecPanelCtrl::Refresh() {
    // Emptied first, so an NpcID without a Family row leaves a blank panel instead of the previous
    // guest's texts.
    CL();
    const ::Family* row = Rows::FindBy(DataManager::_Instance->family, &::Family::CNpcID, NpcID);
    if (!row) return;
    RecID = row->Id;
    Gold = row->RecGold;
    if (RecPanelView* view = View()) {
        SetText(view->PGold, Tools::StrHin(kWageText) + std::to_string(row->PayGold));
        SetText(view->Name, Tools::StrHin(row->NameTX));
        SetText(view->Gold, Tools::StrHin(kPriceText) + std::to_string(row->RecGold));
    }
    const ::Data* slot = GuestParts::Slot();
    // The bed counts as available only while the Completed row named by BedReB holds the same
    // Npcid as the row's Bed. Without such a row isOK keeps its value, which Back has set to
    // false.
    if (const ::Completed* bed = slot ? Rows::FindById(slot->completed, row->BedReB) : nullptr)
        isOK = bed->Npcid == row->Bed;
    RecPanelView* view = View();
    if (!view) return;
    for (const ::Famwork& job : DataManager::_Instance->famwork)
        if (job.Id == row->Type) FamilyRows::Add(view->Prop.get(), view->Work.get(), job.PropId);
}

void RecPanelCtrl::RecNpc() {
    if (!isOK) {
        Tools::HinPanel(Tools::StrHin(kNoBed));
        return;
    }
    if (Gold <= 0 || RecID <= 0) return;
    ::Archive* record = GuestParts::Record();
    ::Data* slot = GuestParts::Slot();
    if (!record || !slot) return;
    if (record->Gold < Gold) {
        Tools::HinPanel(Tools::StrHin(kNoGold));
        return;
    }
    ::MyFamily* member = Rows::FindById(slot->myfamily, RecID);
    // The move of state from 0 to 1 and the payment belong together, so a member already recruited
    // is not charged again; the panel still closes through Over.
    if (member && member->state == 0) {
        member->state = 1;
        record->Gold -= Gold;
        if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->NumRefresh();
        const ::Guide* step = GuideStep::Current(kRecruitGuide);
        // The guide step completes only if it asks for this very member.
        if (step && step->ObjId == RecID) GuideStep::Complete(*this);
    }
    Over();
}

void RecPanelCtrl::Over() {
    // The figure is handled before Back, which drops the Npc reference.
    if (eng::Object* npc = Npc.get()) {
        if (auto* capsule = npc->GetComponent<eng::CapsuleCollider>()) capsule->SetEnabled(false);
        if (auto* walker = npc->GetComponent<NpcMoveAi>()) walker->OverRec();
    }
    Tools::ClearFigureTarget();
    Tools::SaveAccountInPlay();
    Back();
}

void RecPanelCtrl::Back() {
    // Cleared on every close, so a bed found for one guest cannot admit the next.
    isOK = false;
    Npc = nullptr;
    NpcID = 0;
    Gold = 0;
    gameObject()->SetActive(false);
}

void RecPanelCtrl::GuideR() {
    GuideStep::Refresh(*this);
}
