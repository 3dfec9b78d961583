#pragma once
// The player's helpers of Tools that the world code calls, and the pet spawners.

#include <glm/glm.hpp>

namespace eng {
class Object;
}
struct Toil;

namespace Tools {
// The first Toil row whose Id is `id`, or nullptr.
const ::Toil* PlayerToil(int id);
// The first Toil row whose NpcId is `npcId` (a WorldNpc Id), or nullptr.
const ::Toil* PlayerToolsInteraction(int npcId);
// A catch at the fishing spot whose WorldNpc Id is `str`: one of the five columns of its first
// Fish row, drawn alike, and MinN..MaxN of its item; a column holding 0 and a spot without a row
// give nothing.
void PlayerFishing(int str);
// Shows the child "FishWire" of `go` and draws its line from where it hangs to `end` (world).
void FishWireLine(eng::Object* go, const glm::vec3& end);
// Takes `cost` energy from the player record when it holds that much; otherwise nothing. Callers
// test the energy first. Nothing without a slot in play.
void PlayerDeductEp(int cost);
// The progress of tasks when the player finishes a world object (a resource used up, a prey or
// an enemy killed) whose Id is `objectId`: every record in progress (State 1) of a type-1 task
// counting that object gains one, and one that reaches the task's count is ready (State 2).
void TaskProgress(int objectId);
// What using the figure's current target opens: for a villager (tag "Npc") a family member's
// entrusting, a recruitable villager's recruiting, a friend's favour dialogue or else the task
// panel; for a bed (a "Build" of category 13) the sleep panel; for a seated guest (tag
// "ShopNpc") the order panel filled with its dish; for a pen's animal (tag "Dw") the feeding
// panel. False, and nothing opened, without a figure or a target of those kinds.
bool TalkToTarget();
// The feeding panel for a pen's animal (tag "Dw"): its kind from the animal's Raise, the animal
// itself, refreshed. False, and nothing opened, for an object without Raise.
bool OpenFeeding(eng::Object& animal);
// The player figure's current target; nullptr without a figure or a target.
eng::Object* FigureTarget();
// The figure targets nothing any more; nothing without a figure.
void ClearFigureTarget();
// Makes the player figure for the opening cutscene at (x, y, z) and stores it in the hub.
eng::Object* PlayerDz(float x, float y, float z);

// --- models of the player figure's tables, by Id, made at the scene root: nullptr for id 0, an
// id no row has, an empty model column or a model that loads nothing. PlayerWeapon's hand `end`
// is 1 (right, ZModel) or 2 (left, FModel); any other hand has no model.
eng::Object* PlayerBody(int str);
eng::Object* PlayerBack(int str);
eng::Object* PlayerCar(int str);
eng::Object* PlayerWeapon(int str, int end);
// The player figure from the slot in play at (x, y, z), walking or riding as the record saved it,
// in the gear the record names (GearClothing, GearBack, GearWeapon, GearCar); nullptr without a
// slot in play. Its combat stats are recomputed and saved. A record with no hit points left
// dies at once (Tools::Dieing).
eng::Object* PlayerGenerate(float x, float y, float z);
// Rebuilds the player figure in place after a change of its gear, walking or riding as
// UiManager::isplayerMount says (any other value only clears it to its template children);
// nothing without a figure. Nothing is saved.
void PlayerHZ();
// What the figure holds: the record's tool (1: empty hands), else its weapon; nothing riding.
void PlayerHold();
// Empties both hands of the figure's body.
void PutDownHold();
// Empties the hands, then holds the models of the Weapon or Tool row with that Id (1: nothing).
void HoldWeapon(int weaponId);
void HoldTool(int toolId);
// Makes an owned tool the one in hand: 1 when done (0 changes nothing), 0 for a tool the slot
// does not own or without a slot in play. Nothing is saved and no model changes.
int PlayerToolCut(int toolId);

// --- the companion figure (UiManager::Mnpc): rebuilds its model, the first child, from the Tool
// rows at the positions Archive::Clothing, Back, Weapon and Car name, where the old model stood,
// each new model carrying the trip's walker switched off; removes the pet when there is one to
// bring back. Without any model child the new one stands at home.
void PlaHZ();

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
