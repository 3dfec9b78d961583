/*
 * Runs a script's life cycle, its timed calls and its routines. The scene drives it through the
 * On... methods, RunStart and ResumeRoutines, and user code is run inside Guarded. The flags
 * awoken_, started_ and destroyed_ limit Awake, Start and OnDestroy to one run, while OnEnable and
 * OnDisable repeat with each activation. Timed calls are stored by the scene, routines in a list
 * here, and resumeDepth_ with stopRequested_ delays emptying that list while a routine is running.
 */
#include "platform/scene/Script.h"

#include <string>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Scene.h"

namespace eng {
namespace {

std::string Where(const Script& s, const char* hook) {
    return std::string(s.TypeName()) + "." + hook;
}

}  // namespace

Script::~Script() {
    routines_.clear();
}

bool Script::isActiveAndEnabled() const {
    return enabled() && object() && object()->activeInHierarchy();
}

void Script::OnAttached() {}

void Script::OnActivated() {
    Scene* scene = object()->scene();
    if (!awoken_) {
        // Set before the call, so an activation triggered from inside Awake does not run it a
        // second time.
        awoken_ = true;
        Guarded(Where(*this, "Awake").c_str(), [this] { Awake(); });
        // Awake may have switched this off or destroyed it.
        if (!isActiveAndEnabled()) return;
    }
    if (scene) scene->RegisterLive(this);
    Guarded(Where(*this, "OnEnable").c_str(), [this] { OnEnable(); });
    // Queued at every activation until Start has run: a script switched off before its turn gets
    // another one when it comes back.
    if (!started_ && scene) scene->QueueStart(this);
}

void Script::OnDeactivated() {
    if (Scene* scene = object()->scene()) scene->UnregisterLive(this);
    Guarded(Where(*this, "OnDisable").c_str(), [this] { OnDisable(); });
    // Routines end with deactivation, but timed calls stay scheduled until they are cancelled or
    // the script is destroyed.
    StopAllRoutines();
}

void Script::OnDestroying() {
    if (destroyed_) return;
    // Set before the hook, so InvokeRepeating refuses any timed call that OnDestroy tries to
    // schedule.
    destroyed_ = true;
    // A script that never woke gets no OnDestroy.
    if (awoken_) Guarded(Where(*this, "OnDestroy").c_str(), [this] { OnDestroy(); });
    CancelInvoke();
    StopAllRoutines();
}

void Script::RunStart() {
    // A script that is off when its turn comes keeps started_ false, which lets the next
    // activation queue it again.
    if (started_ || !isActiveAndEnabled()) return;
    started_ = true;
    Guarded(Where(*this, "Start").c_str(), [this] { Start(); });
}

// ---------------------------------------------------------------- timed callbacks

void Script::Invoke(std::string_view method, float seconds) {
    InvokeRepeating(method, seconds, 0);
}

void Script::InvokeRepeating(std::string_view method, float seconds, float repeatRate) {
    Scene* scene = object() ? object()->scene() : nullptr;
    if (!scene || destroyed_) return;
    // Checked when scheduling, so a misspelt name is reported at the call that made it and not
    // when the time is up.
    if (!Methods().Find(method)) {
        Log::Debug("Trying to Invoke method: " + std::string(TypeName()) + "." +
                   std::string(method) + " couldn't be called.");
        return;
    }
    // A negative delay counts as none: at time 10, a delay of 1.5 is due at 11.5 and one of -2 at
    // 10.
    scene->ScheduleInvoke(this, method, Time::time() + std::max(0.0f, seconds), repeatRate);
}

void Script::CancelInvoke(std::string_view method) {
    if (object() && object()->scene()) object()->scene()->CancelInvokes(this, method);
}

void Script::CancelInvoke() {
    CancelInvoke(std::string_view{});
}

bool Script::IsInvoking(std::string_view method) const {
    return object() && object()->scene() && object()->scene()->HasInvoke(this, method);
}

bool Script::IsInvoking() const {
    return IsInvoking(std::string_view{});
}

// True means that the method was found, not that it ran to its end without an exception.
bool Script::CallMethod(std::string_view method, const Arg& arg) {
    MethodFn fn = Methods().Find(method);
    if (!fn) return false;
    std::string where = std::string(TypeName()) + "." + std::string(method);
    Guarded(where.c_str(), [&] { fn(*this, arg); });
    return true;
}

// ---------------------------------------------------------------- routines

void Script::StartRoutine(Routine routine) {
    if (routine.Done() || !isActiveAndEnabled()) return;
    // The list must keep element addresses stable: the routine may start others while it runs, and
    // Resume still holds a reference to this one.
    routines_.push_back(std::move(routine));
    Resume(routines_.back());
    // Finished routines are dropped at the next resume pass.
}

void Script::StopAllRoutines() {
    // A routine may stop its own script's routines while it runs; its frame cannot be freed
    // under it, so the clear waits until it is suspended again.
    if (resumeDepth_ > 0) {
        stopRequested_ = true;
        return;
    }
    routines_.clear();
}

void Script::Resume(Routine& r) {
    auto h = r.handle();
    auto& p = h.promise();
    // The old wait is wiped first, so that after the resume the promise holds just what the
    // routine asked for this time.
    p.wait = Routine::promise_type::Wait::None;
    p.until = nullptr;
    ++resumeDepth_;
    h.resume();
    --resumeDepth_;
    // The exception was parked in the promise; rethrowing it inside Guarded reports it the same
    // way as one from a hook.
    if (p.error) {
        std::exception_ptr e = std::exchange(p.error, nullptr);
        Guarded(Where(*this, "routine").c_str(), [&] { std::rethrow_exception(e); });
    }
    if (p.secondsPending) {
        p.secondsPending = false;
        // A wait is given as a length and becomes a fixed time here: 1.5 seconds asked for at time
        // 4 resumes from 5.5 on.
        p.resumeAt = Time::time() + p.seconds;
    }
    // A routine that starts another raises the depth to 2, so the inner one ending must not clear
    // the list while the outer still runs. After the clear, r is gone and callers may not touch
    // it.
    if (stopRequested_ && resumeDepth_ == 0) {
        stopRequested_ = false;
        routines_.clear();
    }
}

void Script::ResumeRoutines(double now) {
    // Routines started during this pass already ran to their first wait; they wait a frame.
    size_t count = routines_.size();
    for (auto it = routines_.begin(); it != routines_.end() && count > 0; --count) {
        Routine& r = *it;
        if (!r.Done()) {
            auto& p = r.handle().promise();
            bool ready = false;
            switch (p.wait) {
                case Routine::promise_type::Wait::None:
                case Routine::promise_type::Wait::Frame:
                    ready = true;
                    break;
                case Routine::promise_type::Wait::Seconds:
                    ready = now >= p.resumeAt;
                    break;
                case Routine::promise_type::Wait::Until: {
                    // ready starts out false, so a condition that throws leaves the routine
                    // waiting, to be asked again on the next pass.
                    Guarded(Where(*this, "routine condition").c_str(),
                            [&] { ready = !p.until || p.until(); });
                    break;
                }
            }
            if (ready) Resume(r);
            // The routine may have stopped every routine of this script, or disabled it.
            if (routines_.empty()) return;
        }
        if (it->Done())
            it = routines_.erase(it);
        else
            ++it;
    }
}

}  // namespace eng
