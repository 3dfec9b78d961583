/*
 * Routes a tap by kind to a pick-up, a catch, a bush or a panel, and brings used targets back with
 * timed callbacks. The tap area's collider is the lock between uses: a used-up target switches it
 * off, and a callback started by Invoke, or a model's animation hook, switches it on again. Nro
 * counts the uses of the present cycle for pick-ups and the bush. Panels lock through the hub
 * instead: OptForObject holds the tapped object, and while it is set no target answers.
 */
#include "player/TipBuild.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "guests/NiuPanel/NiuPanelCtrl.h"
#include "guests/NiuPanel/NiuPanelManager.h"
#include "guests/PedlarPanel/PedlarPanelCtrl.h"
#include "guests/PedlarPanel/PedlarPanelManager.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "items/MakePanel/MakePanelCtrl.h"
#include "items/MakePanel/MakePanelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Checked.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "progression/EquipPanel/EquipPanelCtrl.h"
#include "progression/EquipPanel/EquipPanelManager.h"
#include "progression/StudyPanel/StudyPanelCtrl.h"
#include "progression/StudyPanel/StudyPanelManager.h"
#include "progression/TalentPanel/TalentPanelCtrl.h"
#include "progression/TalentPanel/TalentPanelManager.h"
#include "progression/TalentTools.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(TipBuild)

namespace {

// The catch chance: 16 % when the attack falls short, a point less each further 40 down to 1;
// from 24 % when it reaches the difficulty, 4 points more each further multiple, 80 % at most.
constexpr int kMaxMultiple = 16;
// With an attack of 20 against a difficulty of 100 the gap is 80, two full steps of 40, so the
// chance is 16 - 2 = 14 %.
constexpr int kShortChance = 16;
constexpr int kShortStep = 40;
constexpr int kBaseChance = 20;
constexpr int kChancePerMultiple = 4;
constexpr int kTopChance = 80;
constexpr int kGuideStep = 4;  // build step at which a third firewood points to the bubbles
constexpr int kGuideItem = 0;
constexpr int kGuideCount = 3;

// Throws when the scene has no hub, so callers use the reference without a test of their own.
UiManager& Hub() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub) throw std::logic_error("tap target: no hub in this scene");
    return *hub;
}

::AcctonProp& PackEntry(int p) {
    ::Data* slot = Hub().playerdata;
    if (!slot) throw std::logic_error("tap target: no save slot in play");
    return eng::At(slot->AcctonProp, p, "AcctonProp");
}

// The limit holds for each item's entry by itself: with a GridNumber of 20, an entry of 20 is full
// whatever the others hold.
bool PackFull(int p) {
    return PackEntry(p).Quantity >= Hub().PlayerRecord().GridNumber;
}

// Takes a language position, not a text. It returns nothing, so void handlers can show the message
// and leave in one statement.
void Toast(int position) {
    Tools::HinPanel(Tools::StrAt(position));
}

// Spends energy through the HUD; a scene without one takes it from the record.
void SpendEnergy(int amount) {
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) {
        hud->AbbEpN(amount);
        return;
    }
    ::Archive& record = Hub().PlayerRecord();
    // The floor of 0 keeps the record from going negative when the amount exceeds what is left.
    record.PlayerPower = std::max(0, record.PlayerPower - amount);
}

// The item row holds only the language position of its name, so the text comes from a second
// lookup.
std::string ItemName(int p) {
    const ::Prop& row = eng::At(DataManager::_Instance->prop, p, "Prop");
    return Tools::StrAt(row.NameTX);
}

}  // namespace

TipBuild* TipBuild::AddTo(eng::Object& object, int id, int type, int ro, int rb) {
    auto* tip = object.AddComponent<TipBuild>();
    tip->id = id;
    tip->Type = type;
    tip->Ro = ro;
    tip->Rb = rb;
    return tip;
}

void TipBuild::OnPointerClick(const eng::PointerEvent&) {
    // In build mode a tap picks or moves buildings; no target answers it.
    if (isTarget || Hub().OptForObject || Hub().isBuild) return;
    switch (Type) {
        case 3:
        case 10:
        case 11:
            PickUp();
            break;
        case 4:
            Catch();
            break;
        case 9:
            Bush();
            break;
        case 5:
        case 6:
        case 7:
        case 8:
        case 12:
        case 13:
            OpenPanel();
            break;
        default:
            break;
    }
}

// --- pick-ups

bool TipBuild::Gain() {
    return !Tools::GainWithTalentYield(Rb);
}

