/*
 * Checks the gathering tables against each other and against the templates and animators they
 * point to, adding a Problem for each mismatch rather than stopping at the first. CheckGathering
 * builds one GatherChecker, whose Run walks the world objects, work rules, drop rows and catches
 * in turn. Template leads from a row to its template, and HasParameter from there to the animator
 * controller. The checker borrows the tables, assets and problem list by reference, so all three
 * must outlive it.
 */
#include "player/GatherContentCheck.h"

#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Checked.h"
#include "platform/json/Json.h"
#include "platform/scene/Resources.h"
#include "shell/Rows.h"
#include "shell/TemplateReader.h"
#include "world/SpawnerKinds.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;

// World-object kinds as WorldNpc's Type holds them; they decide which checks a row gets, and Run
// passes over the other kinds.
constexpr int kPrey = 8, kResource = 9, kFishing = 12;
constexpr int kDiesOnItself = 4;  // a resource of this category plays "Die" on its own animator
constexpr const char* kFigureAnimator = "Animator/Player";

struct AnimatorEntry {
    std::string controller;
    ENG_FIELDS(controller)
};

struct TriggerEntry {
    bool isTrigger = false;
    ENG_FIELDS(isTrigger)
};

// What a prey animal's template must set for it to live and die as one: without hit points it
// is a carcass from the start.
struct PreyEntry {
    // An Hp below 1 is reported, so 0 fails and 1 passes; Name is an index into the language table
    // and must be at least 1.
    int Hp = 10;
    int Name = 0;
    ENG_FIELDS(Hp, Name)
};

// Name and type must both match: prey need Die as a trigger, while a gatherable object needs it as
// a bool.
struct Parameter {
    const char* name;
    eng::AnimatorParameterType type;
};
// The parameters a prey animal drives on its own animator.
constexpr Parameter kPreyParameters[] = {
    {"Speed", eng::AnimatorParameterType::Float}, {"isAtt", eng::AnimatorParameterType::Bool},
    {"Combat", eng::AnimatorParameterType::Bool}, {"Attack", eng::AnimatorParameterType::Trigger},
    {"Die", eng::AnimatorParameterType::Trigger}, {"isDel", eng::AnimatorParameterType::Bool}};

std::string Text(int n) {
    return std::to_string(n);
}

class GatherChecker {
public:
    GatherChecker(const DataManager& t, eng::Resources& assets, Problems& out)
        : t_(t), assets_(assets), reader_(assets), out_(out) {
        // A missing player controller is reported here once; CheckAction then skips its test, so
        // the same cause is not repeated for each rule.
        figure_ = Controller(kFigureAnimator);
        if (!figure_) Fail("Animator", std::string("no controller ") + kFigureAnimator);
    }

    void Run() {
        // The checks hand the row's own Id to Template, which uses it as an index into worldnpc,
        // so a row must sit at the position its Id names.
        for (const ::WorldNpc& row : t_.worldnpc)
            if (row.Type == kResource || row.Type == kFishing)
                CheckGatherable(row);
            else if (row.Type == kPrey)
                CheckPrey(row);
        for (const ::Toil& rule : t_.toil) CheckRule(rule);
        for (const ::DropNpc& row : t_.dropnpc)
            if (!Template(row.NpcId))
                Fail("Json/DropNpc", "group " + Text(row.Id) + " throws world object " +
                                         Text(row.NpcId) + ", which makes nothing");
        for (const ::Fish& row : t_.fish) CheckCatch(row);
    }

private:
    void Fail(const std::string& file, const std::string& reason) {
        out_.push_back({file, reason});
    }

    // Gives nullptr when there is no text at the path, so a caller must test the result before
    // use.
    std::shared_ptr<const eng::AnimatorController> Controller(const std::string& path) {
        auto text = assets_.LoadText(path);
        return text ? eng::AnimatorController::Parse(*text, path) : nullptr;
    }

