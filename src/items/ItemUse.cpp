// Tools: using an item from the pack, the pet pack or a storage box.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "items/ItemTools.h"
#include "items/PackSlot.h"
#include "items/UseEffects.h"
#include "platform/core/Checked.h"
#include "platform/core/Log.h"
#include "player/PlayerMoveAi.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/Tools.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "world/SpawnTools.h"
#include "world/TravelTools.h"

namespace Tools {

namespace {

constexpr int kNeedText = 501;
constexpr int kFreePlacesText = 502;
constexpr int kCannotUseText = 503;
constexpr int kNoneHeldText = 518;
constexpr int kConsumable = 2;
constexpr int kSummon = 3;
constexpr int kTravel = 4;
constexpr int kTravelEntry = 7004;  // every travel item goes to this destination
constexpr glm::vec3 kSummonTurn{0, 160, 0};

enum Code { kEmptied = 0, kUsed = 1, kNoRoom = -1, kNoRow = -2, kNoStack = -3, kNoSlot = -4 };
constexpr int kNotUsable = -5;

// Takes one item from the stack being used and answers what is left in it. A drop into the
// same list may move its stacks, so the stack is found again each time.
using TakeOne = std::function<int()>;

eng::Object* Figure() {
    UiManager* hub = UiManager::_Instance.get();
    return hub ? hub->player.get() : nullptr;
}

void ShowNeedRoom(const ::Prop& row) {
    HinPanel(StrHin(kNeedText) + std::to_string(row.Vacancy) + StrHin(kFreePlacesText));
}

void SetFigureHp(int hp) {
    eng::Object* figure = Figure();
    if (auto* mover = figure ? figure->GetComponent<PlayerMoveAi>() : nullptr) mover->Hp = hp;
}

void Summon(const ::Prop& row, eng::Object& figure) {
    const UiManager& hub = *UiManager::_Instance;
    GenerateTWO(0, row.CallNpcId, figure.position(), kSummonTurn.x, kSummonTurn.y, kSummonTurn.z,
                hub.WeaponRig, hub.WeaponLeft, hub.BackObj, 0);
}

const ::Prop* PropRow(int id) {
    return Rows::FindById(DataManager::_Instance->prop, id);
}

::Archive& RecordOf(::Data& slot) {
    return eng::At(slot.AcctonArchive, 0, "player record");
}

int Left(int quantity) {
    return quantity > 0 ? kUsed : kEmptied;
}

// Travel by item: the item is spent only once the trip can start, and the trip saves.
int Travel(const TakeOne& take) {
    int left = 0;
    const auto spend = [&] {
        left = take();
        PackSlot::RefreshHook();
    };
    if (MapInto(kTravelEntry, spend) == TravelEnd::None) return kNotUsable;
    return Left(left);
}

// The type-specific part of a use by slot, once the stack and its row are found. `freePlaces`
// is the slot list's free places, or none for the pack (whose records are not slots).
int UseStack(::Data& slot, const TakeOne& take, const ::Prop& row, std::optional<int> freePlaces,
             bool toPetPack) {
    if (row.Type == kConsumable) {
        if (freePlaces && *freePlaces < row.Vacancy) {
            ShowNeedRoom(row);
            return kNoRoom;
        }
        if (row.DropId != 0) {
            if (toPetPack) eng::Log::Debug(std::to_string(row.DropId));
            OpenDropGroup(row.DropId, {.toPetPack = toPetPack});
        }
        ::Archive& record = RecordOf(slot);
        UseEffects::Apply(record, row);
        SetFigureHp(record.Hp);
        const int left = take();
        PackSlot::RefreshHook();
        return Left(left);
    }
    eng::Object* figure = Figure();
    if (row.Type == kSummon && figure) {
        const int left = take();
        PackSlot::RefreshHook();
        Summon(row, *figure);
        return Left(left);
    }
    if (row.Type == kTravel) return Travel(take);
    // A summon needs the figure to stand beside: refused before anything is spent, as an item
    // that cannot be used is.
    HinPanel(StrHin(kCannotUseText));
    return kNotUsable;
}

// The account in play's slot, or the debug line of a missing one.
::Data* SlotInPlay() {
    ::Data* slot = PlayerCurretData();
    if (!slot) eng::Log::Debug("无此档案！");
    return slot;
}

// The first stack in slot `number`, or the debug line of a missing one.
template <class Stack>
Stack* StackOrLog(std::vector<Stack>& stacks, int Stack::*slotOf, int number) {
    for (Stack& stack : stacks)
        if (stack.*slotOf == number) return &stack;
    eng::Log::Debug("档案中无此道具！");
    return nullptr;
}

const ::Prop* RowOrLog(int id) {
    const ::Prop* row = PropRow(id);
    if (!row) eng::Log::Debug("道具表中无此道具！");
    return row;
}

}  // namespace

int PlayerUse(int slotNumber, int slots) {
    ::Data* slot = SlotInPlay();
    if (!slot) return kNoSlot;
    // The pack's records are numbered as the pack tidy shows them: item i is slot i + 1. An
    // empty record is no stack to use.
    ::AcctonProp* record = PackSlot::Record(*slot, slotNumber - 1);
    if (!record || record->Quantity <= 0) {
        eng::Log::Debug("档案中无此道具！");
        return kNoStack;
    }
    const ::Prop* row = RowOrLog(record->Id);
    if (!row) return kNoRow;
    (void)slots;  // the free-place test is for slot lists only
    // The pack never gains or loses records, so the record stays where it is.
    const TakeOne take = [record] { return --record->Quantity; };
    return UseStack(*slot, take, *row, std::nullopt, false);
}

int PlayerPetUse(int slotNumber, int slots) {
    ::Data* slot = SlotInPlay();
    if (!slot) return kNoSlot;
    std::vector<::PetGrid>& stacks = slot->petGrid;
    ::PetGrid* stack = StackOrLog(stacks, &::PetGrid::Number, slotNumber);
    if (!stack) return kNoStack;
    const ::Prop* row = RowOrLog(stack->Id);
    if (!row) return kNoRow;
    const int number = stack->Number;
    const auto numbered = [number](const ::PetGrid& s) { return s.Number == number; };
    const TakeOne take = [&stacks, numbered] {
        auto used = std::find_if(stacks.begin(), stacks.end(), numbered);
        if (used == stacks.end()) return 0;
        const int left = --used->Quantity;
        if (left <= 0) stacks.erase(used);
        return left;
    };
    const int freePlaces = slots - static_cast<int>(stacks.size());
    return UseStack(*slot, take, *row, freePlaces, true);
}

int PlayerUseTwo(int id, int slots) {
    const ::Prop* row = PropRow(id);
    if (!row) return kNoRoom;
    ::Data& slot = PackSlot::Hub();
    ::AcctonProp* record = PackSlot::Record(slot, id);
    const bool usable = row->Type == kConsumable || row->Type == kSummon || row->Type == kTravel;
    if (!usable || (row->Type == kSummon && !Figure())) {
        HinPanel(StrHin(kCannotUseText));
        return kNoRoom;
    }
    if (!record || record->Quantity <= 0) {
        HinPanel(StrHin(kNoneHeldText));
        return kNoRow;
    }
    if (row->Type == kTravel) return Travel([record] { return --record->Quantity; });
    if (row->Type == kSummon) {
        record->Quantity -= 1;
        PackSlot::RefreshHook();
        Summon(*row, *Figure());
        return kUsed;
    }
    // The pack's records are not slots, so no free-place test holds the drop back.
    (void)slots;
    if (row->DropId != 0) OpenDropGroup(row->DropId, {.logEmpty = false, .refresh = false});
    record->Quantity -= 1;
    ::Archive& player = RecordOf(slot);
    UseEffects::Apply(player, *row, UseEffects::LevelUp::CapsAttack);
    SetFigureHp(player.Hp);
    PackSlot::RefreshHook();
    return kUsed;
}

int PlayerUseTwo(int buildingId, int slotNumber, int slots) {
    ::Data* slot = SlotInPlay();
    if (!slot) return kNoSlot;
    auto& boxes = slot->PlayerArchitecture;
    auto box = std::find_if(boxes.begin(), boxes.end(),
                            [&](const ::Architecture& b) { return b.ID == buildingId; });
    if (box == boxes.end()) {
        eng::Log::Debug("无此档案！");
        return kNoSlot;
    }
    std::vector<::AcctonProp>& stacks = box->prop;
    ::AcctonProp* stack = StackOrLog(stacks, &::AcctonProp::Num, slotNumber);
    if (!stack) return kNoStack;
    const ::Prop* row = RowOrLog(stack->Id);
    if (!row) return kNoRow;
    if (slots - static_cast<int>(stacks.size()) <= row->Vacancy) {
        ShowNeedRoom(*row);
        return kNoRoom;
    }
    const int number = stack->Num;
    if (row->DropId != 0) OpenDropGroup(row->DropId);
    UseEffects::Apply(RecordOf(*slot), *row);
    // The drop went into the pack, so the box's list and the stack are as they were.
    stack->Quantity -= 1;
    if (stack->Quantity > 0) return kUsed;
    std::erase_if(stacks, [&](const ::AcctonProp& s) { return s.Num == number; });
    return kEmptied;
}

}  // namespace Tools
