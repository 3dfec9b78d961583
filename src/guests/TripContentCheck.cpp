/*
 * Checks the tables, the look models and the main scene for what the companion and its trips rely
 * on, and gathers the problems instead of stopping at the first. Run calls the checks in turn, and
 * each reports through Fail into one list owned by the caller. Table positions are tested with
 * InRange before they are read, so a short table becomes a reported problem rather than a read
 * past its end.
 */
#include "guests/TripContentCheck.h"

#include <string>
#include <string_view>

#include "guests/PedlarPanel/PedlarPanelCtrl.h"
#include "guests/TuanGo.h"
#include "platform/core/Checked.h"
#include "progression/SciencePanel/SciencePanelItem.h"
#include "shell/TemplateReader.h"
#include "shell/UiManager.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;

constexpr int kWeapon = 1, kClothing = 2, kBack = 3, kVehicle = 4;
constexpr const char* kScene = "Main";

bool HasScript(const eng::TemplateNode& node, std::string_view type) {
    return TemplateReader::FindScript(node, type) != nullptr;
}

class TripChecker {
public:
    TripChecker(const DataManager& t, eng::Resources& assets, Problems& out)
        : t_(t), reader_(assets), out_(out) {}

    void Run() {
        CheckTrips();
        CheckLoop();
        CheckTexts();
        for (size_t i = 0; i < t_.tool.size(); ++i) CheckLook(i);
        CheckScene();
    }

private:
    void Fail(const std::string& file, const std::string& reason) {
        out_.push_back({file, reason});
    }

    void CheckTrips() {
        if (t_.pedlar.size() < size_t(PedlarPanelCtrl::kTrips))
            Fail("Json/Pedlar", "offers fewer than six trips");
        // Rows past kTrips are not looked at, and a table that is too short still has its existing
        // rows checked.
        for (size_t k = 0; k < t_.pedlar.size() && k < size_t(PedlarPanelCtrl::kTrips); ++k) {
            const ::Pedlar& trip = t_.pedlar[k];
            const std::string where = "trip " + std::to_string(k);
            // AGold is the position of the trip's last way point, so it must lie in 0 to
            // kLoopPoints - 1. A position on the loop but missing from innway is left to
            // CheckLoop, which reports it once.
            if (trip.AGold < 0 || trip.AGold >= TuanGo::kLoopPoints)
                Fail("Json/Pedlar",
                     where + " never comes home: its last way point is off the loop");
            else if (eng::InRange(t_.innway, trip.AGold) && t_.innway[size_t(trip.AGold)].Type != 0)
                Fail("Json/InnWay",
                     where + " ends on a hidden way point: it would come home unseen");
            // A walk over way points 0 to AGold passes AGold + 1 of them, so an AGold of 4 allows
            // a need of at most 5.
            if (trip.APropNum < 0 || trip.APropNum > trip.AGold + 1)
                Fail("Json/Pedlar", where + " needs more progress than its walk gives");
            // The columns are used differently from their names: APropId is the price, Type a
            // position in the language table and NpcId a position in the icon table.
            if (trip.APropId < 0) Fail("Json/Pedlar", where + " has a negative price");
            if (!eng::InRange(t_.language, trip.Type)) Fail("Json/Pedlar", where + " has no name");
            if (!eng::InRange(t_.icon, trip.NpcId)) Fail("Json/Pedlar", where + " has no picture");
            // Trip k owns a block of the drop table that starts at k * kLootRowsPerTrip, and the
            // first kLootRows rows of it are checked. Ratio serves there as a position in the prop
            // table.
            const int first = int(k) * PedlarPanelCtrl::kLootRowsPerTrip;
            for (int r = first; r < first + TuanGo::kLootRows; ++r) {
                if (!eng::InRange(t_.drop, r))
                    Fail("Json/Drop", "has no loot row " + std::to_string(r) + " for " + where);
                else if (!eng::InRange(t_.prop, t_.drop[size_t(r)].Ratio))
                    Fail("Json/Drop", "loot row " + std::to_string(r) + " finds no item");
            }
        }
    }