    // The template a world-object row makes, or nullptr when the row or its template is missing.
    const eng::TemplateNode* Template(int npc) {
        // Follows StructureId to the structure table, its SubjectId to the Model table, and that
        // row's name to a path below the folder for the object's type. Each index is tested before
        // it is used, so one bad link ends the walk with nullptr.
        if (!eng::InRange(t_.worldnpc, npc)) return nullptr;
        const ::WorldNpc& row = t_.worldnpc[size_t(npc)];
        if (!eng::InRange(t_.structure, row.StructureId)) return nullptr;
        const int model = t_.structure[size_t(row.StructureId)].SubjectId;
        if (!eng::InRange(t_.Model, model)) return nullptr;
        return reader_.Root(Tools::FolderFor(row.Type) + t_.Model[size_t(model)].Model);
    }

    void CheckGatherable(const ::WorldNpc& row) {
        const std::string what = "world object " + Text(row.Id);
        if (!Rows::FindBy(t_.toil, &::Toil::NpcId, row.Id))
            Fail("Json/Toil", what + " (kind " + Text(row.Type) + ") has no work rule");
        const eng::TemplateNode* root = Template(row.Id);
        if (!root) return Fail("Json/WorldNpc", what + " has no template");
        if (!TemplateReader::FindScript(*root, "BoxCollider"))
            Fail("Json/WorldNpc", what + "'s template has no box collider");
        if (!TemplateReader::FindScript(*root, "AudioSource"))
            Fail("Json/WorldNpc", what + "'s template has no use sound");
        // Category 4 counts for kind 9 alone: a fishing spot of category 4 is still judged by its
        // first child. With no children dies is nullptr, and the missing animator is reported
        // below.
        const bool onItself = row.Type == kResource && row.Category == kDiesOnItself;
        const eng::TemplateNode* dies =
            onItself ? root : (root->children.empty() ? nullptr : &root->children.front());
        if (!dies || !HasParameter(*dies, "Die", eng::AnimatorParameterType::Bool))
            Fail("Json/WorldNpc", what + " has no animator with the bool Die on " +
                                      (onItself ? "itself" : "its first child"));
    }

    // A prey animal: the work rule of its carcass, a notice trigger, the carcass's sound, its
    // behaviour with hit points and a name, and an animator with what it drives.
    void CheckPrey(const ::WorldNpc& row) {
        const std::string what = "world object " + Text(row.Id);
        if (!Rows::FindBy(t_.toil, &::Toil::NpcId, row.Id))
            Fail("Json/Toil", what + " (kind " + Text(row.Type) + ") has no work rule");
        const eng::TemplateNode* root = Template(row.Id);
        if (!root) return Fail("Json/WorldNpc", what + " has no template");
        if (!HasTrigger(*root)) Fail("Json/WorldNpc", what + "'s template has no notice trigger");
        if (!TemplateReader::FindScript(*root, "AudioSource"))
            Fail("Json/WorldNpc", what + "'s template has no carcass sound");
        const eng::TemplateScript* prey = TemplateReader::FindScript(*root, "PreyMoveAi");
        PreyEntry stats;
        // The entry must exist and parse before Hp means anything, and the name is looked at only
        // when these tests pass, so a bad animal gets one of the two messages, not both.
        if (!prey || !eng::json::Read(prey->fieldsJson, stats) || stats.Hp < 1)
            Fail("Json/WorldNpc", what + "'s template has no PreyMoveAi with hit points");
        else if (stats.Name < 1 || !eng::InRange(t_.language, stats.Name))
            Fail("Json/WorldNpc",
                 what + "'s template names it by text " + Text(stats.Name) + ", which is missing");
        // Each missing parameter is reported by itself: an animal without an animator gets six
        // problems, one per name.
        for (const Parameter& p : kPreyParameters)
            if (!HasParameter(*root, p.name, p.type))
                Fail("Json/WorldNpc", what + " has no animator with " + p.name);
    }

    // One of the three shapes is enough, but its isTrigger must be set: a solid collider alone
    // does not count.
    static bool HasTrigger(const eng::TemplateNode& node) {
        for (const char* type : {"SphereCollider", "BoxCollider", "CapsuleCollider"}) {
            const eng::TemplateScript* entry = TemplateReader::FindScript(node, type);
            TriggerEntry fields;
            if (entry && eng::json::Read(entry->fieldsJson, fields) && fields.isTrigger)
                return true;
        }
        return false;
    }

