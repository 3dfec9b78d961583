#pragma once
// The gift animal's visit. It runs up to the point under the camera rig and follows it while the
// player looks around; a tap stops it and opens the gift pop-up, whose closing sends it back to
// its end point, where it hides until the next visit (TipPet on its parent).

#include <optional>

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Animator;
}

class PetMove : public eng::Script {
    ENG_SCRIPT(PetMove, eng::Script)
public:
    static constexpr float kNear = 1.5f;        // a waiting animal sets off beyond this
    static constexpr float kArrived = 0.5f;     // an approach ends once it starts a step this close
    static constexpr float kBackWithin = 0.2f;  // the way back ends this close to its end point
    static constexpr float kPace = 1.5f;        // the share of the way covered per second
    static constexpr float kLeaveSlowest = 2;   // the speed factor of the way back, held within
    static constexpr float kLeaveFastest = 20;
    static constexpr int kArrivalToast = 337;  // Language position

    // The states of `mo`.
    static constexpr int kWaiting = 0;
    static constexpr int kApproaching = 1;
    static constexpr int kLeaving = 2;
    static constexpr int kStopped = 3;

    float speed = 1;  // the run animation's "Speed"
    bool isRun = false;
    glm::vec3 Mcp{0.0f};           // the camera rig's x and z at the animal's own height
    glm::vec3 End{0.0f};           // the point walked back to
    eng::Ref<eng::Object> player;  // the camera rig
    float Spe = 1;                 // the speed factor of this step
    eng::Ref<eng::Object> MyPet;
    eng::Ref<eng::Animator> Ani;
    int mo = kWaiting;
    // Where the animal stood when it first became active; every visit walks back there.
    std::optional<glm::vec3> Home;

    // Prepares a new visit, which ends where the animal stood in the scene. (The first visit's
    // start, which runs after this, finds that point.)
    void Init();
    void Start() override;
    void FixedUpdate() override;
    // A tap: once a visit, stops the animal and opens the gift pop-up for it.
    void OnPointerClick(const eng::PointerEvent& event) override;
    // The gift pop-up has closed: the animal walks back.
    void Back();
    // The receiver of the clips' event of that name.
    void OutBusy() {}

    ENG_FIELDS(speed, isRun, Spe, mo)
    ENG_METHODS(Init, Back, OutBusy)

private:
    void SetCollider(bool on);
    void RefreshCameraPoint();
    void Wait();
    void Approach();
    void Leave();
};
