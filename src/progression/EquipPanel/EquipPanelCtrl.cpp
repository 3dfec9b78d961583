/*
 * Enhances one selected tool at a time. Refresh rebuilds the list for a block, a tapped row calls
 * EquipRefresh, and PresentRefresh loads the chance and costs of the tool's level into fields that
 * Intensify then checks and charges. The paid step and the video's AdInt both pass a changed level
 * to AfterLevelChange, which updates attack, row and save before the redraw. Eqlv, NbID and EqId
 * together decide whether a step is possible, so they have to change together; Back resets them.
 */
#include "progression/EquipPanel/EquipPanelCtrl.h"

#include <stdexcept>
#include <string>

#include "guests/CoinTools.h"
#include "guests/GuestParts.h"
#include "home/VideoTools.h"
#include "items/ItemTools.h"
#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Registry.h"
#include "platform/services/AdClient.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/EquipPanel/EquipItem.h"
#include "progression/EquipPanel/EquipPanelManager.h"
#include "progression/EquipPanel/EquipPanelView.h"
#include "progression/StarTiers.h"
#include "progression/StatTools.h"
#include "shell/DataManager.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(EquipPanelCtrl)

namespace {

constexpr glm::vec4 kShort{1, 0, 0, 1};
constexpr glm::vec4 kEnough{1, 1, 1, 1};

UiManager& Hub() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub) throw std::logic_error("EquipPanel: no hub in this scene");
    return *hub;
}

::Data& Slot() {
    UiManager& hub = Hub();
    if (!hub.playerdata) throw std::logic_error("EquipPanel: no save slot in play");
    return *hub.playerdata;
}

DataManager& Tables() {
    return *DataManager::_Instance;
}

// List position of the first Improve row of `level`; -1 for none.
int ImproveRowOf(int level) {
    const std::vector<::Improve>& rows = Tables().improve;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Lv == level) return static_cast<int>(i);
    return -1;
}

void SetText(eng::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void SetActive(eng::Object* object, bool active) {
    if (object) object->SetActive(active);
}

// The attack a tool shows grows evenly with its level: level 3 is worth three times
// kAttackPerToolLevel.
int Worth(int level) {
    return level * Tools::kAttackPerToolLevel;
}

}  // namespace

void EquipPanelCtrl::Init() {
    EquipPanelmanager = GetComponent<EquipPanelManager>();
}

EquipPanelView& EquipPanelCtrl::View() const {
    if (!EquipPanelmanager || !EquipPanelmanager->EquipPanelview)
        throw std::logic_error("EquipPanel: no view");
    return *EquipPanelmanager->EquipPanelview;
}

void EquipPanelCtrl::Refresh(int TipId, int PropId) {
    Eliminate();
    EquipPanelView& view = View();
    const ::Data& slot = Slot();
    IsEq = false;
    // With TipId 8 this visits list positions 8 to 11. The same position indexes the slot's tools
    // and the Tool table, so both lists must keep the same order.
    for (int pos = TipId; pos < TipId + kToolsPerBlock; ++pos) {
        const int level = eng::At(slot.AcctonTool, pos, "AcctonTool").Lv;
        // A level below 1 marks a tool the player does not own, and it gets no row.
        if (level < 1) continue;
        const ::Tool& tool = eng::At(Tables().tool, pos, "Tool");
        eng::Object* row = eng::Instantiate(EquipPanelView::kRowTemplate, view.AContent.get());
        if (!row) continue;
        row->SetName(std::to_string(pos));  // the tool's position names its row
        if (auto* name = row->FindComponent<eng::Text>("Text"))
            name->text = Tools::StrAt(tool.NameTX);
        if (auto* icon = row->FindComponent<eng::Image>("Icon"))
            icon->sprite = Tools::ToIcon(tool.IconId);
        auto* item = row->GetComponent<EquipItem>();
        if (!item) item = row->AddComponent<EquipItem>();
        // Both values must be in place before the row's first frame, because its Start draws the
        // stars from Lv.
        item->id = pos;
        item->Lv = level;
        IsEq = true;
    }
    SetActive(view.EqTip.get(), !IsEq);
    PropID = PropId;
    // This has to come after Eliminate, which blanks the attack text.
    ShowAttack();
    if (view.Prop) view.Prop->sprite = Tools::ToIcon(eng::At(Tables().prop, PropID, "Prop").IconId);
}

