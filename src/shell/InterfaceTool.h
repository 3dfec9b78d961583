#pragma once
// One interface animation at a time for the whole program: a grow, a shrink or a turn of one
// object, and a move of it. The state is static; the hub runs the step every frame.

#include <glm/glm.hpp>

#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

class InterfaceTool {
public:
    static constexpr int kGrow = 1;
    static constexpr int kShrink = 2;
    static constexpr int kTurn = 3;

    static inline int isScaling = 0;
    static inline float SizeObjet = 0;
    static inline bool isObjectScaling = false;
    static inline eng::Ref<eng::Object> Object;
    static inline bool isMovePanelTransform = false;
    static inline glm::vec3 Destina{0};
    static inline glm::vec3 Origin{0};

    // Mode 1 grows from 0 to 1, mode 2 shrinks from 1 to 0, mode 3 turns back from 5 degrees;
    // other modes do nothing.
    static void Scaling(eng::Object* scaLingObjet, int str);
    // Moves the object by `Destination` per two seconds along its own axes until it is within
    // 1.2 of `Orig`.
    static void MovePanel(eng::Object* scaLingObjet, glm::vec3 Destination, glm::vec3 Orig);
    static void reckonByTime(eng::Object*, float) {}
    // One step of `seconds` of whatever runs.
    static void CD(float seconds);
    // Stops everything (a scene that goes away takes its object with it).
    static void Reset();
};
