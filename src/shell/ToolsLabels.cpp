// Tools: name labels over the world objects the player picks, with the beginner hints.

#include <vector>

#include "home/BuildAi.h"
#include "platform/core/Checked.h"
#include "shell/DataManager.h"
#include "shell/ObjectLabel.h"
#include "shell/Rows.h"
#include "shell/Tools.h"
#include "shell/ToolsUi.h"
#include "shell/UPCanvasRota.h"

namespace Tools {

namespace {

constexpr float kRearmSeconds = 2.0f;
constexpr int kTipText = 89;  // every beginner hint starts with it
constexpr int kBoxHint = 90;
constexpr int kBeginnerLevel = 4;   // hints about things to tap end after this level
constexpr int kFirstDaysLevel = 1;  // and the resource hint after this one

eng::Object* LabelOf(eng::Object& object) {
    for (auto& child : object.children())
        if (child->name() == "ND" && !child->destroyPending()) return child.get();
    return nullptr;
}

// A label already shown stays 2 s from now, its text unchanged.
bool Rearm(eng::Object& object) {
    eng::Object* label = LabelOf(object);
    if (!label) return false;
    if (auto* life = label->GetComponent<UPCanvasRota>()) life->isTime = kRearmSeconds;
    return true;
}

int PlayerLevel() {
    ::Data* slot = PlayerCurretData();
    if (!slot) throw eng::OutOfRange("no slot in play");
    return eng::At(slot->AcctonArchive, 0, "player record").LV;
}

void Hint(int text) {
    HinPanel(StrHin(kTipText) + StrHin(text));
}

// The beginner hints' second texts for what the object is, at the player's level.
std::vector<int> HintsFor(const eng::Object& object) {
    const std::string& tag = object.tag();
    if (tag == "Fish") return {30};
    if (tag == "Dw") return {77};
    const int level = PlayerLevel();
    if (level > kBeginnerLevel) return {};
    if (tag == "Enemy") return {55};
    if (tag == "BuildD" || tag == "Npc") return {44};
    if (tag == "Box") return {kBoxHint};
    if (tag == "Build") {
        const auto* build = object.GetComponent<BuildAi>();
        return build && build->isResponse ? std::vector<int>{44} : std::vector<int>{};
    }
    if (tag == "Res" && level <= kFirstDaysLevel && tisnum > 0) {
        --tisnum;
        return {17};
    }
    return {};
}

// The first slot of a saved box, found by its exact position.
const ::AcctonProp* FirstSlotOfBoxAt(const glm::vec3& at) {
    ::Data* slot = PlayerCurretData();
    if (!slot) return nullptr;
    for (const ::Architecture& box : slot->PlayerArchitecture) {
        if (box.x != at.x || box.y != at.y || box.z != at.z) continue;
        for (const ::AcctonProp& stack : box.prop)
            if (stack.Num == 1) return &stack;
        return nullptr;
    }
    return nullptr;
}

std::string ItemName(int item) {
    const ::Prop* row = Rows::FindById(DataManager::_Instance->prop, item);
    return StrHin(row ? row->NameTX : 0);
}

}  // namespace

void NameDialogue(int, eng::Object* object, int id) {
    if (!object) return;
    if (object->CompareTag("Build"))
        if (const auto* build = object->GetComponent<BuildAi>(); build && build->Category == 98)
            return;
    if (Rearm(*object)) return;
    ObjectLabel::Make(*object, StrHin(id), ObjectLabel::Scale::SameOnEveryObject);
    for (int text : HintsFor(*object)) Hint(text);
}

void BoxName(int, eng::Object* object, int id) {
    if (!object) return;
    if (Rearm(*object)) return;
    const eng::Object* parent = object->parent();
    const ::AcctonProp* first = parent ? FirstSlotOfBoxAt(parent->position()) : nullptr;
    const std::string name = first ? ItemName(first->Id) : std::string();
    ObjectLabel::Make(*object, name + StrHin(id), ObjectLabel::Scale::SameOnEveryObject);
    if (PlayerLevel() <= kBeginnerLevel) Hint(kBoxHint);
}

}  // namespace Tools
