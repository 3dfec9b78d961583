#pragma once
// What a tap on a transport in the world does, bound by the object's template to one of these
// methods: a station opens its destinations while its train is idle, a circle opens its list,
// the boat sails out when moored and back when out, the ship fires its salvos in turn.

#include "platform/scene/Script.h"

class TransportTap : public eng::Script {
    ENG_SCRIPT(TransportTap, eng::Script)
public:
    int salvo = 1;  // the ship's next salvo, 1..3

    void Station();
    void Circle();
    void Boat();
    void Ship();

    ENG_FIELDS(salvo)
    ENG_METHODS(Station, Circle, Boat, Ship)
};
