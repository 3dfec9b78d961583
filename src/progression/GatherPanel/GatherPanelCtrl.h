#pragma once
// The logic of the wardrobe: listing one kind of gear and what each kind's pick writes. Only
// pieces the slot owns and may use can be picked; the others show locked.

#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class GatherPanelManager;
class GatherPanelView;
struct Archive;
struct Data;
namespace eng {
class Object;
}

class GatherPanelCtrl : public eng::Script {
    ENG_SCRIPT(GatherPanelCtrl, eng::Script)
public:
    // The kinds, as the profile's gear buttons pass them; any other value lists the tools.
    enum Kind { kNone = 0, kSuits = 1, kCars = 2, kPets = 3, kBacks = 4, kWeapons = 5 };
    static constexpr int kLockedText = 600;  // Language ids
    static constexpr int kCarTitle = 1255, kPetTitle = 1256;
    static constexpr int kLockedIcon = 10;  // Icon id

    // What the slot holds of a piece: nothing (not listed), locked, or free to use.
    enum class Ownership { None, Locked, Usable };

    eng::Ref<GatherPanelManager> GatherPanelmanager;

    void Init();
    // Removes every row, then lists the kind `str`.
    void Refresh(int str);
    // Destroys every row.
    void Cancel();
    // Each lists its table in table order; the rows keep `number` as their kind.
    void RefreshSuit(int number);
    void RefreshCar(int number);
    void RefreshPet(int number);
    void RefreshBack(int number);
    void RefreshWepon(int number);
    void RefreshTool(int number);
    void Back();

    ENG_METHODS(Refresh, Cancel, Back)

    // How the slot holds piece `id` of kind `kind` (tools: owned from level 1).
    static Ownership Owns(const ::Data& slot, int kind, int id);
    // The player record's field that marks and takes the pick of kind `kind`.
    static int& WornField(::Archive& record, int kind);

private:
    GatherPanelView* View() const;
    // One row of the table row `id`; a usable piece shows `name` and, on its "Icon" beside the
    // name, the icon `iconId`; a `plain` one (outfits, backs, weapons, tools) is not marked free.
    void AddRow(int number, int kind, int id, int name, int iconId, bool plain);
    template <class Row>
    void List(int number, int kind, const std::vector<Row>& rows, bool plain);
};
