#pragma once
// The logic of the recipe panel: drawing recipe `str` with its `Num` ingredients, the flags of
// the ingredients held, and a make: energy, capacity and ingredients tested, the ingredients and
// the energy paid, the product gained through the talent yield bonus. A make is not saved: the
// next save of any kind writes it.

#include <array>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class FarmPanelManager;
class FarmPanelView;
struct MakeGroup;

class FarmPanelCtrl : public eng::Script {
    ENG_SCRIPT(FarmPanelCtrl, eng::Script)
public:
    static constexpr int kMostIngredients = 4;
    static constexpr float kSlotY = 19;  // local height of the ingredient slots
    // Language positions of the refusals.
    static constexpr int kTooLittleEnergyText = 3;
    static constexpr int kProductFullText = 47;
    // Text 8 is also a guest's line, so the missing-ingredient toast has its own row.
    static constexpr int kIngredientShortText = 1164;

    eng::Ref<FarmPanelManager> FarmPanelmanager;
    int str = 0;                                          // the recipe's list position
    int Num = 0;                                          // its ingredient count
    bool AT = false, BT = false, CT = false, DT = false;  // ingredient A..D held as needed

    void Init();
    void Refresh();
    // Recomputes the flags and the colours of the amounts.
    void PropNum();
    void Make();
    // The second half of a make: the energy, the product and the redraw.
    void AddProp();
    void Back();

    // Opens the panel through the hub on the recipe at list position `position`.
    static void OpenOn(int position);
    // The item and amount of ingredient k (0 = A .. 3 = D) of a recipe.
    static std::array<int, 2> Ingredient(const ::MakeGroup& recipe, int k);

    ENG_METHODS(Refresh, PropNum, Make, Back)

private:
    FarmPanelView& View() const;
    const ::MakeGroup& Recipe() const;
    bool& Flag(int k);
    // Whether the first Num flags are all set; false for a count outside 1..4.
    bool HasIngredients();
    void DrawSlots(const ::MakeGroup& recipe);
    void DrawEnergy(const ::MakeGroup& recipe);
    void DrawProductCount(const ::MakeGroup& recipe);
};
