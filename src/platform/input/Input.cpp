/*
 * Turns queued input events into a per-frame snapshot that the getters read. The feeding calls
 * only append to a queue; BeginFrame retires finished touches, clears the per-frame values, then
 * applies the events in arrival order to one shared State. Finger 0 and mouse button 0 take the
 * same path, so either source updates both the touch list and the button. There is no locking, so
 * feeding, BeginFrame and reading must not overlap across threads.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace eng {
namespace {

struct Queued {
    enum Kind { Press, Move, Release, Cancel, MouseDown, MouseUp, MouseMove, Wheel, Text, Key };
    Kind kind;
    int id = 0;  // finger, button or key
    glm::vec2 value{0.0f};
    std::string text;
};

// Touches, held and mouse last across frames, while down, up, keys, typed, mouseDelta and scroll
// are cleared by BeginFrame.
struct State {
    std::vector<Touch> touches;
    std::array<bool, 3> held{}, down{}, up{};
    glm::vec2 mouse{0.0f}, mouseDelta{0.0f}, scroll{0.0f};
    std::string typed;
    std::array<bool, 2> keys{};
    std::vector<Queued> queue;
};

State& S() {
    static State s;
    return s;
}

// The result points into the touches vector, so it is valid only until an element is added or
// erased.
Touch* FindTouch(int fingerId) {
    for (auto& t : S().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void MovePointer(glm::vec2 to) {
    S().mouseDelta += to - S().mouse;
    S().mouse = to;
}

void SetButton(int button, bool pressed) {
    if (button < 0 || button > 2) return;
    auto& s = S();
    // Repeating the current state raises no edge, so a second press without a release is not a new
    // down.
    if (s.held[size_t(button)] == pressed) return;
    s.held[size_t(button)] = pressed;
    (pressed ? s.down : s.up)[size_t(button)] = true;
}

void ApplyPress(int id, glm::vec2 p) {
    Touch* t = FindTouch(id);
    // A finger pressed again while still listed reuses its entry and starts over at Began, keeping
    // one entry per id.
    if (!t) t = &S().touches.emplace_back();
    *t = Touch{id, p, {0, 0}, TouchPhase::Began};
    if (id == 0) MovePointer(p), SetButton(0, true);
}

void ApplyMove(int id, glm::vec2 p) {
    Touch* t = FindTouch(id);
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
    t->deltaPosition += p - t->position;
    t->position = p;
    // Began outlasts moves in the same frame so readers still see the start: pressed at x 10 and
    // moved to 14, the touch reports Began with a delta of 4.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    if (id == 0) MovePointer(p);
}

void ApplyEnd(int id, glm::vec2 p, TouchPhase phase) {
    Touch* t = FindTouch(id);
    if (!t) return;
    // A cancel carries no real position, so the touch and pointer stay where they last were
    // instead of jumping to the origin.
    if (phase == TouchPhase::Ended) t->deltaPosition += p - t->position, t->position = p;
    t->phase = phase;
    if (id == 0) {
        if (phase == TouchPhase::Ended) MovePointer(p);
        SetButton(0, false);
    }
}

void Apply(const Queued& q) {
    switch (q.kind) {
        case Queued::Press:
            return ApplyPress(q.id, q.value);
        case Queued::Move:
            return ApplyMove(q.id, q.value);
        case Queued::Release:
            return ApplyEnd(q.id, q.value, TouchPhase::Ended);
        case Queued::Cancel:
            return ApplyEnd(q.id, {}, TouchPhase::Canceled);
        case Queued::MouseDown:
            if (q.id == 0) return ApplyPress(0, q.value);
            return MovePointer(q.value), SetButton(q.id, true);
        case Queued::MouseUp:
            if (q.id == 0) return ApplyEnd(0, q.value, TouchPhase::Ended);
            return MovePointer(q.value), SetButton(q.id, false);
        case Queued::MouseMove:
            if (FindTouch(0)) return ApplyMove(0, q.value);
            return MovePointer(q.value);
        case Queued::Wheel:
            S().scroll += q.value;
            return;
        case Queued::Text:
            S().typed += q.text;
            return;
        case Queued::Key:
            S().keys[size_t(q.id)] = true;
            return;
    }
}

void Push(Queued q) {
    S().queue.push_back(std::move(q));
}

}  // namespace

int Input::touchCount() {
    return int(S().touches.size());
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount())
        throw std::out_of_range("Input::GetTouch: no such touch");
    return S().touches[size_t(index)];
}

// The reference follows the live list, so its contents change at the next BeginFrame; GetTouch
// returns a copy.
const std::vector<Touch>& Input::touches() {
    return S().touches;
}

bool Input::GetMouseButton(int button) {
    return button >= 0 && button <= 2 && S().held[size_t(button)];
}

bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button <= 2 && S().down[size_t(button)];
}

bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button <= 2 && S().up[size_t(button)];
}

glm::vec2 Input::mousePosition() {
    return S().mouse;
}

glm::vec2 Input::mouseScrollDelta() {
    return S().scroll;
}

float Input::GetAxis(std::string_view name) {
    if (name == "Mouse X") return S().mouseDelta.x;
    if (name == "Mouse Y") return S().mouseDelta.y;
    if (name == "Mouse ScrollWheel") return S().scroll.y;
    return 0.0f;
}

const std::string& Input::inputString() {
    return S().typed;
}

bool Input::GetEditKeyDown(EditKey key) {
    return S().keys[size_t(key)];
}

void Input::PressFinger(int fingerId, glm::vec2 position) {
    Push({Queued::Press, fingerId, position, {}});
}

void Input::MoveFinger(int fingerId, glm::vec2 position) {
    Push({Queued::Move, fingerId, position, {}});
}

void Input::ReleaseFinger(int fingerId, glm::vec2 position) {
    Push({Queued::Release, fingerId, position, {}});
}

void Input::CancelFinger(int fingerId) {
    Push({Queued::Cancel, fingerId, {}, {}});
}

void Input::PressMouseButton(int button, glm::vec2 position) {
    Push({Queued::MouseDown, button, position, {}});
}

void Input::ReleaseMouseButton(int button, glm::vec2 position) {
    Push({Queued::MouseUp, button, position, {}});
}

void Input::MoveMouse(glm::vec2 position) {
    Push({Queued::MouseMove, 0, position, {}});
}

void Input::Scroll(glm::vec2 steps) {
    Push({Queued::Wheel, 0, steps, {}});
}

void Input::TypeText(std::string_view utf8) {
    Push({Queued::Text, 0, {}, std::string(utf8)});
}

void Input::PressEditKey(EditKey key) {
    Push({Queued::Key, int(key), {}, {}});
}

void Input::BeginFrame() {
    auto& s = S();
    // Must run before the phases are reset: an ended touch turned Stationary would stay listed.
    // Ended touches thus remain readable for one frame.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touches) t.phase = TouchPhase::Stationary, t.deltaPosition = {0, 0};
    s.down = {}, s.up = {}, s.keys = {};
    s.mouseDelta = s.scroll = {0, 0};
    s.typed.clear();
    auto queue = std::move(s.queue);
    s.queue.clear();
    // Runs after the clearing so this frame's edges survive. A press and release of finger 0
    // queued together set both down and up, and the touch shows only as Ended.
    for (auto& q : queue) Apply(q);
}

void Input::Reset() {
    S() = State{};
}

}  // namespace eng
