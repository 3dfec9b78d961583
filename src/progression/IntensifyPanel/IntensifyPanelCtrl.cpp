/*
 * Runs the enhancement of weapons, outfits and back items: the list, the enhance view, the
 * top-level view and the paid step. A tapped row hands its piece to PresentRefresh or StrongShow,
 * which keep it in type, id, Eqlv and EqIcon; Intensify later works on those fields, so a view
 * must be filled before a step can be taken. Intensify checks the costs, pays, rolls, and then
 * RefreshGo redraws whichever view the new level calls for. Costs, chance and bonus come from the
 * improve table, by kind, piece and level.
 */
#include "progression/IntensifyPanel/IntensifyPanelCtrl.h"

#include <stdexcept>

#include "guests/GuestParts.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "items/ItemTools.h"
#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/IntensifyPanel/IntensifyItem.h"
#include "progression/IntensifyPanel/IntensifyPanelManager.h"
#include "progression/IntensifyPanel/IntensifyPanelView.h"
#include "progression/StarTiers.h"
#include "progression/StatTools.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/Tools.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(IntensifyPanelCtrl)

namespace {

// Matches the four item and count pairs of an improve row and the four flags; Flags and Column
// would have to grow along with it.
constexpr int kMaxColumns = 4;

// Throws without a loaded slot, so the code below can use playerdata unchecked.
UiManager& Hub() {
    if (!UiManager::_Instance || !UiManager::_Instance->playerdata)
        throw std::logic_error("gear enhancement: no slot in play");
    return *UiManager::_Instance;
}

void SetText(eng::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void DestroyChildren(eng::Object* parent) {
    if (!parent) return;
    for (const auto& child : parent->children()) eng::Destroy(child.get());
}

// Points into the slot's own vector, so a write changes the save data. Do not hold it across
// anything that adds or removes entries.
template <class Entry>
int* LevelOf(std::vector<Entry>& owned, int piece) {
    Entry* entry = Rows::FindById(owned, piece);
    return entry ? &entry->Lv : nullptr;
}

}  // namespace

void IntensifyPanelCtrl::Init() {
    IntensifyPanelmanager = GetComponent<IntensifyPanelManager>();
}

IntensifyPanelView* IntensifyPanelCtrl::View() const {
    return IntensifyPanelmanager ? IntensifyPanelmanager->IntensifyPanelview.get() : nullptr;
}

// Entry k belongs to material column k, so loops over the columns can index the flags.
std::array<bool*, 4> IntensifyPanelCtrl::Flags() {
    return {&AT, &BT, &CT, &DT};
}

// Null when the table has no such level, as for the level after the top; callers test for it.
const ::Improve* IntensifyPanelCtrl::Row(int kind, int piece, int lv) {
    for (const ::Improve& row : DataManager::_Instance->improve)
        if (row.Type == kind && row.EqId == piece && row.Lv == lv) return &row;
    return nullptr;
}

// Any kind other than weapon or outfit is looked up among the back items, so callers have to rule
// out bad kinds themselves.
int* IntensifyPanelCtrl::OwnedLevel(::Data& slot, int kind, int piece) {
    if (kind == kWeapon) return LevelOf(slot.AcctonWeapon, piece);
    if (kind == kSuit) return LevelOf(slot.AcctonSuit, piece);
    return LevelOf(slot.AcctonBack, piece);
}

int IntensifyPanelCtrl::Columns(const ::Improve& row) {
    // An InNum outside 1 to 4 counts as no materials: 3 gives 3 columns, while 0 or 5 gives none.
    return row.InNum >= 1 && row.InNum <= kMaxColumns ? row.InNum : 0;
}

std::array<int, 2> IntensifyPanelCtrl::Column(const ::Improve& row, int k) {
    switch (k) {
        case 0:
            return {row.InAP, row.InAPN};
        case 1:
            return {row.InBP, row.InBPN};
        case 2:
            return {row.InCP, row.InCPN};
        default:
            return {row.InDP, row.InDPN};
    }
}

bool IntensifyPanelCtrl::HasColumn(const ::Improve& row, int k) {
    const auto [item, count] = Column(row, k);
    // An item missing from the prop table, or beyond the end of the slot's pack, counts as not
    // held. Both tests come before the pack is asked for the count.
    if (!Rows::FindById(DataManager::_Instance->prop, item)) return false;
    const ::Data* slot = Tools::PlayerCurretData();
    if (slot && !eng::InRange(slot->AcctonProp, item)) return false;
    return Tools::PlayerPackMackNumber(item, count);
}

std::string IntensifyPanelCtrl::Bonus(const ::Improve& row) {
    return Tools::StrHin(Tools::AbiTypeName(row.AtId)) + ":" + std::to_string(row.AtNum);
}

// --- the list

void IntensifyPanelCtrl::EquipRefresh() {
    IntensifyPanelView* view = View();
    if (!view) return;
    view->ShowOnly(view->OptionalEquip.get());
    // The rows are only ever appended, so the old ones go first; weapons then stand above outfits.
    Clear();
    Wep();
    Sui();
}

template <class Owned, class Table>
void IntensifyPanelCtrl::AddRows(const Owned& owned, const Table& table, int kind) {
    IntensifyPanelView* view = View();
    if (!view) return;
    for (const auto& entry : owned) {
        // Entries that are not in State 2 are left out here, unlike in the wardrobe, which shows
        // them locked.
        if (entry.State != 2) continue;
        const auto* piece = Rows::FindById(table, entry.Id);
        if (!piece) continue;
        eng::Object* row = IntensifyPanelView::Add(view->IntensifyItem, view->Content.get());
        // Gives up on the whole list: the next row would need the same template and parent.
        if (!row) return;
        row->SetName(std::to_string(piece->Id));  // a play script finds the row by its piece
        auto* item = row->GetComponent<IntensifyItem>();
        if (!item) item = row->AddComponent<IntensifyItem>();
        Tools::SetLabel(row, Tools::StrHin(piece->NameTX));
        if (auto* icon = row->FindComponent<eng::Image>("Icon"))
            icon->sprite = Tools::PlayerAccoutIcon(piece->IconId);
        // What the row's tap needs later; OnChick reads these fields instead of the table.
        item->str = kind;
        item->Id = piece->Id;
        item->lv = entry.Lv;
        item->Icon = piece->IconId;
    }
}

void IntensifyPanelCtrl::Wep() {
    AddRows(Hub().playerdata->AcctonWeapon, DataManager::_Instance->weapon, kWeapon);
}

void IntensifyPanelCtrl::Sui() {
    AddRows(Hub().playerdata->AcctonSuit, DataManager::_Instance->suit, kSuit);
}

void IntensifyPanelCtrl::Bac() {
    AddRows(Hub().playerdata->AcctonBack, DataManager::_Instance->back, kBack);
}

void IntensifyPanelCtrl::Clear() {
    if (IntensifyPanelView* view = View()) DestroyChildren(view->Content.get());
}

// --- the enhance view

void IntensifyPanelCtrl::PresentRefresh(int str, int Id, int LV, int Icon) {
    // Clears before anything can return early, so a piece without a level or a row leaves an empty
    // view and not the previous piece's figures.
    PresentClear();
    id = Id;
    type = str;
    Eqlv = LV;
    EqIcon = Icon;
    IntensifyPanelView* view = View();
    if (view && view->Equip) view->Equip->sprite = Tools::PlayerAccoutIcon(Icon);
    eng::Log::Debug(std::to_string(Eqlv));
    // Drawn anew every time: a flag of an earlier piece never stands for this one.
    for (bool* flag : Flags()) *flag = false;
    // OwnedLevel would take an unknown kind for a back item, so it is stopped here.
    if (type < kWeapon || type > kBack) return;
    const int* level = OwnedLevel(*Hub().playerdata, type, id);
    if (!level) return;
    // The drawing follows the level the slot holds. At level 3 the row for 3 gives the present
    // bonus, costs and chance, and the row for 4 the preview; with no row for 4 the preview stays
    // blank.
    const int L = *level;
    if (const ::Improve* present = Row(type, id, L)) DrawPresent(*present, type == kWeapon, L);
    if (const ::Improve* next = Row(type, id, L + 1)) {
        PStarShow(next->Lv);
        if (view) SetText(view->Vealue.get(), Bonus(*next));
    }
}

void IntensifyPanelCtrl::DrawPresent(const ::Improve& row, bool weapon, int level) {
    if (weapon) eng::Log::Debug(std::to_string(level));
    OStarShow(row.Lv);
    IntensifyPanelView* view = View();
    if (!view) return;
    SetText(view->Ep.get(), Tools::StrHin(kEnergyWord) + std::to_string(row.Ep));
    SetText(view->RateTips.get(), Tools::StrHin(kRateWord) + std::to_string(row.Rate) + "%");
    SetText(view->NumberVealue.get(), Bonus(row));
    for (int k = 0; k < Columns(row); ++k) DrawMaterial(row, k);
    if (view->IntensifyBtn)
        Tools::SetLabel(view->IntensifyBtn->gameObject(),
                        std::to_string(row.Gold) + Tools::StrHin(kGoldWord));
}

void IntensifyPanelCtrl::DrawMaterial(const ::Improve& row, int k) {
    const auto [item, count] = Column(row, k);
    const ::Prop* prop = Rows::FindById(DataManager::_Instance->prop, item);
    // An unknown item draws nothing, and its flag stays false as PresentRefresh set it.
    if (!prop) return;
    IntensifyPanelView* view = View();
    eng::Object* grid =
        view ? IntensifyPanelView::Add(view->Grid, view->PropContent.get()) : nullptr;
    // The material line sits inside a grid cell of its own. The flag below is set even if neither
    // could be made, so it tells of the pack and not of the drawing.
    eng::Object* line = IntensifyPanelView::Add(view ? view->ShowItem : nullptr, grid);
    if (line) {
        Tools::SetLabel(line, Tools::StrHin(prop->NameTX) + " x " + std::to_string(count));
        if (auto* image = line->GetComponent<eng::Image>())
            image->sprite = Tools::PlayerAccoutIcon(prop->IconId);
    }
    *Flags()[size_t(k)] = HasColumn(row, k);
}

void IntensifyPanelCtrl::PresentClear() {
    IntensifyPanelView* view = View();
    if (!view) return;
    for (eng::Text* text :
         {view->NumberVealue.get(), view->Vealue.get(), view->Ep.get(), view->RateTips.get()})
        SetText(text, "");
    PropClear();
    OStarClear();
    PStarClear();
}

// --- the top-level view

void IntensifyPanelCtrl::StrongShow(int str, int lv, int EqID, int Icon) {
    // These four fields are set even when no improve row is found, so the controller always refers
    // to the piece last opened.
    Eqlv = lv;
    EqIcon = Icon;
    id = EqID;
    type = str;
    // Cleared ahead of the row test, so that no stars of an earlier piece are left if it fails.
    StarClear();
    IntensifyPanelView* view = View();
    if (view && view->Equip) view->Equip->sprite = Tools::PlayerAccoutIcon(Icon);
    const ::Improve* row = Row(type, EqID, lv);
    if (!row) return;
    if (view) SetText(view->AddDataText.get(), Bonus(*row));
    StarShow(lv);
}

// --- the stars: tier (L + 1 - k) / 3 of the gear's own seven star icons

void IntensifyPanelCtrl::DrawStrip(eng::Object* content, int lv, bool plainAtOne) {
    IntensifyPanelView* view = View();
    // A level above the top star level draws no stars at all.
    if (!view || !content || lv > Tools::kTopStarLevel) return;
    for (int k = 0; k < Tools::kStarsPerLevel; ++k) {
        eng::Object* star = IntensifyPanelView::Add(view->Xing, content);
        // At level 1 the present and top strips keep the star as the template has it; the preview
        // strip passes false and picks an icon there too.
        if (!star || (plainAtOne && lv == 1)) continue;
        // Levels of 0 or less are pinned to tier 0 without asking StarTier. By the formula above,
        // level 5 gives the first star (5 + 1 - 0) / 3 = 2 and the second 5 / 3 = 1, hence icons
        // kFirstStarIcon + 2 and + 1.
        const int tier = lv <= 0 ? 0 : Tools::StarTier(lv, k);
        if (auto* image = star->GetComponent<eng::Image>())
            image->sprite = Tools::PlayerAccoutIcon(kFirstStarIcon + tier);
    }
}

void IntensifyPanelCtrl::StarShow(int strlv) {
    IntensifyPanelView* view = View();
    DrawStrip(view ? view->StarContent.get() : nullptr, strlv, true);
}

void IntensifyPanelCtrl::OStarShow(int strlv) {
    IntensifyPanelView* view = View();
    DrawStrip(view ? view->OStarContent.get() : nullptr, strlv, true);
}

void IntensifyPanelCtrl::PStarShow(int strlv) {
    IntensifyPanelView* view = View();
    DrawStrip(view ? view->PStarContent.get() : nullptr, strlv, false);
}

void IntensifyPanelCtrl::StarClear() {
    if (IntensifyPanelView* view = View()) DestroyChildren(view->StarContent.get());
}

void IntensifyPanelCtrl::OStarClear() {
    if (IntensifyPanelView* view = View()) DestroyChildren(view->OStarContent.get());
}

void IntensifyPanelCtrl::PStarClear() {
    if (IntensifyPanelView* view = View()) DestroyChildren(view->PStarContent.get());
}

void IntensifyPanelCtrl::PropClear() {
    if (IntensifyPanelView* view = View()) DestroyChildren(view->PropContent.get());
}

// --- the paid step

bool IntensifyPanelCtrl::Affords(const ::Improve& row) {
    // Tests gold, energy, materials and then the top level, and shows a message for the first that
    // fails only. Nothing is taken here, so a refusal costs nothing.
    const ::Archive& record = Hub().PlayerRecord();
    if (record.Gold < row.Gold) return Tools::HinPanel(Tools::StrHin(kNoGoldText)), false;
    if (record.PlayerPower < row.Ep) return Tools::HinPanel(Tools::StrHin(kNoEnergyText)), false;
    // Counted now, not when the view was drawn: the pack may have changed since.
    std::array<bool*, 4> flags = Flags();
    bool all = true;
    // HasColumn stands left of the && so that it runs for every column even after a miss. With the
    // first material short and the second held, all ends false but BT is still set to true.
    for (int k = 0; k < Columns(row); ++k) all = (*flags[size_t(k)] = HasColumn(row, k)) && all;
    if (!all) return Tools::HinPanel(Tools::StrHin(kMissingText)), false;
    if (row.Rate < 1) return Tools::HinPanel(Tools::StrHin(kTopText)), false;
    return true;
}

void IntensifyPanelCtrl::Pay(const ::Improve& row) {
    ::Archive& record = Hub().PlayerRecord();
    // Takes the costs without testing them; Affords must have passed for the same row just before,
    // or the balances could fall below zero.
    record.Gold -= row.Gold;
    record.PlayerPower -= row.Ep;
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->NumRefresh();
    for (int k = 0; k < Columns(row); ++k) {
        const auto [item, count] = Column(row, k);
        Tools::PlayerCosProp(item, count);
    }
}

void IntensifyPanelCtrl::CountGuideStep() {
    ::Archive& record = Hub().PlayerRecord();
    // Counts only while the record's current guide step is of the enhancing type. Intensify calls
    // this before the roll, so a failed try counts as well.
    const ::Guide* step = Rows::FindById(DataManager::_Instance->guide, record.GuideId);
    if (!step || step->Type != kGuideType) return;
    record.GuidePar += 1;
    // With Par 3 the first two tries only raise GuidePar; the third resets it to 0 and moves
    // GuideId on by one.
    if (record.GuidePar < step->Par) return;
    Tools::HinPanel(Tools::StrHin(kGuideDoneText));
    record.GuidePar = 0;
    // Completion is reported before GuideId moves, so it names the finished step, and the begin
    // event after it names the next one.
    eng::Analytics::Current().MissionCompleted(std::to_string(record.GuideId));
    record.GuideId += 1;
    eng::Analytics::Current().MissionBegin(std::to_string(record.GuideId));
    // The HUD's diary is redrawn half a second later, by GuideR.
    Invoke("GuideR", 0.5f);
}

void IntensifyPanelCtrl::Roll(const ::Improve& row, int& level) {
    GuestParts::Reseed();
    // Rate is a percentage and a draw equal to it succeeds: with Rate 30, a 30 succeeds and a 31
    // fails.
    const bool success = eng::Random::Shared().Range(1, 101) <= row.Rate;
    if (row.InNum == 1) Tools::HinPanel(Tools::StrHin(success ? kSuccessText : kFailureText));
    if (success) {
        // level refers to the slot's own entry, so this changes the save data and Eqlv together.
        // From level 3 a success gives 4 and a failure 2; a failure at level 1 takes nothing away,
        // so a piece never drops below 1 here.
        Eqlv = ++level;
    } else if (level >= 2) {
        Eqlv = --level;
    }
    const bool logsFailure = row.InNum == 4 || Columns(row) == 0;
    if (!success && logsFailure) eng::Log::Debug(kFailed);
}

void IntensifyPanelCtrl::Intensify() {
    // Type 0 means that no piece has been opened yet.
    if (type == 0) return eng::Log::Debug(kBadData);
    const ::Improve* row = Row(type, id, Eqlv);
    if (!row) {
        Tools::SaveAccountInPlay();
        return RefreshGo();
    }
    // From here the order matters: costs are checked, the piece is found, and only then is
    // anything paid or rolled. The row stays the one of the level tried, even after Roll has
    // changed the level.
    if (!Affords(*row)) return;
    // The piece is found before anything is paid: a step on a piece the slot lacks costs nothing.
    int* level = OwnedLevel(*Hub().playerdata, type, row->EqId);
    if (!level) return eng::Log::Debug(kBadData);
    Pay(*row);
    CountGuideStep();
    Roll(*row, *level);
    Tools::PlayerHurt();  // the level's bonus counts at once; this saves
    RefreshGo();
}

void IntensifyPanelCtrl::RefreshGo() {
    // Looks up the level Roll has just left in Eqlv, which may be one higher or lower than the row
    // that was paid for.
    const ::Improve* row = Row(type, id, Eqlv);
    if (!row) return;
    // PresentRefresh refills the enhance view without switching to it; only reaching the top
    // changes the view on show.
    if (row->Rate > 0) return PresentRefresh(type, id, Eqlv, EqIcon);
    IntensifyPanelView* view = View();
    if (view) view->ShowOnly(view->lvMax.get());
    StrongShow(type, Eqlv, id, EqIcon);
}

void IntensifyPanelCtrl::GuideR() {
    // Runs after CountGuideStep has closed a guide step: the diary shows the new step, and the
    // account is saved with it.
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->DiaryR();
    Tools::SaveAccountInPlay();
    CancelInvoke("GuideR");
}

void IntensifyPanelCtrl::Back() {
    // Hidden, not destroyed, so the piece last opened stays in the fields.
    gameObject()->SetActive(false);
}
