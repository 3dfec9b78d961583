#pragma once
// Travel between maps: to a "Json/Convey" destination by a travel item, at the end of a metro
// ride or through an exit. Each ends with the figure's place in the player record and the
// destination scene loading, or, for a destination in the open scene, a move there and a save.
// Without a player figure the steps that touch it are left out and the camera rig is what moves.

#include <functional>
#include <string>

#include <glm/glm.hpp>

struct Convey;
struct Map;

namespace Tools {

// How a travel ended.
enum class TravelEnd {
    None,     // refused or nothing to travel to: nothing was spent
    Here,     // the destination is in the open scene: moved there and saved
    Loading,  // saved; the destination scene is loading
};

// Travel by item `NpcID`. `pay` runs once every check has passed (the item is spent then).
TravelEnd MapInto(int NpcID, const std::function<void()>& pay = {});
// Travel at the end of a metro ride to destination `conveyID`.
TravelEnd MapCnto(int conveyID);
// Travel through the exit `Name`: the first destination of that name whose map exists.
TravelEnd MapShift(const std::string& Name);
// The name text of map `str`; 0 when there is no such map.
int MapName(int str);

// The map of destination `row` when travel there can start now: the row is open (not "No"),
// its map exists and its scene is the one open or one that can be loaded with no load running.
const ::Map* ReachableMap(const ::Convey& row);
// Whether `scene`, another than the open one, can be loaded now: no load is running and the
// scene is registered. `tell` shows the player why a registered name is missing.
bool SceneCanOpen(const std::string& scene, bool tell);
// The open scene's name.
const std::string& OpenSceneName();
// Puts what travel moves within a scene at `at`: the player figure, or else the camera rig.
// A figure moved so is free again (no clip ends the step through the circle) and the rig follows.
void PlaceTraveller(const glm::vec3& at);
// The camera rig over the player figure (its height kept); nothing without either.
void RigOverFigure();

}  // namespace Tools
