#pragma once
// The shell's slot helpers of Tools and the shared scratch state the spawners keep between calls.
// (The save-file helpers, and the folder of the save file, are in ToolsSave.h.)

#include <sstream>
#include <string>

#include <glm/glm.hpp>

#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "shell/save/Data.h"
#include "shell/tables/MapProp.h"

namespace Tools {

extern eng::Ref<eng::Object> Temp;  // the object the legacy spawner made last
extern int tad;                     // passed on and reset by the legacy spawner
extern std::string path;            // template folder the spawners chose
extern std::string ObjTag;          // tag the spawners chose
extern std::stringstream memoryStream;
extern int Gain;    // band of the next item-gain popup
extern int tisnum;  // resource hints the name label may still give

// The first slot of the account in play whose Id is its current slot id; nullptr when none is.
::Data* PlayerCurretData();

// Copies the current slot's volume and light settings into the hub.
void Allocation();

// Hook for the lighting of a freshly shown map; the look needs nothing here yet.
inline void PlayLight() {}

// The records of building `id` in the current slot that stand where the selected object was
// placed: removed with `type` 1, otherwise moved to where the selected object's parent stands now,
// turned as it is. Nothing is saved.
void AccoutRot(int type, int id);

// Appends `row` to the world of the slot at list position `slot` of the account in play.
void AccoutBuy(const ::MapProp& row, int slot);

// The object's local Euler angles as the editor shows them: read back from their text form, so
// they carry the text's rounding.
glm::vec3 GetInspectorRotationValueMethod(const eng::Object& transform);

}  // namespace Tools
