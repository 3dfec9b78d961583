/*
 * Rolls a gift, shows it as rows and pays it out, and shares the panel with the death form.
 * Refresh stores the items, counts and coins in fields; Pay reads them, and Back resets them and
 * sends the animal off. Item A's position doubles as the mark of a waiting gift: ShowForm and
 * Revive decide by it and by isDie what shows and whether the panel may close.
 */
#include "home/DiePanel/DiePanelCtrl.h"

#include <iterator>
#include <stdexcept>
#include <string>

#include "guests/CoinTools.h"
#include "guests/GuestParts.h"
#include "home/DiePanel/DiePanelManager.h"
#include "home/DiePanel/DiePanelView.h"
#include "home/VideoTools.h"
#include "items/ItemTools.h"
#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Registry.h"
#include "player/CombatTools.h"
#include "player/PetMove.h"
#include "shell/DataManager.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(DiePanelCtrl)

namespace {

UiManager& Hub() {
    if (!UiManager::_Instance) throw std::logic_error("gift: no hub in the scene");
    return *UiManager::_Instance;
}

}  // namespace

void DiePanelCtrl::Init() {
    DiePanelmanager = GetComponent<DiePanelManager>();
}

// Null until the manager has attached the view, which happens after this controller's Init, so
// callers test the result.
DiePanelView* DiePanelCtrl::View() const {
    return DiePanelmanager ? DiePanelmanager->DiePanelview.get() : nullptr;
}

// Whole tens pick the entry, and the band is clamped at both ends: row 23 is band 2 and gives 25,
// row 57 is band 5, cut to 3, and gives 34.
int DiePanelCtrl::ItemA(int a) {
    const int band = a / kRowsPerItemA;
    constexpr int kLast = static_cast<int>(std::size(kItemsA)) - 1;
    return kItemsA[band < 0 ? 0 : (band > kLast ? kLast : band)];
}

// Integer halving drops the odd coin: step 31 gives 15. At step 20 the half equals the flat 10, so
// the amount does not jump there.
int DiePanelCtrl::GiftCoins(int nbuid) {
    return nbuid < kFlatCoinsBelowStep ? kFlatCoins : nbuid / 2;
}

// Keeps the end from falling below the start: Att 2 and Hp 5 give counts 2 to 4, while Att 5 and
// Hp 2 give the end 5.
int DiePanelCtrl::CountEnd(const ::Level& row) {
    return row.Hp > row.Att ? row.Hp : row.Att;
}

void DiePanelCtrl::Refresh(eng::Object* pet) {
    Eliminate();
    MyPet = pet;
    ShowForm();
    const DataManager& tables = *DataManager::_Instance;
    const ::Archive& record = Hub().PlayerRecord();
    GuestParts::Reseed();
    eng::Random& random = eng::Random::Shared();
    const int a = random.Range(0, static_cast<int>(tables.niudan.size()));
    // The one drawn row settles all three items: row 23 makes A item 25 and supplies B and C from
    // its own BId and CId.
    Ap = ItemA(a);
    ApN = random.Range(kFewestA, kMostA + 1);
    UpItem(Ap, ApN);
    const ::NiuDan& capsule = eng::At(tables.niudan, a, "NiuDan");
    const ::Level& counts = eng::At(tables.level, record.Lxpp, "Level");
    Bp = capsule.BId;
    BpN = random.Range(counts.Att, CountEnd(counts));
    UpItem(Bp, BpN);
    Cp = capsule.CId;
    CpN = random.Range(counts.Att, CountEnd(counts));
    UpItem(Cp, CpN);
    Gp = GiftCoins(record.NBuId);
    if (DiePanelView* view = View())
        view->AddRow(Tools::StrAt(kCoinText), Tools::ToIcon(kCoinIcon), std::to_string(Gp));
}

void DiePanelCtrl::UpItem(int p, int m) {
    const ::Prop& row = eng::At(DataManager::_Instance->prop, p, "Prop");
    if (DiePanelView* view = View())
        view->AddRow(Tools::StrAt(row.NameTX), Tools::ToIcon(row.IconId), std::to_string(m));
}

void DiePanelCtrl::UpProp(int p, int pn) {
    // Through the pack's gain: what fits is added and announced as added, the rest is told.
    Tools::PlayerGatherTWO(p, pn);
}

// Back must come last, as it wipes the numbers paid here. After that wipe another call finds no
// item to give and zero coins.
void DiePanelCtrl::Pay(int times) {
    const std::pair<int, int> items[] = {{Ap, ApN}, {Bp, BpN}, {Cp, CpN}};
    for (const auto& [p, n] : items)
        if (p >= 0 && n > 0) UpProp(p, n * times);
    // Through the coin rules rather than a plain addition: a purse near its top stays valid.
    Tools::BoNShow(int64_t{Gp} * times);
    // The save follows both the items and the coins, so neither gain is left out of it.
    Tools::SaveAccountInPlay();
    Back();
}

void DiePanelCtrl::GoldBtn() {
    Pay(1);
}

void DiePanelCtrl::AGo() {
    Pay(kTenfold);
}

void DiePanelCtrl::ADBtn() {
    eng::Ref<DiePanelCtrl> self(this);
    // The callback may run after this call has returned, so it holds a Ref and tests it instead of
    // using a bare this.
    Tools::OfferRewardedVideo(AdRewardKind::Gift, [self] {
        if (self) self->AGo();
    });
}

void DiePanelCtrl::MakeOdID() {
    Tools::MakeOdID();
}

// Removes the rows but leaves the gift's numbers alone, so clearing the list does not by itself
// cancel the gift.
void DiePanelCtrl::Eliminate() {
    DiePanelView* view = View();
    if (!view || !view->Gift) return;
    for (const auto& child : view->Gift->children()) eng::Destroy(child.get());
}

// The fields are reset before ShowForm runs, so GiftWaits is already false and the death form
// comes up without the gift parts.
void DiePanelCtrl::Back() {
    ApN = BpN = CpN = Gp = 0;
    Ap = Bp = Cp = -1;
    Eliminate();
    if (MyPet)
        if (auto* animal = MyPet->GetComponent<PetMove>()) animal->Back();
    if (isDie) return ShowForm();
    gameObject()->SetActive(false);
}

void DiePanelCtrl::DieForm() {
    isDie = true;
    ShowForm();
}

void DiePanelCtrl::Revive() {
    Tools::Revive();
    // Cleared before ShowForm, which would otherwise leave the death form showing.
    isDie = false;
    ShowForm();
    if (GiftWaits()) return;  // the animal's gift is still to be taken
    gameObject()->SetActive(false);
}

void DiePanelCtrl::ShowForm() {
    DiePanelView* view = View();
    if (!view) return;
    // The gift parts hide in one case, a death with no gift waiting. With a gift waiting at a
    // death, both halves show together.
    const bool gift = GiftWaits() || !isDie;
    for (eng::Object* part : view->GiftParts())
        if (part) part->SetActive(gift);
    if (view->Die) view->Die->SetActive(isDie);
}
