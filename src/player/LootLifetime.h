#pragma once
// What the two motions of a dropped object share: its 30 s lifetime and its box collider, off
// while it moves so it cannot be picked or tapped.

namespace eng {
class Object;
}

namespace Loot {

// One fixed step of a lifetime: it counts down while above 0; true once it has run out.
bool Expired(float& lifetime);
// Switches the object's box collider, when it has one.
void EnableBox(eng::Object& object, bool on);

}  // namespace Loot