void EquipPanelCtrl::EquipRefresh(int ID, int lv, int) {
    EquipPanelView& view = View();
    // NbID is still -1 only until the first selection after opening, so the hint goes away then
    // and Back brings it back.
    if (NbID == -1) SetActive(view.Ts.get(), false);
    NbID = ID;
    RefItem(ID);
    if (lv < kTopLevel) {
        ShowViews(true);
        PresentRefresh(lv);
        return;
    }
    ShowViews(false);
    SetText(view.AddDataText.get(), Tools::StrAt(kAtTopText));
    Eqlv = 0;  // neither the paid step nor the video acts on this tool
    StarClear();
    StarShow(lv);
}

void EquipPanelCtrl::RefItem(int id) {
    EquipPanelView& view = View();
    if (!view.AContent) return;
    for (const auto& row : view.AContent->children()) {
        auto* item = row->GetComponent<EquipItem>();
        // Rows that Eliminate has marked for destruction can still be among the children, and
        // their ids may equal those of the new rows.
        if (!item || row->destroyPending()) continue;
        item->type = item->id == id ? 1 : 0;
        SetActive(row->Find("Image"), item->type == 1);
    }
}

void EquipPanelCtrl::PresentRefresh(int LV) {
    // Clearing first means that a level without an Improve row shows blanks instead of the
    // previous tool's values.
    PresentClear();
    EquipPanelView& view = View();
    Eqlv = LV;
    // A level without an Improve row cannot be stepped: nothing is left over from the previous
    // tool for the step to charge or roll.
    EqId = ImproveRowOf(Eqlv);
    if (EqId >= 0) {
        const ::Improve& row = Tables().improve[size_t(EqId)];
        OStarShow(row.Lv);
        SetText(view.RateTips.get(), Tools::StrAt(kChanceText) + std::to_string(row.Rate) + "%");
        SetText(view.NumberVealue.get(), std::to_string(Worth(Eqlv)));
        // PropN must be set before the colour is chosen, since HasMaterial compares the pack with
        // this field.
        PropN = row.Ep;
        SetText(view.PName.get(), std::to_string(PropN));
        if (view.PName) view.PName->color = HasMaterial() ? kEnough : kShort;
        IntBo = row.Gold;
        SetText(view.IntBo.get(), std::to_string(IntBo));
        if (view.IntBo) view.IntBo->color = Hub().PlayerRecord().Bo < IntBo ? kShort : kEnough;
    }
    const int next = ImproveRowOf(Eqlv + 1);
    // Without a row for the next level its stars and value stay blank.
    if (next < 0) return;
    PStarShow(Tables().improve[size_t(next)].Lv);
    // Equals Worth(Eqlv + 1): at level 3 it shows four times kAttackPerToolLevel.
    SetText(view.Vealue.get(), std::to_string(Worth(Eqlv) + Tools::kAttackPerToolLevel));
}

void EquipPanelCtrl::PresentClear() {
    EquipPanelView& view = View();
    SetText(view.NumberVealue.get(), "");
    SetText(view.Vealue.get(), "");
    SetText(view.RateTips.get(), "");
    SetText(view.PName.get(), "");
    OStarClear();
    PStarClear();
}

bool EquipPanelCtrl::CanStep() const {
    // Eqlv is 0 after Back and also for a tool picked at the top level, so that value alone blocks
    // both the paid step and the video.
    if (Eqlv != 0 && Eqlv < kTopLevel && NbID >= 0 && EqId >= 0) return true;
    eng::Log::Debug("有问题" + std::to_string(Eqlv) + "/" + std::to_string(NbID) + "/" +
                    std::to_string(EqId));
    return false;
}

::AcctonTool& EquipPanelCtrl::SelectedTool() const {
    return eng::At(Slot().AcctonTool, NbID, "AcctonTool");
}

bool EquipPanelCtrl::HasMaterial() const {
    return Tools::PlayerPackMackNumber(PropID, PropN);
}

void EquipPanelCtrl::PayMaterial() {
    Tools::PlayerCosProp(PropID, PropN);
}

void EquipPanelCtrl::Intensify() {
    if (!CanStep()) return;
    if (Hub().PlayerRecord().Bo < IntBo) return Tools::HinPanel(Tools::StrAt(kTooFewCoinsText));
    if (!HasMaterial()) return Tools::HinPanel(Tools::StrAt(kTooLittleMaterialText));
    const int rate = eng::At(Tables().improve, EqId, "Improve").Rate;
    // Refused before the material is taken, so a step that cannot succeed costs none.
    if (rate < 1) return Tools::HinPanel(Tools::StrAt(kNoChanceText));
    Tools::BoTShow(IntBo);
    GuestParts::Reseed();
    PayMaterial();
    ::AcctonTool& tool = SelectedTool();
    // With a Rate of 30 the rolls 1 to 30 succeed and higher ones fail. A tool at level 5 then
    // goes to 6 or drops to 4.
    if (eng::Random::Shared().Range(1, 101) <= rate) {
        Eqlv = ++tool.Lv;
    } else if (tool.Lv >= 2) {
        // The lowest level a failure can lead to is 1, reached from 2, so a failed step never
        // takes an owned tool away. Eqlv follows the saved level in both branches.
        Eqlv = --tool.Lv;
    } else {  // a failure at level 1: everything paid is lost, the level stays
        Tools::SaveAccountInPlay();
        RefreshGo();
        return;
    }
    AfterLevelChange();
}

