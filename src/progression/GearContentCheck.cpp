/*
 * Checks the gear tables and assets for references that would fail in play. CheckGearContent runs
 * the checks one after another over the same tables, and each appends what it finds to one shared
 * list instead of stopping, so a single run reports the problems of all of them. The step checks
 * read the improve table through IntensifyPanelCtrl's own Columns and Column, and so see the
 * materials the panel would ask for.
 */
#include "progression/GearContentCheck.h"

#include <string>

#include "platform/core/Checked.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Template.h"
#include "progression/GatherPanel/GatherPanelCtrl.h"
#include "progression/IntensifyPanel/IntensifyPanelCtrl.h"
#include "progression/IntensifyPanel/IntensifyPanelView.h"
#include "shell/BonePaths.h"
#include "shell/TemplateReader.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;
using Panel = IntensifyPanelCtrl;

// The tool and car tables number their types separately, so a mount is type 4 in one and type 1 in
// the other.
constexpr int kMountTools = 4;  // Tool::Type of the vehicles
constexpr int kMountType = 1;   // Car::Type of a mount; the guests' cars are type 0

// Only the presence of each template's .json is checked here, not what it contains.
void CheckTemplates(eng::Resources& assets, Problems& out) {
    for (const char* name : {"GatherPanel", "GatherItem", "IntensifyPanel", "IntensifyItem",
                             "ShowItem", "Grid", "XingItem", "RepairPanel", "RepairItem"})
        if (!assets.Resolve("Templates", name, {".json"}))
            out.push_back({"Templates", std::string("no template ") + name});
}

void CheckTexts(const DataManager& t, Problems& out) {
    for (int id :
         {GatherPanelCtrl::kLockedText, GatherPanelCtrl::kCarTitle, GatherPanelCtrl::kPetTitle,
          Panel::kSuccessText, Panel::kFailureText, Panel::kGoldWord, Panel::kMissingText,
          Panel::kNoEnergyText, Panel::kNoGoldText, Panel::kEnergyWord, Panel::kGuideDoneText,
          Panel::kRateWord, Panel::kTopText, IntensifyPanelView::kStrongText})
        if (!eng::InRange(t.language, id) || t.language[size_t(id)].StrShow.empty())
            out.push_back({"Json/Language", "text " + std::to_string(id) + " is empty"});
    // Walks one unbroken range from the lock icon to the last of the seven star icons, so icons
    // lying between the two groups must have a picture as well. The + 7 has to match the number of
    // star tiers.
    for (int id = GatherPanelCtrl::kLockedIcon; id < Panel::kFirstStarIcon + 7; ++id)
        if (!eng::InRange(t.icon, id) || t.icon[size_t(id)].Picture.empty())
            out.push_back({"Json/Icon", "icon " + std::to_string(id) + " has no picture"});
}

// Looks at direct children only; a deeper node of the same name does not count.
bool HasChild(const eng::TemplateNode& node, const std::string& name) {
    for (const eng::TemplateNode& child : node.children)
        if (child.name == name) return true;
    return false;
}

void CheckMounts(const DataManager& t, eng::Resources& assets, Problems& out) {
    for (const ::Car& car : t.car) {
        // Cars of other types are skipped, as they need neither a matching tool nor a seat.
        if (car.Type != kMountType) continue;
        const std::string row = "mount " + std::to_string(car.Id);
        // A mount's Id doubles as its position in the tool table: mount 12 needs t.tool[12] to
        // exist and be of type 4. The range test has to come first, since it guards the index.
        if (!eng::InRange(t.tool, car.Id) || t.tool[size_t(car.Id)].Type != kMountTools)
            out.push_back({"Json/Car", row + " is no vehicle tool"});
        if (!eng::InRange(t.language, car.NameTX) || !eng::InRange(t.icon, car.IconId))
            out.push_back({"Json/Car", row + " has no name or no icon"});
        auto model = assets.LoadTemplate(car.Model);
        // The seat is sought under the model's first root only. The tests run from left to right,
        // so a model that is missing or has no root is reported without being read.
        if (!model || model->roots().empty() || !HasChild(model->roots().front(), car.Hang))
            out.push_back({"Json/Car", row + " has no model " + car.Model + " with " + car.Hang});
    }
}

