#pragma once
// The home's helpers of Tools: the model swap of a rebuild slot. A build step, an unlock step or
// a repair puts a new model where the slot's object stands, under the slot's scene root, with
// the effect of its type (a room grows out of a magic circle, a site's building appears from a
// cloud, a ruin's repair shows a smaller circle) and, for the build steps that give one, a tap
// target. The caller removes the old object.

#include <glm/glm.hpp>
#include <string>

namespace eng {
class Object;
}
struct Architecture;

namespace Tools {

// Model `NpcID` (a WorldNpc position) in place of `Op` for a build step of `type`; `Ro` and `Rb`
// are the tap target's numbers. Nothing is made when the spawner cannot make the model.
void BuildToModel(eng::Object* Op, int NpcID, int type, int Ro, int Rb);

// The same for the unlock steps and repairs: a room (type 1) with `mpp` seats, a site (2) with
// a tap target of kind `mpp`, a site under five clouds (3), a ruin (4), or a model left loose.
void RestoreToModel(eng::Object* Op, int NpcID, int type, int mpp);

// --- build mode (BuildModeTools.cpp)
// A building of Object row `id`: the frame "BuildD" at `position` turned by `angles`, its
// footprint and its model "Build" (all on layer 16) with the unit component filled and linked to
// the main camera, the frame and the footprint. The model, or nullptr (and nothing left in the
// scene) when a row or the model's template is missing. `folder` takes the template folder.
eng::Object* SpawnBuilding(int id, const glm::vec3& position, const glm::vec3& angles,
                           const std::string& WeaponRig, const std::string& WeaponLeft,
                           const std::string& BackObj, int crashNumber, std::string* folder);
// The placed buildings of the slot in play, unselected, at their saved places (a world scene's
// start, after the restore). A record whose object cannot be made is logged and kept.
void RestoreArchitecture();
// The first record of the slot's placed buildings with that id at exactly that position.
::Architecture* FindArchitecture(int id, const glm::vec3& at);
// Destroys the frame a building's model stands in (the model itself when it has none).
void DestroyRoot(eng::Object* model);
// Ends the selection of UiManager::OptForObject: its footprint hidden (and, with `putBack`,
// marked free and the building returned to its saved place), unselected, unhighlighted.
void ReleaseSelection(bool putBack);
// The main camera's scripted mode on or off.
void ScriptedCamera(bool on);
// The player figure's sphere colliders (its own, "Find" and "Body"); nothing without a figure.
void FigureColliders(bool on);
// Cancels a pending building: the strip slides out, the selection and the pending building go.
void BuilBtnBack();

}  // namespace Tools