void EquipPanelCtrl::AfterLevelChange() {
    // The attack is recomputed first because ShowAttack reads it from the player's record.
    Tools::UpdateAttack(Slot(), Tables());
    ShowAttack();
    if (Item)
        if (auto* item = Item->GetComponent<EquipItem>()) {
            // The row keeps its own copy of the level and passes it to EquipRefresh on a later
            // tap, so it must match the saved tool.
            item->Lv = Eqlv;
            item->StarShow();
        }
    Tools::SaveAccountInPlay();
    RefreshGo();
}

void EquipPanelCtrl::RefreshGo() {
    // Level 18 is the last that still shows a next step; a step from 18 to 19 switches to the max
    // view.
    if (Eqlv <= kTopLevel - 1) return PresentRefresh(Eqlv);
    ShowViews(false);
    StrongShow(Eqlv);
}

void EquipPanelCtrl::StrongShow(int lv) {
    Eqlv = lv;
    StarClear();
    SetText(View().AddDataText.get(), Tools::StrAt(kReachedTopText));
    StarShow(lv);
}

void EquipPanelCtrl::AdEqu() {
    // The callback may run after the panel is gone, so it holds a Ref and tests it instead of
    // using a bare this.
    eng::Ref<EquipPanelCtrl> self = this;
    Tools::OfferRewardedVideo(AdRewardKind::ToolLevel, [self] {
        if (self) self->AdInt();
    });
}

void EquipPanelCtrl::AdInt() {
    // Tested again because the panel may have been closed or another tool picked since the video
    // was offered. The level is added to whichever tool is selected now, without a roll or a cost.
    if (!CanStep()) return;
    Eqlv = ++SelectedTool().Lv;
    AfterLevelChange();
}

void EquipPanelCtrl::Back() {
    // Refresh does not reset the selection, so it is cleared here. Otherwise CanStep could still
    // accept the old tool the next time the panel opens.
    Eqlv = Ntip = PropID = 0;
    IntBo = 0;
    NbID = EqId = -1;
    IsEq = false;
    EquipPanelView& view = View();
    SetActive(view.Ts.get(), true);
    SetActive(view.lvMax.get(), false);
    SetActive(view.Strong.get(), false);
    Hub().OptForObject = nullptr;
    Item = nullptr;
    if (!Tools::IsDevEnvironment()) eng::AdClient::Current().Dispose();
    Eliminate();
    gameObject()->SetActive(false);
}

void EquipPanelCtrl::ShowViews(bool enhance) {
    EquipPanelView& view = View();
    SetActive(view.lvMax.get(), !enhance);
    SetActive(view.Strong.get(), enhance);
}

void EquipPanelCtrl::ShowAttack() {
    Ntip = Hub().PlayerRecord().Attack;
    SetText(View().NTip.get(), std::to_string(Ntip));
}

void EquipPanelCtrl::StarShow(int strlv) {
    Tools::ShowStars(View().StarContent.get(), strlv, Tools::StarStrip::Present);
}
void EquipPanelCtrl::OStarShow(int strlv) {
    Tools::ShowStars(View().OStarContent.get(), strlv, Tools::StarStrip::Present);
}
void EquipPanelCtrl::PStarShow(int strlv) {
    Tools::ShowStars(View().PStarContent.get(), strlv, Tools::StarStrip::Next);
}
void EquipPanelCtrl::StarClear() {
    Tools::ClearStars(View().StarContent.get());
}
void EquipPanelCtrl::OStarClear() {
    Tools::ClearStars(View().OStarContent.get());
}
void EquipPanelCtrl::PStarClear() {
    Tools::ClearStars(View().PStarContent.get());
}

void EquipPanelCtrl::Eliminate() {
    EquipPanelView& view = View();
    SetText(view.NTip.get(), "");
    if (!view.AContent) return;
    for (const auto& row : view.AContent->children()) eng::Destroy(row.get());
}

void EquipPanelCtrl::MakeOdID() {
    Tools::MakeOdID();
}
