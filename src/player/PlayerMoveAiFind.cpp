// The figure's target: what lies under it and what the HUD can do with it.

#include <array>
#include <utility>

#include "guests/NpcMoveAi.h"
#include "home/BuildAi.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"
#include "player/BotanyInteraction.h"
#include "player/EnemyMoveAi.h"
#include "player/ObjectControlManager.h"
#include "player/PlayerMoveAi.h"
#include "player/PreyMoveAi.h"
#include "player/Raise.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

namespace {

using CategoryOpt = std::pair<int, int>;

// A villager's category and the action code it gives.
constexpr std::array<CategoryOpt, 9> kNpcOpt{
    {{1, 3}, {2, 10}, {3, 14}, {4, 15}, {5, 16}, {6, 17}, {7, 21}, {8, 23}, {9, 24}}};
// A building's ("Build") category; 12 only while the building responds.
constexpr std::array<CategoryOpt, 15> kBuildOpt{{{1, 5},
                                                 {2, 6},
                                                 {3, 7},
                                                 {4, 8},
                                                 {5, 9},
                                                 {6, 10},
                                                 {12, 12},
                                                 {13, 13},
                                                 {14, 14},
                                                 {15, 15},
                                                 {16, 16},
                                                 {17, 17},
                                                 {18, 20},
                                                 {19, 22},
                                                 {20, 25}}};
// A placed building's ("BuildD") category; any other leaves the code as it was.
constexpr std::array<CategoryOpt, 8> kPlacedOpt{
    {{1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 9}, {6, 10}, {8, 4}, {10, 8}}};
constexpr int kPlacedWithGrid = 3;  // also tells the HUD the object's grid type

// Linear search in which the first matching pair wins. `otherwise` lets one table answer a missing
// category with Unknown and another with kKeep: in kPlacedOpt, 8 gives 4, while 7 gives
// `otherwise`.
template <size_t N>
int Lookup(const std::array<CategoryOpt, N>& table, int category, int otherwise) {
    for (const auto& [from, to] : table)
        if (from == category) return to;
    return otherwise;
}

MainPanelCtrl* Hud() {
    return MainPanelCtrl::OfHub();
}

void SetOpt(int opt) {
    if (MainPanelCtrl* hud = Hud()) hud->Opt = opt;
}

::Archive* Record() {
    return UiManager::_Instance ? &UiManager::_Instance->PlayerRecord() : nullptr;
}

// The target's name and id from the component its tag implies; nullptr (fields kept) without it.
template <class T>
T* TakeNameAndId(PlayerMoveAi& figure, eng::Object& target) {
    T* part = target.GetComponent<T>();
    if (part) {
        figure.goName = part->Name;
        figure.GoId = part->Id;
    }
    return part;
}

}  // namespace

int PlayerMoveAi::NpcOpt(int category) {
    return Lookup(kNpcOpt, category, OptCode::Unknown);
}

int PlayerMoveAi::BuildOpt(int category, bool responds) {
    // Tested before the lookup because the table holds 12 as well: a responding 12 gives 12, a
    // silent one gives Unknown, just like category 7, which has no entry.
    if (category == 12 && !responds) return OptCode::Unknown;
    return Lookup(kBuildOpt, category, OptCode::Unknown);
}

int PlayerMoveAi::PlacedOpt(int category) {
    return Lookup(kPlacedOpt, category, kKeep);
}

// Picks the target with a sphere swept straight down over the figure, first against mask_e and
// only on a miss against mask_b, so an object of the first mask wins even when one of the second
// lies nearer. The object hit goes into `go`, which FindOpt then reads.
void PlayerMoveAi::FindEB() {
    const glm::vec3 at = gameObject()->position();
    // Starts at the fixed world height kPickHeight, not at the figure's own y, so the level of the
    // ground does not shift the start of the sweep.
    const glm::vec3 from(at.x, kPickHeight, at.z);
    const glm::vec3 down(0, -1, 0);
    eng::Physics& physics = eng::Physics::Current();
    if (auto found = physics.SphereCast(from, kPickRadius, down, kPickDistance, mask_e)) {
        hit_e = *found;
        go = found->object;
    } else if (auto other = physics.SphereCast(from, kPickRadius, down, kPickDistance, mask_b)) {
        hit_b = *other;
        go = other->object;
    } else {
        hit_b = {};
        go = nullptr;
        SetOpt(OptCode::None);
        // FindTool may have written this for an earlier target; without the reset the record would
        // go on naming that target's tool.
        if (::Archive* record = Record()) record->Tool = 0;
        return;
    }
    FindOpt();
}

// Chooses the component by GoType, not by tag, so GoType must be set before the call. An enemy or
// a target of another kind leaves record->Tool as it was, and so does one lacking the component.
void PlayerMoveAi::FindTool() {
    eng::Object* target = go.get();
    if (!target) return;
    ::Archive* record = Record();
    if (!record) return;
    if (GoType == TargetKind::Prey) {
        if (auto* prey = target->GetComponent<PreyMoveAi>()) record->Tool = prey->ToolId;
    } else if (GoType == TargetKind::Resource) {
        if (auto* res = target->GetComponent<BotanyInteraction>()) record->Tool = res->ToolId;
    }
}

