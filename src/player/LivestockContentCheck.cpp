/*
 * Verifies that pens, their animals, the feed rows and the feeding panel fit together, and gathers
 * a Problem for each mismatch instead of stopping. Run covers texts, panel, pens, feed and
 * products in turn. For a pen, PenTemplate finds the template, kPens tells by its spawner script
 * which animal to expect, and the longer CheckPen goes on to the animal's own template, animator
 * and kind. The tables, assets and problem list are borrowed and must outlive the checker.
 */
#include "player/LivestockContentCheck.h"

#include <memory>
#include <string>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Checked.h"
#include "platform/json/Json.h"
#include "platform/scene/Resources.h"
#include "player/DWji.h"
#include "player/DWnu.h"
#include "player/NiuFen.h"
#include "player/RaisePanel/RaisePanelCtrl.h"
#include "player/RaisePanel/RaisePanelView.h"
#include "shell/Rows.h"
#include "shell/TemplateReader.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;

constexpr int kResource = 9;
// Paths from the panel's root, with a slash between parent and child; a widget renamed or moved in
// the template must be changed here too.
constexpr const char* kPanelWidgets[] = {
    "Bg/Title",      "Bg/Name",          "Bg/Time",      "Bg/Ep",
    "Bg/OutP/Image", "Bg/OutP/Text",     "Bg/InP/Image", "Bg/InP/Text",
    "Bg/RaiesBtn",   "Bg/RaiesBtn/Text", "Bg/BackBtn"};

// Ties a spawner script to the children and the animal its pen must have; a new kind of pen joins
// the checks as a row of kPens.
struct PenKind {
    const char* spawner;
    const char* animal;  // template under "Obj/Npc/"
    const char* script;
    std::vector<const char*> anchors;
};
const PenKind kPens[] = {{"RaiseNu", "Raise_nu", "DWnu", {"DW", "Np", "Nc"}},
                         {"RaiseCh", "Raise_ji", "DWji", {"DW", "FZ"}}};

struct RaiseFields {
    int NpcID = 0;
    ENG_FIELDS(NpcID)
};
struct AnimatorEntry {
    std::string controller;
    ENG_FIELDS(controller)
};

class Checker {
public:
    Checker(const DataManager& t, eng::Resources& assets, Problems& out)
        : t_(t), assets_(assets), reader_(assets), out_(out) {}

    void Run() {
        // The range test guards the index that follows it, and a text that exists but is blank is
        // reported as well.
        for (int id :
             {RaisePanelView::kTitleText, RaisePanelView::kRaiseText, RaisePanelCtrl::kShortOfFeed,
              RaisePanelCtrl::kShortOfEnergy, RaisePanelCtrl::kSeconds, RaisePanelCtrl::kEnergy,
              RaisePanelCtrl::kTime, RaisePanelCtrl::kBusy})
            if (!eng::InRange(t_.language, id) || t_.language[size_t(id)].StrShow.empty())
                Fail("Json/Language",
                     "the feeding panel's text " + std::to_string(id) + " is empty");
        CheckPanel();
        for (const ::Config& row : t_.Object) CheckPen(row);
        // Both items are required: unlike the slots of a fish row, 0 gets no exemption here and
        // must itself lie in the item table.
        for (const ::Feed& row : t_.feed)
            for (int item : {row.InP, row.OutP})
                if (!eng::InRange(t_.prop, item))
                    Fail("Json/Feed", "row " + std::to_string(row.Id) + " names item " +
                                          std::to_string(item) + ", which is no item");
        // Products must be of kind 9, the kind that CheckGathering in turn tests for a work rule
        // and a box collider.
        for (int product : {DWnu::kMilk, DWji::kEgg, NiuFen::kDung})
            if (!eng::InRange(t_.worldnpc, product) ||
                t_.worldnpc[size_t(product)].Type != kResource)
                Fail("Json/WorldNpc",
                     "world object " + std::to_string(product) + " cannot be picked up");
    }

private:
    void Fail(const std::string& file, const std::string& why) { out_.push_back({file, why}); }

