#pragma once
// The flight of a spawned eagle (or a rock, which does not fly): a swooping eagle approaches at
// height 4 over the player figure, dives at it, strikes once when it is close enough and leaves
// for the far edge of the 65 x 65 square; a passing eagle flies at height 20 to a point in front
// of the camera and leaves the same way. One flight state is stepped each fixed step.

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Rigidbody;
}

class ToAtt : public eng::Script {
    ENG_SCRIPT(ToAtt, eng::Script)
public:
    enum State : int { kNone = 0, kApproach = 1, kDive = 2, kLeave = 3, kPass = 4 };
    static constexpr float kSquare = 65;  // the flights cross the square 0..65 on x and z
    static constexpr float kSwoopHeight = 4;
    static constexpr float kPassHeight = 20;
    static constexpr float kDiveAt = 5.5f;  // the approach turns into the dive nearer than this
    static constexpr float kArrived = 0.5f;
    static constexpr float kHitReach = 1;  // the dive strikes a figure at most this far
    static constexpr float kAheadOfCamera = 10;
    static constexpr int kSwoopAttack = 2;

    glm::vec3 o{0.0f};    // start point
    glm::vec3 p{0.0f};    // leave point: removed on reaching it
    glm::vec3 Att{0.0f};  // current aim point
    eng::Ref<eng::Rigidbody> rig;
    int Type = kNone;
    float speed = 0;
    eng::Ref<eng::Object> AttP;  // the player figure at set-up
    int Attack = 0;

    // A swooping eagle from a random edge point; with no player figure it only crosses and leaves.
    void InitA();
    // A passing eagle from a random edge point.
    void InitB();
    // The same with the edge point given: `a` 0 starts at (b, h, 0), 1 at (0, h, b).
    void SwoopFrom(int a, int b);
    void PassFrom(int a, int b);
    // A rock: nothing to set up, it moves only as its template does.
    void ShiInit() {}

    void FixedUpdate() override;

    // The swoop's hit on a figure within reach, then away.
    void DoAtt();
    // Flight steps no state selects.
    void GoLe();
    void Le();

    ENG_FIELDS(Type, speed, Attack)
    ENG_METHODS(InitA, InitB, ShiInit, DoAtt, GoLe, Le)

private:
    void Place(int a, int b, float height);
    void ToAttp();
    void GoAttp();
    void ToLe();
    void JG();
    // Faces `facing`, moves one step toward `aim`; the distance left to `aim`.
    float Fly(const glm::vec3& facing, const glm::vec3& aim);
    glm::vec3 OverFigure() const;
    eng::Object* Figure() const;
};
