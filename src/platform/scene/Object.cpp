/*
 * Keeps the scene tree: who owns whom, which objects are active, and where they stand. An object
 * in the tree is owned by its parent's child list or the scene's root list, while parent_ and
 * scene_ only point back. Changes to the tree relink first and then call PropagateActive, which
 * updates the cached activeInHierarchy_ downwards and notifies components. World transforms are
 * not cached; each query walks up the parents.
 */
#include "platform/scene/Object.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/core/Guard.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Script.h"

namespace eng {

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() {
    // Children go first so every Ref into the subtree reads none before memory is released.
    children_.clear();
    // Every component's life ends before the first one is freed, so they do not go one by one
    // while others still count as alive.
    for (auto& c : components_) c->EndLife();
    components_.clear();
    EndLife();
}

void Object::SetLayer(int layer) {
    layer_ = std::clamp(layer, 0, 31);
}

// ---------------------------------------------------------------- active state

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root has no parent to ask, so being in a scene counts as an active parent.
    PropagateActive(parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
}

void Object::PropagateActive(bool parentActive) {
    bool now = parentActive && activeSelf_ && scene_ != nullptr && !destroyPending_;
    // Children depend on this object only through activeInHierarchy_, so an unchanged value ends
    // the walk here.
    if (now == activeInHierarchy_) return;
    // Stored before the hooks run, so that they, and any SetActive they call, see the new state.
    activeInHierarchy_ = now;
    if (now) {
        NotifyActivated();
        // A hook may have switched the object off again; children follow the current state.
        for (size_t i = 0; i < children_.size(); ++i)
            children_[i]->PropagateActive(activeInHierarchy_);
    } else {
        // Children are switched off before this object's own components, the reverse of the order
        // on activation.
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->PropagateActive(false);
        NotifyDeactivated();
    }
}

void Object::NotifyActivated() {
    // Stops as soon as a hook switches the object off, so later components are not activated on an
    // inactive object.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        Component* c = components_[i].get();
        if (c->enabled()) c->OnActivated();
    }
}

void Object::NotifyDeactivated() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->enabled()) c->OnDeactivated();
    }
}

// ---------------------------------------------------------------- hierarchy

int Object::SiblingIndex() const {
    // An object with neither parent nor scene searches its own children, is not among them, and
    // gets 0.
    const auto& list = parent_ ? parent_->children_ : scene_ ? scene_->roots_ : children_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return 0;
}

void Object::SetSiblingIndex(int index) {
    auto* list = parent_ ? &parent_->children_ : scene_ ? &scene_->roots_ : nullptr;
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [this](auto& p) { return p.get() == this; });
    if (it == list->end()) return;
    // Ownership is moved out first; erasing the slot while it still held the pointer would destroy
    // this object.
    auto self = std::move(*it);
    list->erase(it);
    // The index counts places after the removal: in A B C, moving A to 1 gives B A C.
    index = std::clamp(index, 0, int(list->size()));
    list->insert(list->begin() + index, std::move(self));
}

void Object::SetAsLastSibling() {
    // Relies on the clamp in SetSiblingIndex to turn a huge index into the last place.
    SetSiblingIndex(1 << 30);
}
void Object::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Passes ownership to the caller, who must keep the result or the object dies. scene_ and the
// active state stay as they were, so the caller has to settle both; null means no list held the
// object.
std::unique_ptr<Object> Object::DetachFromParent() {
    auto* list = parent_ ? &parent_->children_ : scene_ ? &scene_->roots_ : nullptr;
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [this](auto& p) { return p.get() == this; });
    if (it == list->end()) return nullptr;
    auto self = std::move(*it);
    list->erase(it);
    parent_ = nullptr;
    return self;
}

void Object::AdoptChild(std::unique_ptr<Object> child) {
    child->parent_ = this;
    child->SetSceneRecursive(scene_);
    children_.push_back(std::move(child));
}

Object* Object::AddChild(std::unique_ptr<Object> child) {
    Object* c = child.get();
    AdoptChild(std::move(child));
    // Comes after AdoptChild has set the scene, since an object without one cannot become active.
    c->PropagateActive(activeInHierarchy_);
    return c;
}

void Object::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

void Object::SetParent(Object* parent, bool keepWorld) {
    // The IsChildOf test prevents a cycle: an object placed under its own descendant would be cut
    // off from the tree.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // Read before detaching, because world values are computed through parent_.
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    glm::vec3 worldScale = lossyScale();
    Scene* scene = parent ? parent->scene_ : scene_;
    auto self = DetachFromParent();
    if (!self) return;  // not owned by a tree: nothing to move
    if (parent) {
        parent->AdoptChild(std::move(self));
    } else if (scene) {
        SetSceneRecursive(scene);
        scene->roots_.push_back(std::move(self));
    }
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
        // Divides by the size of the parent's scale, at least 1e-6, and puts its sign back: a
        // world scale of 6 under a parent of -2 gives -3. The tiny offset makes the sign of a zero
        // scale 1 instead of 0.
        localScale_ = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) *
                      glm::sign(parentScale + glm::vec3(1e-12f));
    }
    // Done last, so that hooks find the object in its final place.
    PropagateActive(parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
}

