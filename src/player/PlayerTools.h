#pragma once
// The player's helpers of Tools that the world code calls, and the pet spawners.

namespace eng {
class Object;
}
struct Toil;

namespace Tools {
// The first Toil row whose NpcId is `npcId` (a WorldNpc Id), or nullptr.
const ::Toil* PlayerToolsInteraction(int npcId);
// Makes the player figure for the opening cutscene at (x, y, z) and stores it in the hub.
eng::Object* PlayerDz(float x, float y, float z);

// --- the pet: the model of the Tool row at list position Archive::Pet (0: no pet), at the scene
// root, following the companion model, held in UiManager::Pet. A row outside the table or a model
// that loads nothing leaves no pet.
// Spawns the pet kMakePetOffset from the companion model; nothing at all when Archive::Pet is 0.
void MakePet();
// Replaces the pet by a new one kGeneratePetOffset from the companion object, or removes it when
// Archive::Pet is 0. `id` is not read: the pet is always that of Archive::Pet.
void GeneratePet(int id);
// GeneratePet when Archive::Pet is the Id of a Pet row.
void PetJudge();
// Where the spawners put a pet: behind the model, beside the object (x and z; y unchanged).
inline constexpr float kMakePetOffset = -5.0f;
inline constexpr float kGeneratePetOffset = 2.0f;
}  // namespace Tools
