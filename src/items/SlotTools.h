#pragma once
// The slot operations of Tools on the stacks of the pet pack and of a storage box (1-based slot
// numbers; a cell index is a slot number - 1), the pack's members of the same family, the
// moves between the three containers that a drop chooses, and the box helpers.
//
// The pack keeps one record per item at a fixed position, so its cell index is the item id: its
// members never add or remove a record. A move inside the pack does nothing, a delete empties the
// item's count and a split does nothing; what goes into the pack is added up to the capacity and
// the rest stays where it was. None of these saves: the action that calls them does.

#include "shell/save/Architecture.h"

namespace eng {
class Random;
}

namespace Tools {

// --- the pack (cell index = item id)
void CancelPlayer(int str);  // empties the count of the item in slot `str`
void InProp(int NumA, int NumB);
void HanWeiPackProp(int NumA, int NumB);
void MergeProp(int NumA, int NumB);
void ResolutionPlayer(int str, int Place);

// --- the pet pack
void CancelPetPlayer(int str);
void InPetProp(int NumA, int NumB);
void HanWeiPetProp(int NumA, int NumB);
void MergePetProp(int NumA, int NumB);
void ResolutionPet(int str, int Place);

// --- the open storage box: the building record of id `BuildID` at the position of the player
// figure's target's parent. Nothing happens when there is none.
::Architecture* OpenBox(int BuildID);
void InBoxProp(int NumA, int NumB, int BuildID);
void HanWeiBoxProp(int NumA, int NumB, int BuildID);
void MergeBoxProp(int NumA, int NumB, int BuildID);

// --- boxes by building id alone (the first building of that id that has the stack)
void ResolutionPlayerTwo(int id, int str, int Place);
void CancelPlayerTwo(int id, int str);
// Pack item `str` into the first box of id BoxPanelCtrl::str at slot `number`, and box slot
// `str` + 1 back into the pack (up to the capacity).
void PlayerGridPakc(int str, int number);
void PlayerGridPakcTwo(int str, int number);

// --- moves between containers. `free` is the lowest free cell index of the receiving grid, -1
// when it has none. Each returns whether a record changed.
// Pack item `id` into the pet pack / the box: one stack of at most the item's cap.
bool PackToPet(int id, int free);
bool PackToBox(::Architecture& box, int id, int free);
// The pet stack / box stack of slot `number` into the pack, up to the capacity.
bool PetToPack(int number);
bool BoxToPack(::Architecture& box, int number);
// The pet stack of slot `number` into the box / the box stack into the pet pack: only to a
// free cell.
bool PetToBox(::Architecture& box, int number, int free);
bool BoxToPet(::Architecture& box, int number, int free);

// Merges and renumbers a box's stacks as the pack's tidy does; an empty stack takes in nothing.
void TidyBox(::Architecture& box);

// Whether the box panel's / the pack panel's grid has a cell that holds nothing.
bool Grid();
bool Pack();
// The loss on death: each record of the pack loses its whole count with a chance of 4 in 10,
// drawn from `random`; PlayerDie seeds the shared generator from the clock once, then rolls.
void LoseOnDeath(eng::Random& random);
void PlayerDie();

}  // namespace Tools