// The full-pack test comes first, so a refused tap neither gains an item nor counts as a use. The
// guide test follows the gain and needs a single item, with no talent bonus. The use is counted
// last, and the one that makes Nro equal to Ro starts the return cycle.
void TipBuild::PickUp() {
    if (PackFull(Rb)) return Toast(kFullText);
    const bool single = Gain();
    if (Type == 3 && single && Hub().PlayerRecord().NBuId == kGuideStep &&
        PackEntry(kGuideItem).Quantity >= kGuideCount) {
        if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->ZyS();
    }
    if (++Nro == Ro) UsedUp();
}

void TipBuild::UsedUp() {
    // The count restarts here, while the tap area is off, so the target comes back with its full
    // number of uses.
    Nro = 0;
    SetTapArea(false);
    eng::Object& self = *gameObject();
    // This kind sets no timer here: Chengshu or FuHuo switches its tap area on again.
    if (Type == 3) {
        SetBozh(&self, 2);
    } else if (Type == 10) {
        // The full size must be saved before halving, because OverCai restores exactly this value:
        // a scale of 1.2 shrinks to 0.6 and returns to 1.2. No tap can save the halved size in
        // between, since the tap area is already off.
        Scale = self.localScale();
        self.SetLocalScale(Scale * 0.5f);
        Invoke("OverCai", kComeBack);
    } else if (Type == 11) {
        if (eng::Object* ga = Ga()) ga->SetActive(false);
        Invoke("Zaisheng", kComeBack);
    }
}

// --- the bush

void TipBuild::Bush() {
    // Once Nro reaches Ro, the next tap only closes the tap area; Zengduo opens it again with the
    // next fruit.
    if (Nro >= Ro) {
        SetTapArea(false);
        eng::Log::Debug("myzy");
        return;
    }
    for (const auto& child : gameObject()->children()) {
        if (!child->activeSelf()) continue;
        child->SetActive(false);
        // One regrowth chain runs at a time. Without this flag each pick would start its own
        // timer, and fruits would return faster than one per interval.
        if (!IsZeng) {
            IsZeng = true;
            Invoke("Zengduo", kComeBack);
        }
        break;
    }
    if (PackFull(Rb)) return Toast(kFullText);
    Gain();
    ++Nro;
}

// Shows the first hidden child and gives one use back, then schedules itself again only while
// another child is hidden. With two of three fruits picked and Nro at 2, the first call leaves Nro
// at 1 and sets a new timer; the second leaves 0 and ends the chain.
void TipBuild::Zengduo() {
    eng::Log::Debug("11");
    eng::Object* regrown = nullptr;
    bool moreBare = false;
    for (const auto& child : gameObject()->children()) {
        if (child->activeSelf()) continue;
        if (!regrown)
            regrown = child.get();
        else
            moreBare = true;
    }
    if (!regrown) {
        // Nothing left to regrow: the chain ends, so the next pick starts it again.
        IsZeng = false;
        return;
    }
    regrown->SetActive(true);
    --Nro;
    SetTapArea(true);
    if (Nro <= 0) {
        IsZeng = false;
        Nro = 0;
    } else if (moreBare) {
        Invoke("Zengduo", kComeBack);
    } else {
        IsZeng = false;
    }
}

// --- the catch

int TipBuild::HitChance(int attack, int difficulty) {
    // Counts how many whole multiples of the difficulty the attack reaches. The product is taken
    // in 64 bits because a large difficulty times 16 would overflow an int. The bound also ends
    // the loop for a difficulty of 0, which any attack of 0 or more reaches at every multiple.
    int k = 0;
    while (k < kMaxMultiple && int64_t(attack) >= int64_t(difficulty) * (k + 1)) ++k;
    if (k == 0) return std::max(1, kShortChance - (difficulty - attack) / kShortStep);
    // An attack of 50 against 20 reaches two multiples and gives 20 + 2 * 4 = 28 %. At 15
    // multiples the sum is 80, and the cap holds it there for 16.
    return std::min(kTopChance, kBaseChance + kChancePerMultiple * k);
}

bool TipBuild::MingZh() {
    const int chance = HitChance(Hub().PlayerRecord().Attack, Ro);
    return eng::Random::Shared().Range(0, 100) < chance;
}

// Energy is paid before the roll, so a miss costs as much as a hit. A hit closes the tap area
// until Gsw brings the animal back; a miss leaves it open for another try at once.
void TipBuild::Catch() {
    if (Hub().PlayerRecord().PlayerPower < 1) return Toast(kNoEnergyText);
    // A full pack entry is told before anything is spent or rolled.
    if (PackFull(Rb)) return Toast(kFullText);
    SpendEnergy(1);
    eng::Object* ga = Ga();
    if (MingZh()) {
        SetTapArea(false);
        SetBozh(ga, 2);
        PackEntry(Rb).Quantity += 1;
        Tools::HinPropPanel(ItemName(Rb) + " + 1");
        if (ga) Tools::HinSpeakPanel(ga, kCaughtText);
        Invoke("Gsw", kComeBack);
        return;
    }
    const int x = -eng::Random::Shared().Range(0, 2);
    const int z = -eng::Random::Shared().Range(0, 2);
    if (ga) {
        // The offset is set from the parent's origin, not added to the last one, so repeated
        // misses do not carry the animal away.
        ga->SetLocalPosition({float(x), 0.0f, float(z)});
        Tools::HinSpeakPanel(ga, kMissText);
    }
}

