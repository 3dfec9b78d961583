#pragma once
// The world's helpers of Tools: the spawner of world objects from the world-object, structure and
// model tables, the older spawner from the object table, and the restore of the saved world.

#include <glm/glm.hpp>
#include <string>

namespace eng {
class Object;
}
class ObjectControlManager;
struct Config;
struct Structure;
struct model;

namespace Tools {

// --- the spawner
// Makes world-object row `NpcId` (a list position) at the scene root at `initial` turned by the
// Euler angles, with its kind's tag, layer and behaviour, a frozen kinematic body, its animator
// controller and the attachments its structure lists. nullptr when the body's template is
// missing, or for a resource or fishing spot without its Toil row (logged); then nothing was
// made. `MapId` is not used.
eng::Object* GenerateTWO(int MapId, int NpcId, const glm::vec3& initial, float RotX, float RotY,
                         float RotZ, const std::string& WeaponRig, const std::string& WeaponLeft,
                         const std::string& BackObj, int ReBuildId);

// --- the older spawner (no operation calls it): units of "Json/Object" in a footprint frame
eng::Object* Generate(int te, int str, const glm::vec3& initial, float RotX, float RotY, float RotZ,
                      const std::string& WeaponRig, const std::string& WeaponLeft,
                      const std::string& BackObj);
// --- the pieces of a unit of "Json/Object", shared with the building menu's spawner
struct UnitRows {
    int configPos = -1;
    const ::Config* config = nullptr;
    const ::Structure* structure = nullptr;
    const ::model* body = nullptr;
};
// The first Object row with id `str` whose structure and body model both exist; none: no config.
UnitRows FindUnit(int str);
// The tag of a unit type, and its template folder into Tools::path; an unknown type keeps the
// last spawn's folder and gives no tag (nullptr).
const char* ChooseFolderAndTag(const ::Config& row);
// The footprint frame "BuildD" (layer 16) the unit stands in, at `initial` turned by `angles`;
// its size child "BuildingSize" carries a trigger box and shows nothing until placement asks.
eng::Object* MakeFrame(const ::Config& row, const glm::vec3& initial, const glm::vec3& angles);
// The body model from Tools::path as the frame's child "Build", tagged like the frame. Without
// the template the frame is destroyed and nullptr returned.
eng::Object* MakeUnitIn(eng::Object& frame, const ::model& body, const char* tag);
// The unit's kind, size and footprint fields from its rows.
void FillUnit(ObjectControlManager& unit, const UnitRows& rows);
// The structure's extra part (type 2) or held and worn parts (type 3) on the unit.
void AttachUnitParts(eng::Object& unit, const ::Structure& str, const glm::vec3& angles,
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
