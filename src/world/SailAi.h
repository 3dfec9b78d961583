#pragma once
// A boat: takes the player aboard and sails from its mooring out to a fixed point, or is brought
// to a second fixed point and sails back to its mooring, where it sets the player down. The
// player's pet waits hidden while the player is aboard; the HUD comes back when the boat stops.

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Rigidbody;
}

class SailAi : public eng::Script {
    ENG_SCRIPT(SailAi, eng::Script)
public:
    static constexpr float kArrival = 0.1f;
    static constexpr float kSmallest = 0.25f;
    static constexpr float kShrink = 0.15f;  // of the scale, a second
    static constexpr glm::vec3 kSeat{0, 2.75f, -2};

    glm::vec3 Op{0.0f};  // the mooring
    glm::vec3 Endp{10, 2, 10};
    glm::vec3 Backp{30, 2, 30};
    glm::vec3 Gop{0.0f};
    bool isSail = false;
    eng::Ref<eng::Rigidbody> myRig;
    float SailSpeed = 5;
    int Type = 1;  // 1 moored, 2 sailing out, 3 sailing back

    void Start() override;
    void GoSail();
    void BackSail();
    void UpCh();
    void DowCh();
    void Pet();
    void FixedUpdate() override;

    ENG_FIELDS(isSail, SailSpeed, Type)
    ENG_METHODS(GoSail, BackSail, UpCh, DowCh, Pet)

private:
    void Stopped();
    void SetCollider(bool on);
    void ShowDoor(bool shown);
};