// Turns the target's tag into the HUD code, the attack flag, GoType and the displayed name. Each
// branch sets only what applies to its kind; a tag without a branch changes nothing, so these keep
// their values from the previous target.
void PlayerMoveAi::FindOpt() {
    eng::Object* target = go.get();
    if (!target) return;
    const std::string& tag = target->tag();
    if (tag == "Enemy") {
        // Beyond reach the enemy is still what the figure targets: it cannot strike it, and the
        // HUD offers nothing.
        const eng::Object* self = UiManager::_Instance && UiManager::_Instance->player
                                      ? UiManager::_Instance->player.get()
                                      : gameObject();
        const ::Archive* record = Record();
        // Without a record the reach is 0, and as no distance is below 0, nothing counts as in
        // reach. The comparison is strict: with MaxAttRange 3, an enemy at 2.9 can be struck and
        // one at 3 cannot.
        const float reach = record ? record->MaxAttRange : 0;
        const bool inReach = glm::distance(self->position(), target->position()) < reach;
        isEnemyName = !inReach;
        isAttack = inReach;
        SetOpt(inReach ? OptCode::Strike : OptCode::None);
        GoType = TargetKind::Enemy;
        // The name and id are taken first, in reach or not; swapping the operands would leave a
        // distant enemy with the previous target's name.
        if (TakeNameAndId<EnemyMoveAi>(*this, *target) && inReach)
            Tools::NameDialogue(0, target, goName);
    } else if (tag == "Res" || tag == "Fish") {
        isAttack = false;
        SetOpt(tag == "Res" ? OptCode::Gather : OptCode::Fishing);
        GoType = TargetKind::Resource;
        FindTool();
        if (TakeNameAndId<BotanyInteraction>(*this, *target))
            Tools::NameDialogue(0, target, goName);
    } else if (tag == "Prey") {
        GoType = TargetKind::Prey;
        auto* prey = target->GetComponent<PreyMoveAi>();
        if (!prey) return;
        // Form 0 is living prey, which is struck; any other value is a carcass, which is gathered
        // and so needs its tool looked up. Living prey leaves record->Tool alone.
        const bool carcass = prey->Form != 0;
        isAttack = !carcass;
        SetOpt(carcass ? OptCode::Gather : OptCode::Strike);
        if (carcass) FindTool();
        TakeNameAndId<PreyMoveAi>(*this, *target);
        Tools::NameDialogue(0, target, goName);
    } else if (tag == "Npc") {
        isAttack = false;
        GoType = TargetKind::Other;
        if (auto* npc = TakeNameAndId<NpcMoveAi>(*this, *target)) {
            // Set only when the component is found, since the code comes from its category: 2
            // gives 10, while 10 has no entry and gives Unknown.
            SetOpt(NpcOpt(npc->Category));
            Tools::NameDialogue(0, target, goName);
        }
    } else if (tag == "Box") {
        isAttack = false;
        SetOpt(OptCode::StorageBox);
        GoType = TargetKind::Other;
        if (TakeNameAndId<ObjectControlManager>(*this, *target)) Tools::BoxName(0, target, goName);
    } else if (tag == "Build") {
        isAttack = false;
        GoType = TargetKind::Other;
        if (auto* building = TakeNameAndId<BuildAi>(*this, *target)) {
            SetOpt(BuildOpt(building->Category, building->isResponse));
            Tools::NameDialogue(0, target, goName);
        }
    } else if (tag == "BuildD") {
        isAttack = false;
        GoType = TargetKind::Other;
        if (auto* placed = TakeNameAndId<ObjectControlManager>(*this, *target)) {
            const int opt = PlacedOpt(placed->Category);
            // A category such as 7, absent from the table, returns kKeep, and that marker must not
            // reach the HUD as a code.
            if (opt != kKeep) SetOpt(opt);
            // Category 3 thus sends the HUD two values: code 7 from the table and the grid type.
            if (placed->Category == kPlacedWithGrid)
                if (MainPanelCtrl* hud = Hud()) hud->Type = placed->Grod;
            Tools::NameDialogue(0, target, goName);
        }
    } else if (tag == "Farm") {
        isAttack = false;
        SetOpt(OptCode::Farm);
        GoType = TargetKind::Other;
        if (auto* farm = target->GetComponent<ObjectControlManager>()) {
            goName = farm->Name;
            Tools::NameDialogue(0, target, goName);
        }
    } else if (tag == "ShopNpc") {
        isAttack = false;
        SetOpt(OptCode::ShopGuest);
        GoType = TargetKind::Other;
    } else if (tag == "Dw") {
        isAttack = false;
        SetOpt(OptCode::Livestock);
        GoType = TargetKind::Other;
        // An animal shows its own speech here in place of a name; goName and GoId stay untouched.
        if (auto* animal = target->GetComponent<Raise>())
            Tools::HinSpeakPanel(target, animal->speak);
    }
}
