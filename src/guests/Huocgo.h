#pragma once
// The train's timetable: a visit every 50 s after its empty opening departure.
// The child "Che" carries the mover; it waits hidden at the home point between visits.

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class CheGO;

class Huocgo : public eng::Script {
    ENG_SCRIPT(Huocgo, eng::Script)
public:
    glm::vec3 Fcp{120, 1.5f, 65};  // home point
    eng::Ref<eng::Object> Che;     // the vehicle
    bool yc = false;  // busy from the start of a visit until 1 s after the vehicle has gone

    void Start() override;
    void Chus();  // the opening departure
    void Huoc();  // a visit, unless the vehicle is still out
    void Mk();    // the visit has ended
    void Overc();
    void Gv();  // the opening departure has ended

    ENG_METHODS(Chus, Huoc, Mk, Overc, Gv)

private:
    CheGO* Mover() const;
    void Park();
};
