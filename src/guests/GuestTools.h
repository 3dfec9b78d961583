#pragma once
// The guests' helpers of Tools: the spawner of inn guests and their cars, and the exit route of
// a guest seated from the save.

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace eng {
class Object;
}

namespace Tools {

// The exit route of a guest seated in inn `str`: the points of every InnWay row whose Id is the
// OutWay of an Inn row whose Id is `str`, in table order; empty when no inn row has that Id.
std::vector<glm::vec3> ShopNpcLeve(int str);

// Makes WorldNpc row `NpcId` (found by Id): a walking guest (category 7) with its hand items and
// ornament, or a car (category 8) with its seated driver; tag "ShopNpc", layer 22, a frozen
// kinematic body. nullptr when a row or the body's template is missing; then nothing was made.
// The first and last integers are not used.
eng::Object* GenerateS(int MapId, int NpcId, const glm::vec3& initial, float RotX, float RotY,
                       float RotZ, const std::string& WeaponRig, const std::string& WeaponLeft,
                       const std::string& BackObj, int ReBuildId);

// A random travelling trader at the home from player level 4 on (nothing calls it).
void HomeShop();

}  // namespace Tools
