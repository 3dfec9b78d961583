#pragma once
// The companion figure: the object whose first child is the companion's model, dressed from the
// tools picked in the collection. On start it dresses the model and brings in the pet a second
// later; it holds the trip the trip panel sends it on and starts the walker on its model.

#include <glm/glm.hpp>

#include "platform/scene/Script.h"

class TuanGo;

class MrNpc : public eng::Script {
    ENG_SCRIPT(MrNpc, eng::Script)
public:
    // Where the model stands at home, below the companion object; the walker brings it back here.
    static inline const glm::vec3 kHome{69.0f, 2.0f, 60.0f};
    static constexpr float kHomeYaw = 90.0f;
    static constexpr float kPetDelay = 1.0f;  // seconds from a rebuild to the pet's return

    int Op = 0;       // the way point the trip starts or goes on from
    int Tp = 0;       // the trip's last way point
    bool Mx = false;  // a trip is pending
    int Type = -1;    // the trip's first loot row; -1 no trip

    ENG_FIELDS(Op, Tp, Mx, Type)

    void Start() override;
    // Spawns the pet.
    void Cc();
    // Goes on with a pending trip a second later (after a rebuild of the model).
    void Xun();
    // Starts the walker on the model unless it already walks or there is no trip.
    void Maox();

    ENG_METHODS(Cc, Xun, Maox)

    // The walker on the model (the first child), or nullptr.
    TuanGo* Walker() const;
    // The trip's loot is collected: no trip is pending, and a model still out walking stands at
    // home again, so the next trip walks.
    void EndTrip();

    // The companion of the scene in play, or nullptr.
    static MrNpc* OfHub();
};