    // A missing entry, unreadable fields and a missing controller all count as a missing
    // parameter.
    bool HasParameter(const eng::TemplateNode& node, std::string_view name,
                      eng::AnimatorParameterType type) {
        const eng::TemplateScript* entry = TemplateReader::FindScript(node, "Animator");
        AnimatorEntry fields;
        if (!entry || !eng::json::Read(entry->fieldsJson, fields)) return false;
        auto controller = Controller(fields.controller);
        return controller && HasParameter(*controller, name, type);
    }

    static bool HasParameter(const eng::AnimatorController& c, std::string_view name,
                             eng::AnimatorParameterType type) {
        for (const auto& p : c.parameters())
            if (p.name == name && p.type == type) return true;
        return false;
    }

    void CheckRule(const ::Toil& rule) {
        const std::string what = "rule " + Text(rule.Id);
        // A PropId of 0 or less means that no item is used. Study and ToolId have no such
        // exception: a rule must name an existing row in both tables.
        if (rule.PropId > 0 && !eng::InRange(t_.prop, rule.PropId))
            Fail("Json/Toil", what + " uses item " + Text(rule.PropId) + ", which is no item");
        if (!Rows::FindById(t_.study, rule.Study))
            Fail("Json/Toil", what + " needs study row " + Text(rule.Study) + ", which is missing");
        if (!eng::InRange(t_.tool, rule.ToolId))
            Fail("Json/Toil", what + " shows tool " + Text(rule.ToolId) + ", which is missing");
        // For both kinds of group 0 means none; other values, negative ones included, must match
        // the Id of at least one row.
        if (rule.DropNpc != 0 && !Rows::FindById(t_.dropnpc, rule.DropNpc))
            Fail("Json/Toil",
                 what + " throws drop group " + Text(rule.DropNpc) + ", which is empty");
        if (rule.DropId != 0 && !Rows::FindById(t_.drop, rule.DropId))
            Fail("Json/Toil", what + " pays item group " + Text(rule.DropId) + ", which is empty");
        CheckAction(rule, what);
    }

    // Instant work fires a trigger; timed work holds a bool for as long as it lasts.
    void CheckAction(const ::Toil& rule, const std::string& what) {
        if (!figure_) return;
        // CostTime 0 asks for a trigger of the action's name, CostTime 2 for a bool; a parameter
        // of the right name but the other type is reported.
        const bool timed = rule.CostTime > 0;
        const auto type =
            timed ? eng::AnimatorParameterType::Bool : eng::AnimatorParameterType::Trigger;
        if (!HasParameter(*figure_, rule.Action, type))
            Fail("Json/Toil", what + "'s action \"" + rule.Action + "\" is no " +
                                  (timed ? "bool" : "trigger") + " of " + kFigureAnimator);
    }

    void CheckCatch(const ::Fish& row) {
        const std::string what = "catch " + Text(row.Id);
        if (!eng::InRange(t_.worldnpc, row.NpcId) ||
            t_.worldnpc[size_t(row.NpcId)].Type != kFishing)
            Fail("Json/Fish", what + " belongs to world object " + Text(row.NpcId) +
                                  ", which is no fishing spot");
        // A slot of 0 is empty and skipped; a nonzero one must lie in the item table.
        for (int item : {row.PropA, row.PropB, row.PropC, row.PropD, row.PropE})
            if (item != 0 && !eng::InRange(t_.prop, item))
                Fail("Json/Fish", what + " catches item " + Text(item) + ", which is no item");
        // Equal bounds pass, so 0 to 0 and 2 to 2 are accepted, while 3 to 2 and -1 to 4 are
        // reported.
        if (row.MinN < 0 || row.MinN > row.MaxN)
            Fail("Json/Fish", what + " catches " + Text(row.MinN) + " to " + Text(row.MaxN));
    }

    const DataManager& t_;
    eng::Resources& assets_;
    TemplateReader reader_;
    Problems& out_;
    std::shared_ptr<const eng::AnimatorController> figure_;
};

}  // namespace

std::vector<ContentCheck::Problem> CheckGathering(const DataManager& tables,
                                                  eng::Resources& assets) {
    Problems out;
    GatherChecker(tables, assets, out).Run();
    return out;
}