// Goes down one level per path part, taking the first child of that name without backtracking: if
// two children are called "a" and only the second has "b", "a/b" finds nothing.
Object* Object::Find(std::string_view path) const {
    const Object* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this object and counts as not found.
    return const_cast<Object*>(cur == this ? nullptr : cur);
}

// Searches depth first, so a match below the first child wins over the second child itself. The
// object's own name is not tested.
Object* Object::FindDeep(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (auto* d = c->FindDeep(name)) return d;
    }
    return nullptr;
}

bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

// ---------------------------------------------------------------- transform

glm::quat QuatFromEuler(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;  // Z first, then X, then Y
}

glm::vec3 EulerFromQuat(const glm::quat& q) {
    // Inverse of QuatFromEuler for the rotation matrix R = Ry * Rx * Rz.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = -m[2][1];  // row 1, column 2 of R
    // Rounding can push the sine just past 1, where asin gives NaN.
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Near x = 90 or -90 degrees the y and z turns share an axis and cannot be told apart, so y
    // takes the whole turn: (90, 30, 10) comes back as (90, 20, 0).
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        d[i] = std::fmod(d[i], 360.0f);
        // fmod keeps the sign, so -90 arrives here negative and becomes 270.
        if (d[i] < 0) d[i] += 360.0f;
        if (d[i] >= 359.9999f) d[i] = 0.0f;
    }
    return d;
}

glm::vec3 Object::localEulerAngles() const {
    return EulerFromQuat(localRotation_);
}
void Object::SetLocalEulerAngles(const glm::vec3& d) {
    localRotation_ = QuatFromEuler(d);
}

glm::mat4 Object::LocalToWorld() const {
    // Applied right to left: scale, then rotation, then translation, then the parent's matrix.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                      glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
    return parent_ ? parent_->LocalToWorld() * local : local;
}

glm::mat4 Object::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

glm::vec3 Object::position() const {
    return parent_ ? glm::vec3(parent_->LocalToWorld() * glm::vec4(localPosition_, 1.0f))
                   : localPosition_;
}

void Object::SetPosition(const glm::vec3& world) {
    // Undoes the parent's whole matrix, so the parent chain must have no zero scale.
    localPosition_ = parent_ ? glm::vec3(parent_->WorldToLocal() * glm::vec4(world, 1.0f)) : world;
}

glm::quat Object::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Object::SetRotation(const glm::quat& world) {
    // Solves parent * local = world for local.
    localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * world : world;
}

glm::vec3 Object::eulerAngles() const {
    return EulerFromQuat(rotation());
}
void Object::SetEulerAngles(const glm::vec3& d) {
    SetRotation(QuatFromEuler(d));
}

glm::vec3 Object::lossyScale() const {
    // Multiplies axis by axis and ignores rotation, so it is only approximate for a turned object
    // under an unevenly scaled parent.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Object::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Object::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Object::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

void Object::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 dir = target - position();
    // A target at the object's own position gives no direction, so the rotation stays.
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    // An up vector within about 0.8 degrees of the view line (cosine above 0.9999) leaves no
    // sideways axis, as when looking straight down with y up; z then stands in.
    glm::vec3 up =
        std::abs(glm::dot(dir, glm::normalize(worldUp))) > 0.9999f ? glm::vec3(0, 0, 1) : worldUp;
    // quatLookAtLH looks down +Z, the game's forward.
    SetRotation(glm::quatLookAtLH(dir, up));
}

void Object::Rotate(const glm::vec3& eulerDegrees) {
    // Multiplying on the right turns about the object's own axes; on the left it would use the
    // parent's.
    localRotation_ = localRotation_ * QuatFromEuler(eulerDegrees);
}

// ---------------------------------------------------------------- components

Component* Object::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The owner and the list entry are set before the hooks, so OnAttached can already use
    // object() and find its siblings. It runs on inactive objects too, ahead of OnActivated.
    c->object_ = this;
    components_.push_back(std::move(component));
    Guarded("OnAttached", [c] { c->OnAttached(); });
    if (activeInHierarchy_ && c->enabled()) c->OnActivated();
    return c;
}

void Object::RemoveComponent(Component* component) {
    // The scene does the removal; on an object outside a scene this does nothing.
    if (scene_) scene_->Destroy(component);
}

// Compares the concrete type's exact name, so a base class name does not find a derived component.
// With several of one type, the first attached wins.
Component* Object::GetComponent(std::string_view typeName) const {
    for (auto& c : components_)
        if (c->TypeName() == typeName) return c.get();
    return nullptr;
}

bool Object::SendMessage(std::string_view method, const Arg& arg) {
    bool handled = false;
    // Does not stop at the first script that handles the call, and disabled scripts are called
    // too. Indexing keeps the loop valid if a called method attaches a component.
    for (size_t i = 0; i < components_.size(); ++i) {
        auto* script = dynamic_cast<Script*>(components_[i].get());
        if (script && script->CallMethod(method, arg)) handled = true;
    }
    return handled;
}

}  // namespace eng