    void CheckLoop() {
        for (int p = 0; p < TuanGo::kLoopPoints; ++p) {
            if (!eng::InRange(t_.innway, p)) {
                Fail("Json/InnWay", "has no way point " + std::to_string(p) + " of the loop");
                continue;
            }
            // A way point's Id is the position of its spoken line in the language table. The range
            // test comes first because the line is read only if it exists.
            const int line = t_.innway[size_t(p)].Id;
            if (!eng::InRange(t_.language, line) || t_.language[size_t(line)].StrShow.empty())
                Fail("Json/InnWay", "way point " + std::to_string(p) + " says no line");
        }
    }

    void CheckTexts() {
        using C = PedlarPanelCtrl;
        for (int text :
             {C::kNoEnergyText, C::kEnergyWord, C::kChooseText, C::kBasketText, C::kStartText,
              C::kNotBackText, TuanGo::kHomeText, SciencePanelItem::kPickedText})
            if (!eng::InRange(t_.language, text) || t_.language[size_t(text)].StrShow.empty())
                Fail("Json/Language", "has no trip or collection text " + std::to_string(text));
    }

    void CheckLook(size_t i) {
        const ::Tool& tool = t_.tool[i];
        if (tool.Type < kWeapon || tool.Type > kVehicle) return;  // pets: checked with the pets
        const std::string where = "look " + std::to_string(i);
        // An empty name is not passed to the reader; it ends up as the same null as a model that
        // cannot be found, and the checks below need a model.
        const eng::TemplateNode* model = tool.ZModel.empty() ? nullptr : reader_.Root(tool.ZModel);
        if (!model) return Fail("Json/Tool", where + " has no model");
        if (tool.Type == kClothing)
            for (const std::string* bone : {&bones_.WeaponRig, &bones_.BackObj})
                if (!reader_.At(*model, *bone))
                    Fail("Json/Tool", where + "'s outfit has no bone " + *bone);
        // A vehicle's FModel is the path of its seat inside the model, so an empty path fails just
        // like one that leads nowhere.
        if (tool.Type == kVehicle && (tool.FModel.empty() || !reader_.At(*model, tool.FModel)))
            Fail("Json/Tool", where + "'s vehicle has no seat " + tool.FModel);
    }

    void CheckScene() {
        const std::string file = std::string("Scenes/") + kScene;
        const eng::TemplateNode* companion = nullptr;
        bool signpost = false;
        for (const eng::TemplateNode& root : reader_.SceneRoots(kScene)) {
            // Only the scripts on the scene's root nodes are examined here. If several roots carry
            // MrNpc, the last one is checked.
            if (HasScript(root, "MrNpc")) companion = &root;
            signpost = signpost || HasScript(root, "TipXin");
        }
        // The companion checks below read this node, so the function has to end here when there is
        // none.
        if (!companion) return Fail(file, "has no companion (MrNpc)");
        if (!HasScript(*companion, "TipMnpc") || !HasScript(*companion, "BoxCollider"))
            Fail(file, "'s companion cannot be tapped");
        if (companion->children.empty()) Fail(file, "'s companion has no model to stand in for");
        if (!signpost) Fail(file, "has no trip signpost (TipXin)");
    }

    const DataManager& t_;
    TemplateReader reader_;
    Problems& out_;
    // Built only for the WeaponRig and BackObj paths it holds by default, so the check needs no
    // running UiManager instance.
    const UiManager bones_;  // the bone paths every outfit carries
};

}  // namespace

std::vector<ContentCheck::Problem> CheckCompanionAndTrips(const DataManager& tables,
                                                          eng::Resources& assets) {
    Problems problems;
    TripChecker(tables, assets, problems).Run();
    return problems;
}
