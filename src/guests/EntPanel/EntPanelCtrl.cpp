/*
 * Leads a family member through one job using its saved state: 1 is free, 2 has a job, 3 rests.
 * Refresh resolves NpcID to the saved record and picks the view, ConProp remembers the chosen row,
 * EntNpc moves the record from 1 to 2 and AddProp from 2 to 3. Both then start the matching walk
 * on the body's FamilyAi, save and close. NpcID must be set before Refresh and Npc before either
 * action, because Back wipes both.
 */
#include "guests/EntPanel/EntPanelCtrl.h"

#include <string>

#include "guests/EntPanel/EntItem.h"
#include "guests/EntPanel/EntPanelManager.h"
#include "guests/EntPanel/EntPanelView.h"
#include "guests/FamilyAi.h"
#include "guests/FamilyRows.h"
#include "guests/GuestParts.h"
#include "guests/GuideStep.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "items/ItemTools.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerTools.h"
#include "progression/ProgressionTools.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(EntPanelCtrl)

namespace {

void SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void Show(const eng::Ref<eng::Object>& part, bool on) {
    if (part) part->SetActive(on);
}

::MyFamily* MemberRecord(int id) {
    ::Data* slot = GuestParts::Slot();
    return slot ? Rows::FindById(slot->myfamily, id) : nullptr;
}

}  // namespace

void EntPanelCtrl::Init() {
    EntPanelmanager = GetComponent<EntPanelManager>();
}

EntPanelView* EntPanelCtrl::View() const {
    return EntPanelmanager ? EntPanelmanager->EntPanelview.get() : nullptr;
}

void EntPanelCtrl::CL() {
    EntPanelView* view = View();
    if (!view) return;
    SetText(view->Name, "");
    SetText(view->PGold, "");
    SetText(view->PropN, "");
    FamilyRows::Clear(view->Work.get());
}

void EntPanelCtrl::Refresh() {
    // The old rows go first, or every redraw would add the jobs to the list again.
    CL();
    const ::Family* row = Rows::FindBy(DataManager::_Instance->family, &::Family::NpcID, NpcID);
    if (!row) return;
    // NpcID names the body, RecID the family row; the saved record is looked up by the latter.
    RecID = row->Id;
    if (EntPanelView* view = View()) SetText(view->Name, Tools::StrHin(row->NameTX));
    const ::MyFamily* record = MemberRecord(RecID);
    if (!record) return;
    if (record->state == 1 && record->buff == 0) {
        ShowJobs(*row);
    } else if (record->state == 2 && record->Prop != 0) {
        ShowProduct(*record);
    } else {
        // Any other state has nothing to show here, so the panel closes at once.
        Back();
    }
}

void EntPanelCtrl::ShowJobs(const ::Family& row) {
    EntPanelView* view = View();
    if (!view) return;
    Show(view->EntBg, true);
    Show(view->ProBg, false);
    for (const ::Famwork& job : DataManager::_Instance->famwork) {
        // Famwork holds one row per job, and the rows that share the member's Type form its list.
        if (job.Id != row.Type) continue;
        eng::Object* copy = FamilyRows::Add(view->WorkP.get(), view->Work.get(), job.PropId);
        if (!copy) continue;
        if (eng::Object* mark = copy->Find("mc")) mark->SetActive(false);
        EntItem* item = copy->GetComponent<EntItem>();
        if (!item) item = copy->AddComponent<EntItem>();
        item->Prop = job.PropId;
        // Rolled at each draw, so a reopened panel can offer other amounts; EntNpc later stores
        // the amount of the row clicked.
        item->PropN = GuestParts::ReseededRange(job.MinN, job.MaxN);
    }
    SetText(view->PGold, Tools::StrHin(kPriceText) + std::to_string(row.PayGold));
}

void EntPanelCtrl::ShowProduct(const ::MyFamily& record) {
    EntPanelView* view = View();
    // Set only when a product is shown; AddProp does nothing while it is 0.
    FamID = record.Id;
    if (!view) return;
    Show(view->EntBg, false);
    Show(view->ProBg, true);
    if (view->Prop) view->Prop->sprite = Tools::PlayerAccoutIcon(Tools::PropIcon(record.Prop));
    SetText(view->PropN,
            Tools::StrHin(Tools::PropName(record.Prop)) + " x " + std::to_string(record.PropN));
}