    void CheckPanel() {
        const eng::TemplateNode* panel = reader_.Root("RaisePanel");
        if (!panel) return Fail("RaisePanel", "no template");
        for (const char* path : kPanelWidgets)
            if (!reader_.At(*panel, path)) Fail("RaisePanel", std::string("no widget ") + path);
    }

    // Goes from StructureId to SubjectId to the model's name, testing each index before use;
    // nullptr means that some link is broken.
    const eng::TemplateNode* PenTemplate(const ::Config& row) {
        if (!eng::InRange(t_.structure, row.StructureId)) return nullptr;
        const int model = t_.structure[size_t(row.StructureId)].SubjectId;
        if (!eng::InRange(t_.Model, model)) return nullptr;
        return reader_.Root("Obj/StaticObj/" + t_.Model[size_t(model)].Model);
    }

    void CheckPen(const ::Config& row) {
        // Rows of a type other than 4, and those whose template cannot be found, are passed over
        // without a problem. A template with both spawners is checked once for each.
        const eng::TemplateNode* pen = row.Type == 4 ? PenTemplate(row) : nullptr;
        if (!pen) return;
        for (const PenKind& kind : kPens)
            if (TemplateReader::FindScript(*pen, kind.spawner)) CheckPen(row, *pen, kind);
    }

    void CheckPen(const ::Config& row, const eng::TemplateNode& pen, const PenKind& kind) {
        const std::string what = "pen " + std::to_string(row.id);
        // Missing children do not end the check, since the animal can be examined without them.
        for (const char* anchor : kind.anchors)
            if (!reader_.At(pen, anchor)) Fail("Json/Object", what + " has no child " + anchor);
        const eng::TemplateNode* animal = reader_.Root(std::string("Obj/Npc/") + kind.animal);
        if (!animal)
            return Fail("Json/Object", what + "'s animal " + kind.animal + " has no template");
        const std::string its = what + "'s animal ";
        if (animal->tag != "Dw" || animal->layer != 22)
            Fail("Json/Object", its + "is not a target tagged Dw on layer 22");
        if (!TemplateReader::FindScript(*animal, kind.script))
            Fail("Json/Object", its + "has no " + kind.script);
        if (!TemplateReader::FindScript(*animal, "CapsuleCollider"))
            Fail("Json/Object", its + "has no capsule");
        CheckAnimator(*animal, its);
        const eng::TemplateScript* raise = TemplateReader::FindScript(*animal, "Raise");
        RaiseFields fields;
        if (!raise || !eng::json::Read(raise->fieldsJson, fields))
            return Fail("Json/Object", its + "has no Raise");
        if (!Rows::FindBy(t_.feed, &::Feed::NpcId, fields.NpcID))
            Fail("Json/Feed",
                 its + "is of kind " + std::to_string(fields.NpcID) + ", which no row feeds");
    }

    void CheckAnimator(const eng::TemplateNode& animal, const std::string& its) {
        const eng::TemplateScript* entry = TemplateReader::FindScript(animal, "Animator");
        AnimatorEntry fields;
        // A missing entry, unreadable fields and missing text all lead to a null controller, and
        // from there to the same message as a missing parameter.
        auto text = entry && eng::json::Read(entry->fieldsJson, fields)
                        ? assets_.LoadText(fields.controller)
                        : std::nullopt;
        auto controller = text ? eng::AnimatorController::Parse(*text, fields.controller) : nullptr;
        // Each flag stays true once its parameter is found, so their order does not matter; a
        // "speed" that is not a float does not count.
        bool speed = false, lay = false;
        if (controller)
            for (const auto& p : controller->parameters()) {
                speed = speed || (p.name == "speed" && p.type == eng::AnimatorParameterType::Float);
                lay = lay || (p.name == "lay" && p.type == eng::AnimatorParameterType::Bool);
            }
        if (!speed || !lay) Fail("Json/Object", its + "has no animator with \"speed\" and \"lay\"");
    }

    const DataManager& t_;
    eng::Resources& assets_;
    TemplateReader reader_;
    Problems& out_;
};

}  // namespace

std::vector<ContentCheck::Problem> CheckLivestock(const DataManager& tables,
                                                  eng::Resources& assets) {
    Problems out;
    Checker(tables, assets, out).Run();
    return out;
}
