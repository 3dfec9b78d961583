/*
 * Turns each frame's touches into pointer events and hands them to scripts. Each finger has a
 * record, kept by finger id from press to release, that remembers the handlers chosen at the
 * press, so later drags and the release go back to the same objects. Widgets are tried first and
 * the world ray only after them. Wheel and typed text are routed after the touches, so a press
 * that moves the focus already decides where text typed in the same frame goes.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Guard.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RaycastFilter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace eng {
namespace {

// `kind` may join several flags; a script that answers one of them is enough. The list is complete
// before a hook runs, so a hook that adds a component does not disturb this loop.
std::vector<Script*> LiveScripts(Object* o, unsigned kind) {
    std::vector<Script*> out;
    for (auto& c : o->components())
        if (auto* s = dynamic_cast<Script*>(c.get()))
            if (s->isActiveAndEnabled() && (s->pointerHandlers() & kind)) out.push_back(s);
    return out;
}

void CallHook(Script& s, PointerHandler kind, const PointerEvent& e) {
    switch (kind) {
        case kPointerDown:
            return s.OnPointerDown(e);
        case kPointerUp:
            return s.OnPointerUp(e);
        case kPointerClick:
            return s.OnPointerClick(e);
        case kPointerEnter:
            return s.OnPointerEnter(e);
        case kPointerExit:
            return s.OnPointerExit(e);
        case kBeginDrag:
            return s.OnBeginDrag(e);
        case kDrag:
            return s.OnDrag(e);
        case kEndDrag:
            return s.OnEndDrag(e);
        case kDrop:
            return s.OnDrop(e);
    }
}

// Walks up to the root, since a filter on an ancestor can refuse the point too. A disabled filter
// has no say.
bool PassesFilters(Object* o, glm::vec2 point) {
    for (; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* f = dynamic_cast<RaycastFilter*>(c.get()); f && c->enabled())
                if (!f->IsRaycastLocationValid(point)) return false;
    return true;
}

bool IsTarget(Object* o, glm::vec2 point) {
    auto* g = o->GetComponent<Graphic>();
    if (!g || !g->raycastTarget || !g->enabled()) return false;
    auto rect = RectTransform::ScreenRectOf(o);
    return rect && rect->Contains(point) && PassesFilters(o, point);
}

// Children first, last child first: the first hit is the topmost.
Object* HitTest(Object* o, glm::vec2 point) {
    if (!o->activeInHierarchy()) return nullptr;
    bool clipped = false;
    // Outside the viewport the children are skipped, but the scroll object itself can still be the
    // target.
    if (auto* scroll = o->GetComponent<ScrollRect>())
        clipped = !scroll->ViewportRect().Contains(point);
    if (!clipped)
        for (size_t i = o->childCount(); i-- > 0;)
            if (Object* hit = HitTest(o->child(i), point)) return hit;
    return IsTarget(o, point) ? o : nullptr;
}

std::vector<Canvas*> CanvasesBottomFirst(Scene& scene) {
    std::vector<Canvas*> out;
    // A canvas below another one is left out, because the hit test of the outer canvas already
    // walks through its object.
    for (auto* c : scene.FindComponents<Canvas>())
        if (c->enabled() && !Canvas::Of(c->object()->parent())) out.push_back(c);
    // Stable, so canvases with equal sortingOrder stay in the order they were found: orders 1, 0,
    // 1 become 0, then the first 1, then the second.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

}  // namespace

Object* FindPointerHandler(Object* object, PointerHandler kind) {
    for (Object* o = object; o; o = o->parent())
        if (!LiveScripts(o, kind).empty()) return o;
    return nullptr;
}

// The result tells whether a handler was found, not how its hook fared.
bool SendPointerEvent(Object* target, PointerHandler kind, const PointerEvent& event) {
    if (!target) return false;
    auto scripts = LiveScripts(target, kind);
    for (Script* s : scripts) Guarded("pointer handler", [&] { CallHook(*s, kind, event); });
    return !scripts.empty();
}

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    Input::Reset();
    engine_.AddSystem(Phase::Input, [this] { Process(); });
    // A finger picks the thing it shows on the screen: trigger volumes (a creature's notice,
    // a ship's hunting range) are invisible, so the ray passes through them.
    worldRaycast_ = [](const Ray& ray) -> std::optional<WorldHit> {
        auto hit =
            Physics::Current().Raycast(ray.origin, ray.direction, Physics::kUnlimited,
                                       LayerMask::kDefaultRaycastLayers, QueryTriggers::Ignore);
        // A hit that names no object counts as a miss.
        if (!hit || !hit->object) return std::nullopt;
        return WorldHit{hit->object, hit->point};
    };
}

EventSystem& EventSystem::Of(Engine& engine) {
    return engine.Service<EventSystem>();
}

EventSystem& EventSystem::Current() {
    return Of(Engine::Current());
}

Object* EventSystem::RaycastUI(glm::vec2 point) const {
    auto canvases = CanvasesBottomFirst(engine_.scene());
    // The list is bottom first, so it is walked from its end to try the topmost canvas first.
    for (size_t i = canvases.size(); i-- > 0;)
        if (Object* hit = HitTest(canvases[i]->object(), point)) return hit;
    return nullptr;
}

Object* EventSystem::PointerTargetAt(glm::vec2 point) const {
    // HitAt needs an event to write the world position into; only the object matters here.
    PointerEvent ignored;
    return HitAt(point, ignored);
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    if (pointerId < 0) return RaycastUI(Input::mousePosition()) != nullptr;
    for (auto& t : Input::touches())
        if (t.fingerId == pointerId) return RaycastUI(t.position) != nullptr;
    // A finger id that is not among the current touches is over nothing.
    return false;
}

void EventSystem::Focus(InputField* field) {
    InputField* old = focused_.get();
    // Focusing the same field again must not end and restart its edit.
    if (old == field) return;
    // Stored before the hooks run, so code called from EndEdit already sees the new focus.
    focused_ = field;
    if (old) old->EndEdit();
    if (field) field->BeginEdit();
}

void EventSystem::Process() {
    Input::BeginFrame();
    for (const Touch& t : Input::touches()) {
        // A finger without a record is pressed first whatever its phase, so no move or release
        // runs without a press before it.
        auto [it, fresh] = pointers_.try_emplace(t.fingerId);
        Pointer& p = it->second;
        p.event.pointerId = t.fingerId;
        if (t.phase == TouchPhase::Began || fresh)
            Press(p, t.position);
        else
            Move(p, t.position);
        // The press or move above has already brought the record to the final position. A touch
        // first seen as Ended is pressed and released in this one pass, so a very quick tap can
        // still click.
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            Release(p, t.position, t.phase == TouchPhase::Canceled);
            // Erased last, since `p` refers into this entry.
            pointers_.erase(it);
        }
    }
    RouteWheel();
    RouteTyping();
}

Object* EventSystem::HitAt(glm::vec2 point, PointerEvent& event) const {
    if (Object* ui = RaycastUI(point)) return ui;
    Camera* cam = Camera::main();
    if (!cam || !worldRaycast_) return nullptr;
    // Filled only when the cast returns, so one that throws inside the guard leaves it empty.
    std::optional<WorldHit> hit;
    Guarded("world ray cast", [&] { hit = worldRaycast_(cam->ScreenPointToRay(point)); });
    if (!hit) return nullptr;
    event.worldPosition = hit->point;
    return hit->object;
}

// The record holds Refs while the event carries plain pointers, so these are copied again before
// events go out.
void EventSystem::FillEvent(Pointer& p) const {
    p.event.pointerPress = p.press.get();
    p.event.pointerPressRaycast = p.pressRaycast.get();
    p.event.pointerDrag = p.drag.get();
    p.event.pointerEnter = p.enter.get();
}

void EventSystem::Press(Pointer& p, glm::vec2 at) {
    PointerEvent& e = p.event;
    e.position = e.pressPosition = at;
    e.delta = {0, 0};
    e.dragging = false;
    Object* hit = HitAt(at, e);
    e.pointerCurrentRaycast = hit;
    UpdateEnter(p, hit);
    // The focus moves before the down event is sent, so a down hook sees the new focus.
    FocusFromPress(hit);
    p.pressRaycast = hit;
    p.clickHandler = FindPointerHandler(hit, kPointerClick);
    p.upHandler = FindPointerHandler(hit, kPointerUp);
    // The joined mask accepts an object that answers just one of the three drag events.
    p.drag = FindPointerHandler(hit, PointerHandler(kBeginDrag | kDrag | kEndDrag));
    Object* down = FindPointerHandler(hit, kPointerDown);
    // Without a down handler the click handler stands as the pressed object, but it gets no down
    // event, as the send below uses `down`.
    p.press = down ? down : p.clickHandler.get();
    p.eligibleForClick = true;
    FillEvent(p);
    SendPointerEvent(down, kPointerDown, e);
}

void EventSystem::Move(Pointer& p, glm::vec2 at) {
    PointerEvent& e = p.event;
    e.delta = at - e.position;
    e.position = at;
    // A finger that did not move sends no drag, enter or exit.
    if (e.delta == glm::vec2(0.0f)) return;
    Object* hit = HitAt(at, e);
    e.pointerCurrentRaycast = hit;
    UpdateEnter(p, hit);
    FillEvent(p);
    // Without a drag handler distance does not matter: the click stays possible however far the
    // finger went, if it is released over the same click handler.
    if (!p.drag) return;
    // Measured from the press, not from the last move: 6 pixels and then 5 more the same way make
    // 11, so the second move starts the drag. Once begun, it goes on even if the finger returns to
    // the start.
    if (!e.dragging && glm::distance(at, e.pressPosition) >= kDragThreshold) {
        e.dragging = true;
        p.eligibleForClick = false;
        SendPointerEvent(p.drag.get(), kBeginDrag, e);
    }
    if (e.dragging) SendPointerEvent(p.drag.get(), kDrag, e);
}

void EventSystem::Release(Pointer& p, glm::vec2 at, bool canceled) {
    PointerEvent& e = p.event;
    // A cancelled finger hits nothing, so it gets up and, after a drag, end drag, but neither
    // click nor drop.
    Object* hit = canceled ? nullptr : HitAt(at, e);
    e.pointerCurrentRaycast = hit;
    FillEvent(p);
    SendPointerEvent(p.upHandler.get(), kPointerUp, e);
    // Looked up after the up hooks have run, so a click handler they switched off gets no click.
    Object* click = FindPointerHandler(hit, kPointerClick);
    if (p.eligibleForClick && click && click == p.clickHandler.get())
        SendPointerEvent(click, kPointerClick, e);
    if (e.dragging) {
        if (!canceled) SendPointerEvent(FindPointerHandler(hit, kDrop), kDrop, e);
        SendPointerEvent(p.drag.get(), kEndDrag, e);
    }
    UpdateEnter(p, nullptr);
}

// Exit for what the pointer left, enter for what it came over, up to their common ancestor.
void EventSystem::UpdateEnter(Pointer& p, Object* now) {
    Object* old = p.enter.get();
    if (old == now) return;
    p.enter = now;
    FillEvent(p);
    auto commonWith = [](Object* a, Object* b) {
        for (Object* x = a; x; x = x->parent())
            if (b && (b == x || b->IsChildOf(x))) return x;
        return static_cast<Object*>(nullptr);
    };
    // From a label to an icon in the same button the common ancestor is the button, which gets
    // neither exit nor enter. When either side is null there is none, and the whole chain is told.
    Object* common = commonWith(old, now);
    for (Object* o = old; o && o != common; o = o->parent())
        SendPointerEvent(o, kPointerExit, p.event);
    for (Object* o = now; o && o != common; o = o->parent())
        SendPointerEvent(o, kPointerEnter, p.event);
}

void EventSystem::FocusFromPress(Object* hit) {
    // A press on something inside a field focuses that field; a press elsewhere, or on a field
    // that is not interactable, takes the focus away.
    InputField* field = hit ? hit->GetComponentInParent<InputField>() : nullptr;
    if (field && !field->interactable) field = nullptr;
    Focus(field);
}

void EventSystem::RouteWheel() {
    glm::vec2 steps = Input::mouseScrollDelta();
    if (steps == glm::vec2(0.0f)) return;
    // The wheel follows the mouse position rather than a touch, and only widgets are tried, with
    // no world ray.
    Object* hit = RaycastUI(Input::mousePosition());
    auto* scroll = hit ? hit->GetComponentInParent<ScrollRect>() : nullptr;
    if (scroll && scroll->isActiveAndEnabled()) scroll->OnScroll(steps);
}

void EventSystem::RouteTyping() {
    InputField* field = focused_.get();
    if (!field) return;
    // A field switched off while focused loses the focus before it can take this frame's text.
    if (!field->isActiveAndEnabled()) return Focus(nullptr);
    // Text goes in before Return is looked at, so characters typed in the same frame still land
    // before the edit ends.
    if (!Input::inputString().empty()) field->Type(Input::inputString());
    if (Input::GetEditKeyDown(Input::EditKey::Backspace)) field->Backspace();
    if (Input::GetEditKeyDown(Input::EditKey::Return)) Focus(nullptr);
}

}  // namespace eng
