/*
 * Start sets the two ends around the starting position. Each fixed step then picks the end to head
 * for and goes Speed times the step length towards it, through the rigid body when there is one.
 */
#include "world/ShuttleMover.h"

#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

void ShuttleMover::Start() {
    const glm::vec3 at = gameObject()->position();
    Op = End = at;
    Op[axis_] -= kReach;
    End[axis_] += kReach;
    Speed = 0.5f;
    mmRigidbody = GetComponent<eng::Rigidbody>();
    Fx = true;
}

void ShuttleMover::FixedUpdate() {
    const glm::vec3 at = gameObject()->position();
    // Only a position strictly past the end turns it: started at 0, it still heads out at 10 and
    // turns at 10.01.
    if (Fx && at[axis_] > End[axis_]) Fx = false;
    if (!Fx && at[axis_] < Op[axis_]) Fx = true;
    const glm::vec3 goal = Fx ? End : Op;
    if (Fx && facesFarEnd_) gameObject()->LookAt(End);
    glm::vec3 way = goal - at;
    // Standing exactly on an end, it still heads on past it, so that it turns.
    if (glm::length(way) < 1e-6f) {
        // Normalizing a zero vector would give NaN and spoil the position.
        way = glm::vec3(0.0f);
        way[axis_] = Fx ? 1.0f : -1.0f;
    }
    MoveTo(at + glm::normalize(way) * Speed * eng::Time::fixedDeltaTime());
}

void ShuttleMover::MoveTo(const glm::vec3& at) {
    if (mmRigidbody)
        mmRigidbody->MovePosition(at);
    else
        gameObject()->SetPosition(at);
}
