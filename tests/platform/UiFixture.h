#pragma once
// A canvas on a 1280 x 720 screen with an event system, and helpers to make widgets and to
// press, move and lift finger 0 over engine frames.

#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

// Writes down every pointer event it gets, with the object under the pointer.
class PointerLog : public eng::Script {
    ENG_SCRIPT(PointerLog, eng::Script)
public:
    unsigned handles = eng::kPointerClick;
    std::vector<std::string>* log = nullptr;

    unsigned pointerHandlers() const override { return handles; }
    void OnPointerDown(const eng::PointerEvent& e) override { Note("down", e); }
    void OnPointerUp(const eng::PointerEvent& e) override { Note("up", e); }
    void OnPointerClick(const eng::PointerEvent& e) override { Note("click", e); }
    void OnBeginDrag(const eng::PointerEvent& e) override { Note("begin", e); }
    void OnEndDrag(const eng::PointerEvent& e) override { Note("end", e); }
    void OnDrop(const eng::PointerEvent& e) override { Note("drop", e); }

private:
    void Note(const char* what, const eng::PointerEvent& e) {
        std::string under = e.pointerCurrentRaycast ? e.pointerCurrentRaycast->name() : "none";
        log->push_back(object()->name() + " " + what + " over " + under);
    }
};

struct UiFixture {
    TestEngine t;
    eng::Object* canvas;
    std::vector<std::string> log;

    UiFixture() {
        eng::Screen::SetSize(1280, 720);
        canvas = t.scene().CreateObject("Canvas");
        canvas->AddComponent<eng::Canvas>();
        eng::EventSystem::Of(*t.engine);
    }
    ~UiFixture() { eng::Screen::SetSize(1280, 720); }

    // A widget with an image, its centre at (x, y) canvas units from the parent's centre.
    eng::Object* Widget(const std::string& name, eng::Object* parent, glm::vec2 centre,
                        glm::vec2 size) {
        eng::Object* o = t.scene().CreateObject(name, parent ? parent : canvas);
        auto* rt = o->AddComponent<eng::RectTransform>();
        rt->anchoredPosition = centre;
        rt->sizeDelta = size;
        o->AddComponent<eng::Image>();
        return o;
    }
    PointerLog* Listen(eng::Object* o, unsigned handles) {
        auto* l = o->AddComponent<PointerLog>();
        l->handles = handles;
        l->log = &log;
        return l;
    }
    void Press(glm::vec2 at) { eng::Input::PressFinger(0, at), t->RunFrames(1); }
    void MoveTo(glm::vec2 at) { eng::Input::MoveFinger(0, at), t->RunFrames(1); }
    void Lift(glm::vec2 at) { eng::Input::ReleaseFinger(0, at), t->RunFrames(1); }
    void Tap(glm::vec2 at) { Press(at), Lift(at); }
};
