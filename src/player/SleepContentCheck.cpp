/*
 * Gathers problems from the loaded tables and templates in one pass: the texts first, then the
 * panel's widgets, then the bed rows. A missing template ends only the check that needed it and
 * the rest run on, so one call reports as much as it can. The checker holds references to the
 * tables, the assets and the caller's list and must not outlive them; CheckSleep keeps it to a
 * single statement.
 */
#include "player/SleepContentCheck.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Checked.h"
#include "platform/json/Json.h"
#include "platform/scene/Resources.h"
#include "player/SleepPanel/SleepPanelCtrl.h"
#include "player/SleepPanel/SleepPanelView.h"
#include "player/SleepTree.h"
#include "shell/TemplateReader.h"
#include "world/SpawnerKinds.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;
using V = SleepPanelView;
using C = SleepPanelCtrl;

constexpr int kBuilding = 11, kBed = 13;
constexpr int kGuideDone = 619;
constexpr const char* kPanel = "SleepPanel";

// Apart from kGuideDone, the ids come from the panel's own constants, so a renumbering there is
// followed here. A text newly shown by the panel has to be added by hand.
constexpr std::array kTexts{C::kFullText,   C::kAsleepText,
                            C::kAwakeText,  kGuideDone,
                            V::kDreamsText, V::kCmText,
                            V::kCmTips,     V::kQmText,
                            V::kQmTips,     V::kFtText,
                            V::kFtTips,     V::kLcText,
                            V::kLcTips,     C::kNothingToDreamText};

struct Widget {
    const char* path;
    const char* type;
};
// The paths start below the panel's root. Those that SleepPanelView::FindUI looks up are repeated
// here, so a renamed or moved widget has to change in both places.
constexpr std::array kWidgets{Widget{"SleepBtn", "Button"},
                              Widget{"SleepBtn/Text", "Text"},
                              Widget{"Bg", "Image"},
                              Widget{"Bg/NowEp", "Text"},
                              Widget{"Bg/Face", "Image"},
                              Widget{"Bg/BackBtn", "Button"},
                              Widget{"Ep", "Slider"},
                              Widget{"Tips", "Text"},
                              Widget{"Tips/Text", "Text"},
                              Widget{"Tips/CmBtn", "Button"},
                              Widget{"Tips/CmBtn/Text", "Text"},
                              Widget{"Tips/CmBtn/Tips", "Text"},
                              Widget{"Tips/QmBtn", "Button"},
                              Widget{"Tips/QmBtn/Text", "Text"},
                              Widget{"Tips/QmBtn/Tips", "Text"},
                              Widget{"Tips/FtBtn", "Button"},
                              Widget{"Tips/FtBtn/Text", "Text"},
                              Widget{"Tips/FtBtn/Tips", "Text"},
                              Widget{"Tips/LcBtn", "Button"},
                              Widget{"Tips/LcBtn/Text", "Text"},
                              Widget{"Tips/LcBtn/Tips", "Text"}};

// Receives the one field needed from an Animator entry's JSON: the path its controller is loaded
// from.
struct AnimatorEntry {
    std::string controller;
    ENG_FIELDS(controller)
};

class SleepChecker {
public:
    SleepChecker(const DataManager& t, eng::Resources& assets, Problems& out)
        : t_(t), assets_(assets), reader_(assets), out_(out) {}

    void Run() {
        // The range test has to come first, as it keeps an id past the table's end from being used
        // as an index.
        for (int id : kTexts)
            if (!eng::InRange(t_.language, id) || t_.language[size_t(id)].StrShow.empty())
                Fail("Json/Language", "text " + std::to_string(id) + " is empty");
        CheckPanel();
        // A row is a bed only with type 11 and category 13 together; category 13 under another
        // type is skipped.
        for (const ::WorldNpc& row : t_.worldnpc)
            if (row.Type == kBuilding && row.Category == kBed) CheckBed(row);
    }

private:
    void Fail(const std::string& file, const std::string& reason) {
        out_.push_back({file, reason});
    }

    void CheckPanel() {
        const eng::TemplateNode* panel = reader_.Root(kPanel);
        if (!panel) return Fail("Templates", std::string("no ") + kPanel);
        // A missing node and a node without the component give the same message: a SleepBtn that
        // has no Button reads "SleepPanel has no Button at SleepBtn".
        for (const Widget& w : kWidgets) {
            const eng::TemplateNode* node = reader_.At(*panel, w.path);
            if (!node || !TemplateReader::FindScript(*node, w.type))
                Fail("Templates", std::string(kPanel) + " has no " + w.type + " at " + w.path);
        }
    }

    // Follows the row to its template through two tables: StructureId picks a structure, its
    // SubjectId picks a model, and the model's name is put behind the folder for the row's type.
    // An index out of range gives null, which CheckBed reports just like a template that was not
    // found.
    const eng::TemplateNode* Template(const ::WorldNpc& row) {
        if (!eng::InRange(t_.structure, row.StructureId)) return nullptr;
        const int model = t_.structure[size_t(row.StructureId)].SubjectId;
        if (!eng::InRange(t_.Model, model)) return nullptr;
        return reader_.Root(Tools::FolderFor(row.Type) + t_.Model[size_t(model)].Model);
    }

    // Without a template there is nothing further to look at, so that ends the check. The three
    // tests after it are independent, and one bed can add up to three problems.
    void CheckBed(const ::WorldNpc& row) {
        const std::string what = "bed " + std::to_string(row.Id);
        const eng::TemplateNode* root = Template(row);
        if (!root) return Fail("Json/WorldNpc", what + " has no template");
        if (!TemplateReader::FindScript(*root, "SleepTree"))
            Fail("Json/WorldNpc", what + "'s template has no SleepTree");
        if (!reader_.At(*root, SleepTree::kSleeper))
            Fail("Json/WorldNpc", what + "'s template has no sleeper at " + SleepTree::kSleeper);
        if (!Sways(*root))
            Fail("Json/WorldNpc", what + " has no animator with the bool " + SleepTree::kSleeping);
    }

    // Each step needs the one before it: the Animator entry names a controller, whose text is
    // loaded, parsed and searched. A failure on the way gives false, so an unreadable controller
    // and a missing bool end in the same message.
    bool Sways(const eng::TemplateNode& root) {
        const eng::TemplateScript* entry = TemplateReader::FindScript(root, "Animator");
        AnimatorEntry fields;
        if (!entry || !eng::json::Read(entry->fieldsJson, fields)) return false;
        auto text = assets_.LoadText(fields.controller);
        auto controller = text ? eng::AnimatorController::Parse(*text, fields.controller) : nullptr;
        if (!controller) return false;
        // The type must match as well as the name, because SleepTree sets this parameter with
        // SetBool.
        for (const auto& p : controller->parameters())
            if (p.name == SleepTree::kSleeping && p.type == eng::AnimatorParameterType::Bool)
                return true;
        return false;
    }

    const DataManager& t_;
    eng::Resources& assets_;
    TemplateReader reader_;
    Problems& out_;
};

}  // namespace

Problems CheckSleep(const DataManager& tables, eng::Resources& assets) {
    Problems out;
    SleepChecker(tables, assets, out).Run();
    return out;
}
