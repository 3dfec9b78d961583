#pragma once
// What the three scheduled vehicles' movers share: their points, speed and unloading count, the
// one movement rule, and the countdown that drops a visit's guests 2 s apart.

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Animator;
}

class VehicleMover : public eng::Script {
    ENG_SCRIPT(VehicleMover, eng::Script)
public:
    int isMo = 0;      // state of the run; 0 idle
    glm::vec3 Fcp{0};  // where the run started
    glm::vec3 Tcp{0};  // the stop
    glm::vec3 Lcp{0};  // airship: the landing point; ship and train: where the run ends
    eng::Ref<eng::Animator> Ani;
    float Speed = 1;   // speed factor
    float DoTime = 2;  // seconds until the next guest while unloading
    int Pp = 0;        // guests still to drop on this visit

    ENG_FIELDS(isMo, Speed, DoTime, Pp)

protected:
    static float Step();
    float Distance(const glm::vec3& target) const;
    // Moves toward `target` by this step's share of Speed, not past it.
    void MoveTo(const glm::vec3& target);
    void LookAndMove(const glm::vec3& target);
    void Snap(const glm::vec3& target);
    // Moves toward `target`; within 0.2 of it the vehicle stands on it at Speed 1. True then.
    bool Reach(const glm::vec3& target);
    // The approach to the stop Tcp, looking at it, at its distance capped at `cruiseCap`.
    bool Approach(float cruiseCap);
    // The way out to `end`, looking at it, ever faster with the distance from Tcp (1 up to
    // `cruiseCap`); within 1 of `end` the run is over: state 0, Speed 1. True then.
    bool Leave(const glm::vec3& end, float cruiseCap);
    // One step of unloading; true once the last guest is out and its 2 s have passed.
    bool Unload(void (*spawner)());
    // The visit's start: DoTime 2, `guests` to drop, state 1, starting from where it stands.
    void StartVisit(int guests);
    void Hide();
    void TakeAnimator();
    // The scheduler behaviour on the parent object, which owns the timetable.
    template <class T>
    T* Scheduler() const {
        eng::Object* parent = gameObject()->parent();
        return parent ? parent->GetComponent<T>() : nullptr;
    }
    // Reports the end of a run to scheduler `T`: the opening departure ends where it is, a visit
    // hides the vehicle.
    template <class T>
    void EndRun(bool opening) {
        T* home = Scheduler<T>();
        if (opening) {
            if (home) home->Gv();
            return;
        }
        if (home) home->Mk();
        Hide();
    }
};