// Every outfit's body carries the bones that held weapons and back items hang on.
void CheckOutfitBones(const DataManager& t, eng::Resources& assets, Problems& out) {
    TemplateReader reader(assets);
    for (const ::Suit& suit : t.suit) {
        const eng::TemplateNode* body = reader.Root(suit.Model);
        if (!body) continue;  // a missing model is reported with the outfits' other checks
        // Each missing bone is reported by itself, so one outfit can add up to three problems.
        for (const char* bone :
             {BonePaths::kWeaponRig, BonePaths::kWeaponLeft, BonePaths::kBackObj})
            if (!reader.At(*body, bone))
                out.push_back({"Json/Suit", "outfit " + std::to_string(suit.Id) + "'s model " +
                                                suit.Model + " has no bone " + bone});
    }
}

// Finds the same row as IntensifyPanelCtrl::Row, but in the tables passed in, so the check does
// not depend on the loaded DataManager.
const ::Improve* StepRow(const DataManager& t, int kind, int piece, int lv) {
    for (const ::Improve& row : t.improve)
        if (row.Type == kind && row.EqId == piece && row.Lv == lv) return &row;
    return nullptr;
}

// Levels 1 .. top of a piece, the top the first without a chance; materials inside the pack.
void CheckSteps(const DataManager& t, const char* file, int kind, int piece, Problems& out) {
    const std::string name = std::string(file) + " piece " + std::to_string(piece);
    // The walk ends at the first missing level or the first row with a Rate below 1. With rates
    // 80, 50 and 0 on levels 1 to 3 it reads three rows and reports no gap; without the row for
    // level 3 it reports that level and stops.
    for (int lv = 1;; ++lv) {
        const ::Improve* row = StepRow(t, kind, piece, lv);
        if (!row) {
            out.push_back({"Json/Improve", name + " has no row for level " + std::to_string(lv)});
            return;
        }
        // Columns gives 0 for an InNum outside 1 to 4, so such a row has no materials checked. The
        // top row's materials are checked too, because the Rate test comes after this loop.
        for (int k = 0; k < Panel::Columns(*row); ++k) {
            const auto [item, count] = Panel::Column(*row, k);
            // A count below 1 is reported with the same message as an unknown item.
            if (!eng::InRange(t.prop, item) || count < 1)
                out.push_back({"Json/Improve", name + " level " + std::to_string(lv) +
                                                   " asks for item " + std::to_string(item)});
        }
        if (row->Rate < 1) return;
    }
}

// Runs the level walk for every row of one gear table, with the row's Id as the piece; kind must
// be the one the improve rows of that table carry.
template <class Row>
void CheckSteps(const DataManager& t, const char* file, const std::vector<Row>& rows, int kind,
                Problems& out) {
    for (const Row& row : rows) CheckSteps(t, file, kind, row.Id, out);
}

// One step of the counting type is enough, wherever it stands in the guide.
void CheckGuide(const DataManager& t, Problems& out) {
    for (const ::Guide& step : t.guide)
        if (step.Type == Panel::kGuideType) return;
    out.push_back({"Json/Guide", "no step counts enhancements"});
}

}  // namespace

std::vector<ContentCheck::Problem> CheckGearContent(const DataManager& tables,
                                                    eng::Resources& assets) {
    Problems problems;
    CheckTemplates(assets, problems);
    CheckTexts(tables, problems);
    CheckMounts(tables, assets, problems);
    CheckOutfitBones(tables, assets, problems);
    CheckSteps(tables, "Json/Weapon", tables.weapon, Panel::kWeapon, problems);
    CheckSteps(tables, "Json/Suit", tables.suit, Panel::kSuit, problems);
    CheckSteps(tables, "Json/Back", tables.back, Panel::kBack, problems);
    CheckGuide(tables, problems);
    return problems;
}
