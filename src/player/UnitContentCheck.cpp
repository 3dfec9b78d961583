/*
 * Checks that each unit row of type 1 or 2 in the object table has the data and assets it needs.
 * For each unit it follows the row's ids to the attributes, abilities, payout and template, and
 * from the template to the animator controller. Problems are collected rather than thrown, so one
 * run can report many; a check stops early only where its next step would need what is missing.
 */
#include "player/UnitContentCheck.h"

#include <set>
#include <string>
#include <string_view>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Checked.h"
#include "platform/json/Json.h"
#include "platform/scene/Resources.h"
#include "shell/Rows.h"
#include "shell/TemplateReader.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;
using Type = eng::AnimatorParameterType;

constexpr int kFirstKind = 3, kLastKind = 5;  // Product ids the payout may name (1, 2: the trip's)
// One of these on the template is enough.
constexpr const char* kColliders[] = {"BoxCollider", "SphereCollider", "CapsuleCollider"};
constexpr const char* kClipEvents[] = {"SubtractHp", "DormantWake", "SleepWake"};

// Name and type must both match: a Bool called Die does not satisfy the Trigger wanted here.
struct Parameter {
    const char* name;
    Type type;
};
constexpr Parameter kParameters[] = {
    {"Speed", Type::Float},    {"Dormant", Type::Bool},    {"Work", Type::Bool},
    {"Combat", Type::Bool},    {"Die", Type::Trigger},     {"Resurgence", Type::Trigger},
    {"Attack", Type::Trigger}, {"message", Type::Trigger}, {"pray", Type::Trigger},
    {"watchk", Type::Trigger}, {"Pick", Type::Trigger},    {"Dig", Type::Trigger},
    {"week", Type::Trigger}};

struct AnimatorEntry {
    std::string controller;
    ENG_FIELDS(controller)
};

// Keeps references to the tables, the assets and the result list, so all three must outlive it.
class UnitChecker {
public:
    UnitChecker(const DataManager& t, eng::Resources& assets, Problems& out)
        : t_(t), assets_(assets), reader_(assets), out_(out) {}

    void Run() {
        for (const ::Config& row : t_.Object)
            if (row.Type == 1 || row.Type == 2) CheckUnit(row);
    }

private:
    void Fail(const std::string& file, const std::string& reason) {
        out_.push_back({file, reason});
    }

    void CheckUnit(const ::Config& row) {
        const std::string unit = "unit " + std::to_string(row.id);
        const ::Attribute* a = Rows::FindById(t_.attribute, row.AttributeId);
        // Without attributes there are no ability or payout ids to follow, so this unit's check
        // ends. Bad values in the next test are only reported, and the remaining checks still run.
        if (!a) return Fail("Json/Attribute", "has no row for " + unit);
        if (a->HP < 1 || a->WalkSpeed <= 0 || a->WorkRange <= 0 || a->RebornTime <= 0)
            Fail("Json/Attribute", unit + " cannot live, walk, probe or come back");
        CheckAbility(unit, a->AbilityId);
        CheckPayout(unit, a->DropId);
        CheckTemplate(unit, row);
    }

    void CheckAbility(const std::string& unit, int abilityId) {
        // AbilityId is a position counted from 1, not an id to search for: 1 means element 0, and
        // 0 becomes -1, which is out of range.
        if (!eng::InRange(t_.ability, abilityId - 1))
            return Fail("Json/Ability",
                        "has no row at position " + std::to_string(abilityId) + " for " + unit);
        const ::Ability& ab = t_.ability[size_t(abilityId - 1)];
        // An empty name is skipped as an unused action; each other name needs a relation row with
        // exactly that name.
        for (const std::string* name : {&ab.Talk, &ab.Pray, &ab.Watchk, &ab.Pick, &ab.Dig, &ab.Chop,
                                        &ab.Hunt, &ab.FightA, &ab.FightB, &ab.FightC, &ab.FightD})
            if (!name->empty() && !Rows::FindBy(t_.relation, &::Relation::Name, *name))
                Fail("Json/Relation", "has no row " + *name + " for " + unit);
    }

    void CheckPayout(const std::string& unit, float group) {
        for (const ::Drop& d : t_.drop) {
            // The drop group arrives as a float, so the row's integer id is converted for the
            // comparison. A group that matches no row reports nothing.
            if (float(d.Id) != group) continue;
            if (d.ProductId < kFirstKind || d.ProductId > kLastKind)
                Fail("Json/Drop", unit + " pays product " + std::to_string(d.ProductId));
            else if (!Rows::FindById(t_.product, d.ProductId))
                Fail("Json/Product", "has no row " + std::to_string(d.ProductId) + " for " + unit);
        }
    }

    void CheckTemplate(const std::string& unit, const ::Config& row) {
        const ::Structure* s = Rows::FindById(t_.structure, row.StructureId);
        // A missing structure and a missing model row both end as a null model, so they share one
        // message.
        const ::model* m = s ? Rows::FindById(t_.Model, s->SubjectId) : nullptr;
        if (!m) return Fail("Json/Model", "has no model for " + unit);
        const std::string path = std::string(row.Type == 1 ? "Obj/Player/" : "Obj/Npc/") + m->Model;
        const eng::TemplateNode* root = reader_.Root(path);
        if (!root) return Fail(path, "is missing for " + unit);
        bool collider = false;
        for (const char* type : kColliders)
            collider |= TemplateReader::FindScript(*root, type) != nullptr;
        // Does not return, so a missing collider and a missing animator can both be reported for
        // one template.
        if (!collider) Fail(path, "has no collider the other units' probes could find");
        AnimatorEntry entry;
        const eng::TemplateScript* a = TemplateReader::FindScript(*root, "Animator");
        if (!a || !eng::json::Read(a->fieldsJson, entry)) return Fail(path, "has no animator");
        CheckController(entry.controller);
    }

    void CheckController(const std::string& path) {
        // Insert reports whether the path is new, so a controller shared by several units is
        // parsed and reported once. Its problems therefore name the controller's path and not a
        // unit.
        if (!checked_.insert(path).second) return;
        auto text = assets_.LoadText(path);
        // Text that cannot be loaded and text that cannot be parsed both give a null controller
        // and the same message.
        auto controller = text ? eng::AnimatorController::Parse(*text, path) : nullptr;
        if (!controller) return Fail(path, "cannot be read");
        for (const Parameter& want : kParameters) {
            bool found = false;
            for (const auto& p : controller->parameters())
                found |= p.name == want.name && p.type == want.type;
            if (!found) Fail(path, std::string("has no parameter ") + want.name);
        }
        // The events of all states are searched together, so one clip anywhere in the controller
        // that calls the function is enough.
        for (const char* function : kClipEvents) {
            bool found = false;
            for (const auto& state : controller->states())
                for (const auto& e : state.events) found |= e.function == function;
            if (!found) Fail(path, std::string("has no clip that calls ") + function);
        }
    }

    const DataManager& t_;
    eng::Resources& assets_;
    TemplateReader reader_;
    Problems& out_;
    std::set<std::string> checked_;
};

}  // namespace

std::vector<ContentCheck::Problem> CheckUnits(const DataManager& tables, eng::Resources& assets) {
    Problems problems;
    // The checker is a temporary that writes straight into problems, so its set of checked
    // controllers starts empty on each call. An empty result means that no check failed.
    UnitChecker(tables, assets, problems).Run();
    return problems;
}
