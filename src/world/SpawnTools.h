#pragma once
// The world's helpers of Tools: the spawner of world objects from the world-object, structure and
// model tables, the older spawner from the object table, and the restore of the saved world.

#include <glm/glm.hpp>
#include <string>

namespace eng {
class Object;
}

namespace Tools {

// --- the spawner
// Makes world-object row `NpcId` (a list position) at the scene root at `initial` turned by the
// Euler angles, with its kind's tag, layer and behaviour, a frozen kinematic body, its animator
// controller and the attachments its structure lists. nullptr when the body's template is
// missing; then nothing was made. `MapId` is not used.
eng::Object* GenerateTWO(int MapId, int NpcId, const glm::vec3& initial, float RotX, float RotY,
                         float RotZ, const std::string& WeaponRig, const std::string& WeaponLeft,
                         const std::string& BackObj, int ReBuildId);

// --- the older spawner (no operation calls it): units of "Json/Object" in a footprint frame
eng::Object* Generate(int te, int str, const glm::vec3& initial, float RotX, float RotY, float RotZ,
                      const std::string& WeaponRig, const std::string& WeaponLeft,
                      const std::string& BackObj);
// The unit statistics of Object row `i` onto the manager of `temp`.
void crash(int i, int end, eng::Object* temp, int crashNumber);
// Buildings of category 101..150 hide their parts when something comes near.
void Conceal(eng::Object* temp, int type, int str);

// --- the restore of the saved world
// Every rebuild slot's saved model at its place under the root its id selects.
void RestoreT();
// The study points of "Json/MapPron" that the build chain has unlocked.
void Record();
// Study point `i` (a MapPron list position) with its tap target.
void RecordC(int i);
// Slot `ReBID`'s model `NpcID` again at the slot's place; nullptr when not made.
eng::Object* RestoreTwoModel(int ReBID, int NpcID);
// The older per-map operations (no operation calls them).
void GenerateMap(int str);
void Restore(int str);

}  // namespace Tools
