#pragma once
// The dock ship's timetable: a visit every 100 s after its empty opening departure.
// The child "Ch" carries the mover; it waits hidden at the home point between visits.

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class ChGo;

class Matougo : public eng::Script {
    ENG_SCRIPT(Matougo, eng::Script)
public:
    glm::vec3 Fcd{178, 0, 175};  // home point
    eng::Ref<eng::Object> Ch;    // the vehicle
    bool yc = false;  // busy from the start of a visit until 1 s after the vehicle has gone

    void Start() override;
    void Chus();  // the opening departure
    void Laic();  // a visit, unless the vehicle is still out
    void Mk();    // the visit has ended
    void Overch();
    void Gv();  // the opening departure has ended

    ENG_METHODS(Chus, Laic, Mk, Overch, Gv)

private:
    ChGo* Mover() const;
    void Park();
};
