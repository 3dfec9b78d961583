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

// --- friends
// The Language id of a player's name by id: there are none of our own, so always 0.
int PlayerName(int ID);
// The Language id of the name of the friend whose Friend row has `Id`; 0 without one.
int FriendName(int Id);

// --- the family
// Spawns every recruited member of the slot in play: a free or resting member at its home, one
// at work out of sight until it comes back; each with its routine (FamilyAi), its markers and
// its time at work of 10 + 1.5 s per place in the save list.
void MapFamily();

// --- the panels of a villager the player figure has picked: each opens its panel for `npc`
// (the controller's NpcID and Npc set, then drawn) and is true; false, and nothing opened, when
// `npc` is not of its kind.
bool OpenEntrusting(eng::Object& npc);  // a family member (it carries FamilyAi)
bool OpenRecruiting(eng::Object& npc);  // a recruitable villager (walker category 8)
bool OpenFavour(eng::Object& npc);      // a friend: a Friend row names its walker's Id

// A random travelling trader at the home from player level 4 on (nothing calls it).
void HomeShop();

}  // namespace Tools
