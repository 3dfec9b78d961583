/*
 * Checks that the progression tables agree with each other and that the templates they need can be
 * found. CheckProgression runs the checks in turn over the same tables, and each appends its
 * findings to one shared list, so a bad row does not stop the rest and one run reports everything
 * found. An entry pairs the table or folder with a message naming the row, and an empty list means
 * that no check objected. Nothing in the tables is changed.
 */
#include "progression/ProgressionContentCheck.h"

#include <string>

#include "platform/core/Checked.h"
#include "platform/scene/Resources.h"
#include "progression/EquipPanel/EquipPanelCtrl.h"
#include "progression/ProgressionTools.h"
#include "progression/StarTiers.h"
#include "shell/Rows.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;

// The MapProp type whose rows are passed to CheckForgeStep; rows of other types are skipped.
constexpr int kToolStep = 6;
constexpr int kAbilityKinds = 3;  // attack, defence, hit points
// The number of consecutive Icon rows, counted from the first star icon, that must have a picture.
constexpr int kStarTiers = 7;
// The Tool rows' blocks (Tool::Type) of the weapons, outfits, back ornaments and pets.
constexpr int kWeaponTools = 1, kSuitTools = 2, kBackTools = 3, kPetTools = 5;

void CheckTools(const DataManager& t, Problems& out) {
    for (size_t i = 0; i < t.tool.size(); ++i) {
        // Rows are named by their position in the table, which is also how other tables refer to a
        // tool.
        const ::Tool& tool = t.tool[i];
        const std::string row = "tool " + std::to_string(i);
        if (!eng::InRange(t.language, tool.NameTX))
            out.push_back({"Json/Tool", row + " names text " + std::to_string(tool.NameTX)});
        if (!eng::InRange(t.icon, tool.IconId))
            out.push_back({"Json/Tool", row + " shows icon " + std::to_string(tool.IconId)});
    }
}

// The companion's look reads Archive::Weapon, Clothing, Back and Pet as Tool positions and the
// wardrobe writes row ids there: each piece's Id is the position of its own tool, of its block.
template <class Row>
void CheckGear(const DataManager& t, const char* file, const std::vector<Row>& rows, int toolType,
               Problems& out) {
    for (const Row& piece : rows) {
        const std::string row = std::string("piece ") + std::to_string(piece.Id);
        // The range test comes first so that the type is read only from a row that exists. A piece
        // whose Id falls in another kind's block is reported just like one outside the table.
        if (!eng::InRange(t.tool, piece.Id) || t.tool[size_t(piece.Id)].Type != toolType)
            out.push_back({file, row + " is no tool of its kind"});
        // Tested separately from the tool, so one piece can add two entries; a missing name and a
        // missing icon share a single message.
        if (!eng::InRange(t.language, piece.NameTX) || !eng::InRange(t.icon, piece.IconId))
            out.push_back({file, row + " has no name or no icon"});
    }
}

// Pairs each gear table with its own tool block, then checks the outfits' models, which the shared
// template does not look at.
void CheckGear(const DataManager& t, const eng::Resources& assets, Problems& out) {
    CheckGear(t, "Json/Weapon", t.weapon, kWeaponTools, out);
    CheckGear(t, "Json/Suit", t.suit, kSuitTools, out);
    CheckGear(t, "Json/Back", t.back, kBackTools, out);
    CheckGear(t, "Json/Pet", t.pet, kPetTools, out);
    for (const ::Suit& suit : t.suit)
        if (!suit.Model.empty() && !assets.Resolve("Templates", suit.Model, {".json"}))
            out.push_back({"Json/Suit", "piece " + std::to_string(suit.Id) + " wears no template " +
                                            suit.Model});
}

// The tools step from the first row of each level; below 1 % the step is always refused.
void CheckImprove(const DataManager& t, Problems& out) {
    for (int level = 1; level <= Tools::kTopStarLevel; ++level) {
        // Only the first row of a level counts: if it had a chance of 0 and a later row of the
        // same level had 50, the level would still be reported.
        const ::Improve* row = Rows::FindBy(t.improve, &::Improve::Lv, level);
        if (!row || row->Rate < 1)
            out.push_back({"Json/Improve", "level " + std::to_string(level) +
                                               " has no first row with a chance of 1 % or more"});
    }
}

