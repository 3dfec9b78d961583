#pragma once
// The fan in front of a creature that its attacks and its noticing reach.

namespace eng {
class Object;
}

class SectorDetect {
public:
    // Whether `attacked` lies less than `radius` units from `attacker` and less than `angle`
    // degrees off the attacker's facing (to either side; all three axes count). A target on the
    // attacker's own spot has no direction and is never inside.
    static bool UmbrellaAttact(const eng::Object& attacker, const eng::Object& attacked,
                               float angle, float radius);
};
