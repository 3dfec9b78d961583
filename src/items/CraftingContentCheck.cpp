/*
 * Checks the recipe table against the items it names, and the texts and templates that crafting
 * needs. CheckCrafting compares the table's size with the tabs' capacity, then runs CheckRecipe on
 * each recipe present, and all findings go into one list. Item ids are treated as list positions
 * in the item table, which is also how the recipe panel reads them.
 */
#include "items/CraftingContentCheck.h"

#include <string>

#include "items/FarmPanel/FarmPanelCtrl.h"
#include "items/MakePanel/MakePanelCtrl.h"
#include "platform/core/Checked.h"
#include "platform/scene/Resources.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;

void CheckRecipe(const DataManager& t, int position, Problems& out) {
    const ::MakeGroup& recipe = t.makegroup[size_t(position)];
    const std::string name = "recipe " + std::to_string(position);
    // Recipes are laid out tab after tab and tabs count from 1: with twenty to a tab, position 45
    // gives 45 / 20 = 2 and so tab 3.
    const int tab = 1 + position / MakePanelCtrl::kRecipesPerTab;
    // The range test comes first, so TabOf is asked only about an item that exists.
    if (!eng::InRange(t.prop, recipe.OutP) || MakePanelCtrl::TabOf(recipe.OutP) != tab ||
        recipe.OutP < MakePanelCtrl::kFirstMadeItem)
        out.push_back({"Json/MakeGroup", name + " of tab " + std::to_string(tab) + " makes item " +
                                             std::to_string(recipe.OutP)});
    // Stops here on a bad count, because Ingredient answers every k from 3 upwards with the fourth
    // ingredient and a larger count would report that one repeatedly.
    if (recipe.InNum < 1 || recipe.InNum > FarmPanelCtrl::kMostIngredients) {
        out.push_back(
            {"Json/MakeGroup", name + " has " + std::to_string(recipe.InNum) + " ingredients"});
        return;
    }
    for (int k = 0; k < recipe.InNum; ++k) {
        const auto [id, amount] = FarmPanelCtrl::Ingredient(recipe, k);
        if (!eng::InRange(t.prop, id) || amount < 1)
            out.push_back({"Json/MakeGroup", name + " needs " + std::to_string(amount) +
                                                 " of item " + std::to_string(id)});
    }
    if (recipe.CostEp < 0)
        out.push_back({"Json/MakeGroup", name + " costs " + std::to_string(recipe.CostEp)});
}

}  // namespace

std::vector<ContentCheck::Problem> CheckCrafting(const DataManager& tables,
                                                 const eng::Resources& assets) {
    Problems problems;
    const int recipes = MakePanelCtrl::kTabs * MakePanelCtrl::kRecipesPerTab;
    if (tables.makegroup.size() != size_t(recipes))
        problems.push_back({"Json/MakeGroup", "has " + std::to_string(tables.makegroup.size()) +
                                                  " rows; the four tabs take " +
                                                  std::to_string(recipes)});
    // Bounded by the table as well as by the expected count, so a short table is reported above
    // and its existing rows are still checked.
    for (int p = 0; p < recipes && eng::InRange(tables.makegroup, p); ++p)
        CheckRecipe(tables, p, problems);
    for (int position : {FarmPanelCtrl::kTooLittleEnergyText, FarmPanelCtrl::kProductFullText,
                         FarmPanelCtrl::kIngredientShortText})
        if (!eng::InRange(tables.language, position) ||
            tables.language[size_t(position)].StrShow.empty())
            problems.push_back({"Json/Language", "text " + std::to_string(position) + " is empty"});
    for (const char* name : {"MakePanel", "MakeItem", "FarmPanel"})
        if (!assets.Resolve("Templates", name, {".json"}))
            problems.push_back({"Templates", std::string("no template ") + name});
    return problems;
}