void EntPanelCtrl::ConProp(int Prop, int PropN) {
    PropM = Prop;
    PropMN = PropN;
    EntPanelView* view = View();
    if (!view || !view->Work) return;
    for (const auto& row : view->Work->children()) {
        const EntItem* item = row->GetComponent<EntItem>();
        // Every row is visited, so a new choice also clears the previous mark.
        if (eng::Object* mark = row->Find("mc")) mark->SetActive(item && item->Prop == PropM);
    }
}

void EntPanelCtrl::EntNpc() {
    if (PropM < 1) {
        Tools::HinPanel(Tools::StrHin(kPickJob));
        return;
    }
    ::Archive* record = GuestParts::Record();
    if (!record) return;
    if (record->Gold < kGold) {
        Tools::HinPanel(Tools::StrHin(kNoGold));
        return;
    }
    // Unlike gold, where exactly 50 will do, energy must exceed the cost: 5 is refused, 6 leaves
    // 1.
    if (record->PlayerPower <= kEnergy) {
        Tools::HinPanel(Tools::StrHin(kNoEnergy));
        return;
    }
    // The member first: one that is not free (or has no record) takes no job and costs nothing.
    ::MyFamily* member = MemberRecord(RecID);
    if (!member || member->state != 1) {
        Back();
        return;
    }
    Pay();
    const ::Guide* step = GuideStep::Current(kEntrustGuide);
    // A guide step with ObjId 0 accepts any product.
    if (step && (step->ObjId == 0 || step->ObjId == PropM)) GuideStep::Complete(*this);
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->NumRefresh();
    member->state = 2;
    member->Prop = PropM;
    member->PropN = PropMN;
    // Release and the walk both use Npc, so Back must come last.
    Release();
    if (FamilyAi* ai = Npc ? Npc->GetComponent<FamilyAi>() : nullptr) ai->GoWork();
    Tools::SaveAccountInPlay();
    Back();
}

// Relies on EntNpc having checked the record, gold and energy, since it tests none of them.
void EntPanelCtrl::Pay() {
    ::Archive& record = *GuestParts::Record();
    record.PlayerPower -= kEnergy;
    record.Gold -= kGold;
    GainExp();
}

void EntPanelCtrl::GainExp() {
    ::Archive& record = *GuestParts::Record();
    // At the top level the job still costs gold and energy but gives no experience.
    if (record.LV >= record.MaxLV) return;
    record.Exp += kExp;
    Tools::HinExpPanel(Tools::StrHin(kExpText) + "+" + std::to_string(kExp));
    Tools::PlayerIncreaseExp();
}

void EntPanelCtrl::Release() {
    if (Npc)
        if (auto* capsule = Npc->GetComponent<eng::CapsuleCollider>()) capsule->SetEnabled(false);
    Tools::ClearFigureTarget();
}

void EntPanelCtrl::AddProp() {
    if (FamID <= 0) return;
    ::MyFamily* member = MemberRecord(FamID);
    if (!member || member->state != 2 || member->Prop <= 0 || member->PropN <= 0) {
        Back();
        return;
    }
    // The room the gain really gives: an amount that exactly fills the pack is taken whole.
    if (Tools::InPack(member->Prop, member->PropN) < member->PropN) {
        Tools::HinPanel(Tools::StrHin(kNoRoom));
        return;
    }
    Tools::PlayerGatherTWO(member->Prop, member->PropN);
    const ::Guide* step = GuideStep::Current(kCollectGuide);
    // Must come before Prop is cleared below, or a step tied to one product would compare with 0.
    if (step && (step->ObjId == 0 || step->ObjId == member->Prop)) GuideStep::Complete(*this);
    member->state = 3;
    // The roll decides the rest: 2 goes to leisure, anything else to bed. It stays set until
    // FamilyAi::HuiFu clears it, and Refresh lists no jobs before that.
    member->buff = GuestParts::ReseededRange(1, 3);
    member->Prop = member->PropN = 0;
    Release();
    if (FamilyAi* ai = Npc ? Npc->GetComponent<FamilyAi>() : nullptr) {
        if (member->buff == 2)
            ai->GoYule();
        else
            ai->GoSleep();
    }
    Tools::SaveAccountInPlay();
    Back();
}

void EntPanelCtrl::Back() {
    Npc = nullptr;
    NpcID = RecID = PropM = PropMN = FamID = 0;
    gameObject()->SetActive(false);
}

void EntPanelCtrl::GuideR() {
    GuideStep::Refresh(*this);
}