// --- returns

void TipBuild::Gsw() {
    eng::Object* ga = Ga();
    SetBozh(ga, 1);
    if (ga) ga->SetLocalPosition({0, 0, 0});
    SetTapArea(true);
}

void TipBuild::OverCai() {
    SetTapArea(true);
    gameObject()->SetLocalScale(Scale);
}

void TipBuild::Zaisheng() {
    SetTapArea(true);
    if (eng::Object* ga = Ga()) ga->SetActive(true);
}

void TipBuild::Bozhong() {
    SetBozh(gameObject(), 1);
}

void TipBuild::FuHuo() {
    SetBozh(gameObject(), 1);
    SetTapArea(true);
}

void TipBuild::Chengshu() {
    SetTapArea(true);
}

// Bozhong later changes only the animation, so the tap area on this path waits for Chengshu;
// FuHuo, which Siwang schedules, does both.
void TipBuild::Shengzhang() {
    SetBozh(gameObject(), 0);
    Invoke("Bozhong", kComeBack);
}

void TipBuild::Siwang() {
    SetBozh(gameObject(), 0);
    Invoke("FuHuo", kComeBack);
}

// --- the panels

void TipBuild::OpenPanel() {
    UiManager& hub = Hub();
    if (Type == 12) {
        if (hub.PlayerRecord().PlayerPower < 1) return Toast(kNoEnergyText);
        SpendEnergy(1);
    }
    // From here OnPointerClick refuses taps on all targets until the selection is cleared.
    hub.OptForObject = gameObject();
    if (Type == 7 || Type == 8) isTarget = true;
    bool opened = false;
    switch (Type) {
        case 5:
            hub.InitMakePanel();
            // The assignment inside the condition is intended: opened becomes true only when both
            // the manager and its controller exist, and only then is the controller used. The
            // other cases follow the same pattern.
            if ((opened = hub.MakePanelManager && hub.MakePanelManager->MakePanelctrl))
                hub.MakePanelManager->MakePanelctrl->ShowRr();
            break;
        case 6:
            hub.InitEquipPanel();
            if ((opened = hub.EquipPanelManager && hub.EquipPanelManager->EquipPanelctrl))
                hub.EquipPanelManager->EquipPanelctrl->Refresh(Ro, Rb);
            break;
        case 7:
            hub.InitTalentPanel();
            if ((opened = hub.TalentPanelManager && hub.TalentPanelManager->TalentPanelctrl))
                hub.TalentPanelManager->TalentPanelctrl->Refresh();
            break;
        case 8:
            hub.InitPedlarPanel();
            if ((opened = hub.PedlarPanelManager && hub.PedlarPanelManager->PedlarPanelctrl))
                hub.PedlarPanelManager->PedlarPanelctrl->Refresh();
            break;
        case 12:
            hub.InitNiuPanel();
            if ((opened = hub.NiuPanelManager && hub.NiuPanelManager->NiuPanelctrl))
                hub.NiuPanelManager->NiuPanelctrl->Refresh(Ro, Rb);
            break;
        case 13:
            hub.InitStudyPanel();
            if ((opened = hub.StudyPanelManager && hub.StudyPanelManager->StudyPanelctrl))
                hub.StudyPanelManager->StudyPanelctrl->Refresh(Ro);
            break;
        default:
            break;
    }
    // A panel the scene cannot make has no back button to let the selection go.
    if (!opened) {
        eng::Log::Debug("tap target " + std::to_string(Type) + ": its panel did not open");
        hub.OptForObject = nullptr;
    }
}

// --- parts of the object

eng::Collider* TipBuild::TapArea() const {
    // The object's own collider wins; a child's serves only when it has none.
    if (auto* own = GetComponent<eng::Collider>()) return own;
    return gameObject()->GetComponentInChildren<eng::Collider>(true);
}

void TipBuild::SetTapArea(bool on) {
    if (eng::Collider* area = TapArea()) area->SetEnabled(on);
}

eng::Object* TipBuild::Ga() const {
    return gameObject()->Find("Ga");
}

// Accepts null, so callers can pass Ga() untested. The values used here are 2 for used up or
// caught, 1 for back again and 0 at the start of Shengzhang and Siwang.
void TipBuild::SetBozh(eng::Object* on, int value) {
    if (!on) return;
    if (auto* animator = on->GetComponent<eng::Animator>()) animator->SetInteger("Bozh", value);
}
