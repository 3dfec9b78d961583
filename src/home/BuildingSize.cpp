/*
 * Keeps a building's footprint coloured by whether its place is free, and lifts or lowers the
 * building's frame over other objects. Trigger events pass through Listens and IsOwn, then set
 * `isOK`, the colour and `end`, the tag of the last blocker. An exit frees the footprint when its
 * tag matches `end`. The height changes work on the parent frame and only for the selected
 * building.
 */
#include "home/BuildingSize.h"

#include <initializer_list>

#include "platform/physics/Collider.h"
#include "platform/render/Shape.h"
#include "platform/scene/Registry.h"
#include "player/ObjectControlManager.h"
#include "shell/UiManager.h"

ENG_REGISTER(BuildingSize)

namespace {

constexpr const char* kNeverBlocks = "Role";

bool HasTag(const eng::Object* object, std::initializer_list<const char*> tags) {
    if (!object) return false;
    for (const char* tag : tags)
        if (object->tag() == tag) return true;
    return false;
}

}  // namespace

void BuildingSize::Start() {
    isB = {0, 0.7f, 0, 0.9f};
    isR = {0.7f, 0, 0, 0.9f};
    isOK = true;
}

// Outside build mode, or for a building neither selected nor pending, collisions change nothing.
bool BuildingSize::Listens() const {
    const UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->isBuild || !ObjectControl) return false;
    return ObjectControl.get() == hub->OptForObject.get() ||
           ObjectControl.get() == hub->AtPresentObj.get();
}

bool BuildingSize::IsOwn(const eng::Collider* other) const {
    const eng::Object* o = other->object();
    return ObjectControl && (o == ObjectControl.get() || o->IsChildOf(ObjectControl.get()));
}

void BuildingSize::Block(eng::Collider* other) {
    if (!other || !Listens() || IsOwn(other) || other->object()->tag() == kNeverBlocks) return;
    Paint(isR);
    isOK = false;
    end = other->object()->tag();
}

void BuildingSize::OnTriggerEnter(eng::Collider* other) {
    Block(other);
}

void BuildingSize::OnTriggerStay(eng::Collider* other) {
    // Repeating the block on each stay event handles overlaps with several objects. If the one
    // named in `end` leaves first, the footprint turns free until the next stay event of another
    // blocks it again.
    Block(other);
}

void BuildingSize::OnTriggerExit(eng::Collider* other) {
    if (!other || !Listens() || end.empty() || IsOwn(other)) return;
    const std::string& tag = other->object()->tag();
    if (tag != end || tag == kNeverBlocks) return;
    Paint(isB);
    isOK = true;
    end.clear();
}

void BuildingSize::OpenColor() {
    Paint(isOK ? isB : isR);
}

void BuildingSize::ShowLook(bool on) {
    // Switches just the drawing; `isOK` and `end` keep their values.
    if (auto* look = GetComponent<eng::Shape>()) look->SetEnabled(on);
}

void BuildingSize::Paint(const glm::vec4& colour) {
    auto* look = GetComponent<eng::Shape>();
    if (!look) return;
    look->r = colour.x, look->g = colour.y, look->b = colour.z, look->a = colour.w;
}

eng::Object* BuildingSize::Root() const {
    return gameObject()->parent();
}

bool BuildingSize::IsOwnSelected() const {
    const UiManager* hub = UiManager::_Instance.get();
    return hub && ObjectControl && ObjectControl.get() == hub->OptForObject.get();
}

void BuildingSize::Object_Up(eng::Collider* other) {
    if (!other || !IsOwnSelected() || !Root()) return;
    eng::Object* o = other->object();
    if (HasTag(o, {"BeiJiChuan", "Role", "Enemy", "Source", "Player"})) return;
    const auto* unit = o->GetComponent<ObjectControlManager>();
    // Both ends of the category range count, so 101 and 150 are cottages and 151 is not.
    const bool cottage = unit && unit->type == 4 && unit->Category >= 101 && unit->Category <= 150;
    if (o->tag() != "Cover" && !cottage) return;
    const eng::Object* base = o->parent() ? o->parent() : o;
    glm::vec3 at = Root()->position();
    // The height is set from the other object's base, not added to the current one, so repeated
    // calls do not climb. A base at 2 puts the frame at 4.
    at.y = base->position().y + 2;
    Root()->SetPosition(at);
}

void BuildingSize::Object_Down(eng::Collider* other) {
    if (!other || !IsOwnSelected() || !Root()) return;
    if (HasTag(other->object(), {"BeiJiChuan", "Role", "Enemy", "Source"})) return;
    glm::vec3 at = Root()->position();
    // Each call lowers the frame by 2 until it is below 2: from 4 it goes to 2, then 0, and stays
    // there. From 3 it stops at 1.
    if (at.y < 2) return;
    at.y -= 2;
    Root()->SetPosition(at);
}