void CheckTexts(const DataManager& t, Problems& out) {
    for (int kind = 1; kind <= kAbilityKinds; ++kind) {
        // Ability kinds are looked up by row id, while the name found there is a position in the
        // Language table.
        const ::AbiType* row = Rows::FindById(t.abitype, kind);
        if (!row || !eng::InRange(t.language, row->NameTX))
            out.push_back({"Json/AbiType", "ability " + std::to_string(kind) + " has no name"});
    }
    for (int position :
         {Tools::kLevelUpText, EquipPanelCtrl::kTooFewCoinsText,
          EquipPanelCtrl::kTooLittleMaterialText, EquipPanelCtrl::kNoChanceText,
          EquipPanelCtrl::kChanceText, EquipPanelCtrl::kAtTopText, EquipPanelCtrl::kReachedTopText})
        if (!eng::InRange(t.language, position) || t.language[size_t(position)].StrShow.empty())
            out.push_back({"Json/Language", "text " + std::to_string(position) + " is empty"});
    for (int k = 0; k < kStarTiers; ++k) {
        // Tiers 0 to 6 use neighbouring icons, so a gap anywhere in that run is reported under the
        // tier it belongs to.
        const int position = Tools::kFirstStarIcon + k;
        if (!eng::InRange(t.icon, position) || t.icon[size_t(position)].Picture.empty())
            out.push_back({"Json/Icon", "star tier " + std::to_string(k) + " has no picture"});
    }
}

// Checks one forge step against the tools it opens, the item it asks for and the slot that it
// refers to.
void CheckForgeStep(const DataManager& t, const ::MapProp& s, Problems& out) {
    const std::string step = "step " + std::to_string(s.Id);
    const int block = EquipPanelCtrl::kToolsPerBlock;
    // A step opens a run of neighbouring tools, so testing the first and the last covers those
    // between. With a block of 4, for example, RoomID 8 would need positions 8 and 11 to exist.
    if (!eng::InRange(t.tool, s.RoomID) || !eng::InRange(t.tool, s.RoomID + block - 1))
        out.push_back({"Json/MapProp", step + " opens tools from " + std::to_string(s.RoomID)});
    if (!eng::InRange(t.prop, s.RoomPn))
        out.push_back({"Json/MapProp", step + " asks for item " + std::to_string(s.RoomPn)});
    // Leaving here also keeps the index below within the table.
    if (!eng::InRange(t.mapreb, s.RebId)) return;  // the build-step check names the slot
    const ::MapReB& slot = t.mapreb[size_t(s.RebId)];
    // The slot holds its own copy of the first tool and the item. Both must equal the step's, or
    // the forge would offer something else after a restart; the message prints both pairs for
    // comparison.
    if (slot.ConID != s.RoomID || slot.bookId != s.RoomPn)
        out.push_back({"Json/MapProp", step + " opens tools " + std::to_string(s.RoomID) +
                                           " with item " + std::to_string(s.RoomPn) +
                                           ", its slot after a restart " +
                                           std::to_string(slot.ConID) + " with item " +
                                           std::to_string(slot.bookId)});
}

void CheckTemplates(const eng::Resources& assets, Problems& out) {
    // These templates are requested by name rather than through a table row, so they are listed
    // here; the check resolves each file without loading it.
    for (const char* name : {"EquipPanel", "EquipItem", "XingItem", "NewsPanel"})
        if (!assets.Resolve("Templates", name, {".json"}))
            out.push_back({"Templates", std::string("no template ") + name});
}

}  // namespace

std::vector<ContentCheck::Problem> CheckProgression(const DataManager& tables,
                                                    const eng::Resources& assets) {
    Problems problems;
    CheckTools(tables, problems);
    CheckImprove(tables, problems);
    CheckGear(tables, assets, problems);
    CheckTexts(tables, problems);
    // Forge steps are checked one at a time, so a message can name the step by its Id.
    for (const ::MapProp& step : tables.mapprop)
        if (step.Type == kToolStep) CheckForgeStep(tables, step, problems);
    CheckTemplates(assets, problems);
    return problems;
}
