#pragma once
// The base class of every behaviour. Override the hooks you need; the scene calls them in the
// frame order: FixedUpdate (each 0.02 s step), Update, LateUpdate, then routines at the end of
// the frame. Awake and OnEnable run when the script first becomes live, Start before its first
// update, OnDisable/OnDestroy on the way out. Every hook runs inside the exception boundary.

#include <list>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace eng {

struct PointerEvent;
class Collider;

class Script : public Component {
public:
    ~Script() override;

    // --- hooks
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    // Pointer and drag handlers (routed by the canvas and world taps).
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnDrop(const PointerEvent&) {}
    // The pointer hooks above this script answers (PointerHandler bits, ui/PointerEvent.h):
    // events go to the nearest object whose scripts answer them. By default the hooks the class
    // overrides; a class overrides this to claim events it answers by doing nothing (a slider
    // takes a drag so the scroll view under it does not).
    virtual unsigned pointerHandlers() const { return overriddenPointerHooks(); }

    // --- timed callbacks by name (the method must be in the class's ENG_METHODS table)
    void Invoke(std::string_view method, float seconds);
    void InvokeRepeating(std::string_view method, float seconds, float repeatRate);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;
    // Calls a method by name now. False when the class declares no such method.
    bool CallMethod(std::string_view method, const Arg& arg = {});

    // --- routines
    void StartRoutine(Routine routine);
    void StopAllRoutines();
    size_t RoutineCount() const { return routines_.size(); }

    // --- shortcuts
    Object* gameObject() const { return object(); }
    bool isActiveAndEnabled() const;
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

    // Called by the scene.
    void OnAttached() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroying() override;
    void RunStart();
    void ResumeRoutines(double now);

private:
    void Resume(Routine& r);

    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    int resumeDepth_ = 0;
    bool stopRequested_ = false;
    std::list<Routine> routines_;
};

}  // namespace eng
