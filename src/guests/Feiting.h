#pragma once
// The airship's timetable: a visit every 150 s after its empty opening departure.
// The child "Ft" carries the mover; it waits hidden at the home point between visits.

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class TingGo;

class Feiting : public eng::Script {
    ENG_SCRIPT(Feiting, eng::Script)
public:
    glm::vec3 Fcd{4, 8, 120};  // home point
    eng::Ref<eng::Object> Ft;  // the vehicle
    bool yt = false;  // busy from the start of a visit until 1 s after the vehicle has gone

    void Start() override;
    void ChuS();  // the opening departure
    void LaiT();  // a visit, unless the vehicle is still out
    void Mk();    // the visit has ended
    void OverFei();
    void Gv();  // the opening departure has ended

    ENG_METHODS(ChuS, LaiT, Mk, OverFei, Gv)

private:
    TingGo* Mover() const;
    void Park();
};
