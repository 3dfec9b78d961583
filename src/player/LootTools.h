#pragma once
// Loot: what a creature pays when it dies, and the two rolls over "Json/DropNpc" that throw world
// objects out of a creature, a carcass or a resource. Every row of a group rolls on its own: it
// drops when a roll of 0..9999 is at most its Ratio (0 once in 10 000, 9999 and above always).
// A dropped object is an ordinary world object of its row's kind, made where the source stands
// with its box collider off until it lands; it leaves the scene 30 s later.

namespace eng {
class Object;
}

namespace Tools {

// A creature's death: `exp` experience below the level cap (with its floating text) and the
// level-up check in every case, then drop group `dropNpc` all hopping out of `body`, then every
// row of item group `dropId` rolled into the pack. Groups of 0 or below drop nothing. Nothing is
// saved here: the level-up check saves before the drops, which wait for the next save.
void DeathPayout(int exp, int dropNpc, int dropId, eng::Object& body);

// Drop group `group` out of `source`, every object hopping out (creatures and carcasses).
void DropAllHop(int group, eng::Object& source);
// Drop group `group` out of the resource `source` by each row's Type: 1 hops out, 2 and 3 fall
// from 3 and 2 units above it, any other Type drops nothing.
void DropByKind(int group, eng::Object& source);

}  // namespace Tools
