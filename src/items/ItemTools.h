#pragma once
// The items' helpers of Tools: the counts of the pack, the pet pack and a storage box, every gain,
// cost and count test on them, the item lookups, the drop rolls and item use.
//
// The pack is the slot's list Data::AcctonProp: one record per Prop row, record i being item i,
// so a record is never added or removed. The pet pack and a box are slot lists of stacks. None of
// these operations saves, except the use of a travel item: the action that calls them saves.

#include <optional>

#include "shell/tables/Product.h"

namespace eng {
class Object;
}

namespace Tools {

// --- gains and costs on the pack of the hub's slot
// Adds up to the capacity; shows "name + n" for what was taken and the no-room toast for the rest.
void PlayerGatherTWO(int id, int amount);
// Takes up to `amount`; a count never goes below 0.
void PlayerCosProp(int id, int amount);
// Pays the six materials of the buildable object whose Item row has that ObjectId; false, and
// nothing paid, when the row is missing or any material is short.
bool PlayerDeduct(int objectId);

// --- counts and room
// Whether the pack of the account in play holds at least `amount` of item `id`.
bool PlayerPackMackNumber(int id, int amount);
// The count of item `id` through the account in play (0 without a slot) or the hub's slot.
int PropNum(int id);
int NowPropNum(int id);
// Whether `amount` fits below the capacity (an amount that would exactly fill it does not).
bool PutPackPropNum(int id, int amount);
// How much of `amount` fits; never below 0.
int InPack(int id, int amount);
// Whether the pack has at least as many records as the capacity.
bool PackFullMax();

// --- item lookups by Id
int PropName(int id);     // NameTX; 0 without a row
int PropIcon(int id);     // IconId; 0 without a row
int PropMaxPile(int id);  // MaxQTY; 20 without a row

// --- popups
// The gain popup without a gain, when `amount` fits.
void UpPron(int id, int amount);
// The item-info popup for the item (defined beside that popup).
void ShowProp(int id);
// Does nothing.
inline void InitList(eng::Object*) {}

// --- drops
// One two-stage roll of the Drop row at list position `key`: the Product won, or none.
std::optional<::Product> DropOutTWO(int key);
// How a drop group is opened: where its products go, whether a row that yields nothing is
// logged, and whether the HUD is refreshed after each gain.
struct DropOpening {
    bool toPetPack = false;
    bool logEmpty = true;
    bool refresh = true;
};
// Rolls every row of drop group `group`, in table order, and gains each product at once.
void OpenDropGroup(int group, DropOpening how = {});
// The older roll through the object, attribute and drop tables; no operation calls it.
std::optional<::Product> DropOut(int objectId);

// --- the pet pack
// Fills the item's stacks, then the lowest free slots; the rest is left behind with the toast.
void PlayerGatherPet(int id, int amount);

// --- item use. Codes: 1 used, 0 used and the stack is now empty, -1 too few free places, -2 no
// Prop row, -3 no such stack, -4 no slot in play, -5 (by slot) not usable.
// A pack use finds item i as slot i + 1; `slots` is the grid's slot count.
int PlayerUse(int slot, int slots);
int PlayerPetUse(int slot, int slots);
// Use by item id on the hub's pack; no operation calls it.
int PlayerUseTwo(int id, int slots);
// Use from the storage box `buildingId`; no operation calls it.
int PlayerUseTwo(int buildingId, int slot, int slots);

}  // namespace Tools
