/*
 * Checks that the templates, table rows and animator that combat relies on are present and have
 * the expected shape. CheckCombat builds one CombatChecker, whose Run goes through the separate
 * checks; they share the tables, one TemplateReader over the assets and the caller's problem list.
 * A failed check adds an entry with the file and the reason, and the remaining checks still run,
 * so one pass can report several faults.
 */
#include "player/CombatContentCheck.h"

#include <string>
#include <string_view>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Checked.h"
#include "platform/json/Json.h"
#include "platform/scene/Resources.h"
#include "player/AttackHints.h"
#include "player/CombatTools.h"
#include "player/EnemyMoveAi.h"
#include "shell/TemplateReader.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;

constexpr const char* kProjectiles[] = {"Obj/Npc/jian", "Obj/Npc/zidan001", "Obj/Npc/PaoD001"};
constexpr const char* kHitEffects[] = {"Obj/Effects/dg_01", "Obj/Effects/dg_02",
                                       "Obj/Effects/dg_03", "Obj/Effects/dg_04"};
constexpr const char* kColliders[] = {"BoxCollider", "SphereCollider", "CapsuleCollider"};
constexpr const char* kDeathForm[] = {"Bg/Image", "Bg/Gift", "Bg/Btn", "Bg/GBtn", "Bg/Die"};
constexpr const char* kFigureAnimator = "Animator/Player";
constexpr int kMelee = 1;  // the weapon type swung by hand

// Trims the six decimals of std::to_string: 1.500000 becomes 1.5, and 10.000000 first becomes
// "10." and then 10. The point stops the erasing, so zeros in front of it stay.
std::string Decimal(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// Holds the one collider field HasTrigger asks about; an entry that does not write it keeps false
// and counts as solid.
struct ColliderEntry {
    bool isTrigger = false;
    ENG_FIELDS(isTrigger)
};

const eng::TemplateScript* FindScript(const eng::TemplateNode& node, std::string_view type) {
    return TemplateReader::FindScript(node, type);
}

// One trigger among the three collider types is enough. An entry whose fields cannot be read is
// passed over like a missing one.
bool HasTrigger(const eng::TemplateNode& node) {
    for (const char* type : kColliders) {
        ColliderEntry fields;
        const eng::TemplateScript* entry = FindScript(node, type);
        if (entry && eng::json::Read(entry->fieldsJson, fields) && fields.isTrigger) return true;
    }
    return false;
}

class CombatChecker {
public:
    CombatChecker(const DataManager& t, eng::Resources& assets, Problems& out)
        : t_(t), assets_(assets), reader_(assets), out_(out) {}

    void Run() {
        for (const char* path : kProjectiles) CheckProjectile(path);
        for (const char* path : kHitEffects) CheckEffect(path);
        CheckNumber();
        CheckDeathForm();
        CheckFall();
        CheckText(Tools::kNoDamageText, "a hit of nothing");
        for (int hint : AttackHints::kAll) CheckText(hint, "a refused attack");
        CheckAmmunition();
        CheckMeleeReach();
    }

private:
    void Fail(const std::string& file, const std::string& reason) {
        out_.push_back({file, reason});
    }

    void CheckText(int id, const char* what) {
        // The range test comes first because the id is then used as an index; an id outside the
        // table and an empty text give the same report.
        if (!eng::InRange(t_.language, id) || t_.language[size_t(id)].StrShow.empty())
            Fail("Json/Language", "has no text " + std::to_string(id) + " for " + what);
    }

    // A weapon that shoots names an item to shoot, at least one a shot.
    void CheckAmmunition() {
        for (const ::Weapon& weapon : t_.weapon)
            if (weapon.PropId != 0 && (!eng::InRange(t_.prop, weapon.PropId) || weapon.PropNum < 1))
                Fail("Json/Weapon", "weapon " + std::to_string(weapon.Id) + " shoots item " +
                                        std::to_string(weapon.PropId) + " that cannot be paid");
    }

    // A weapon swung by hand reaches an enemy that bites: one stands nearer than its bite's reach
    // while it bites, so a shorter swing could never strike back.
    void CheckMeleeReach() {
        for (const ::Weapon& weapon : t_.weapon)
            if (weapon.Type == kMelee && weapon.MaxRange < EnemyMoveAi::kCloseReach)
                Fail("Json/Weapon", "weapon " + std::to_string(weapon.Id) + " reaches " +
                                        Decimal(weapon.MaxRange) + ", short of an enemy's bite");
    }

    void CheckProjectile(const std::string& path) {
        const eng::TemplateNode* root = reader_.Root(path);
        // Returning here keeps a missing template to one report and the null root away from the
        // tests below.
        if (!root) return Fail(path, "is missing");
        if (!HasTrigger(*root) || !FindScript(*root, "Rigidbody"))
            Fail(path, "has no trigger collider and body to notice what it touches");
    }

    void CheckEffect(const std::string& path) {
        const eng::TemplateNode* root = reader_.Root(path);
        if (!root) return Fail(path, "is missing");
        const eng::TemplateNode* first = root->children.empty() ? nullptr : &root->children[0];
        // Only the first child is looked at, and a root without children is caught before anything
        // is resolved.
        if (!first || !FindScript(*reader_.Resolved(*first), "ParticleSystem"))
            Fail(path, "has no particle effect on its first child");
        // Tested on its own, so one effect can be reported both for its particles and for lacking
        // EffOver.
        if (!FindScript(*root, "EffOver")) Fail(path, "never goes away");
    }

    void CheckNumber() {
        const std::string path = "SubtractHp";
        const eng::TemplateNode* root = reader_.Root(path);
        // A missing template and a missing NameShow both end as null and share one report.
        const eng::TemplateNode* text = root ? reader_.At(*root, "NameShow") : nullptr;
        if (!text || !FindScript(*text, "Text")) Fail(path, "has no text NameShow");
    }

    void CheckDeathForm() {
        const std::string path = "DiePanel";
        const eng::TemplateNode* root = reader_.Root(path);
        if (!root) return Fail(path, "is missing");
        // Each absent part gets an entry of its own, so a single run names them all.
        for (const char* part : kDeathForm)
            if (!reader_.At(*root, part)) Fail(path, std::string("has no ") + part);
        const eng::TemplateNode* revive = reader_.At(*root, "Bg/Die/Revive");
        if (!revive || !FindScript(*revive, "Button")) Fail(path, "has no revive button");
        const eng::TemplateNode* die = reader_.At(*root, "Bg/Die");
        // A node that does not write its active state counts as active, so the template has to
        // switch "Bg/Die" off explicitly. If the node is absent, the loop above has already
        // reported it.
        if (die && die->active.value_or(true)) Fail(path, "shows its death form from the start");
    }

    void CheckFall() {
        auto text = assets_.LoadText(kFigureAnimator);
        // A missing file and a failed parse both leave the controller null and give the same
        // report.
        auto controller = text ? eng::AnimatorController::Parse(*text, kFigureAnimator) : nullptr;
        if (!controller) return Fail(kFigureAnimator, "cannot be read");
        for (const char* trigger : {"Die", "Revive"}) {
            bool found = false;
            for (const auto& p : controller->parameters())
                found |= p.name == trigger && p.type == eng::AnimatorParameterType::Trigger;
            if (!found) Fail(kFigureAnimator, std::string("has no trigger ") + trigger);
        }
    }

    // The tables, the assets and the list are held by reference and must outlive the checker;
    // CheckCombat uses it only within a single statement.
    const DataManager& t_;
    eng::Resources& assets_;
    TemplateReader reader_;
    Problems& out_;
};

}  // namespace

std::vector<ContentCheck::Problem> CheckCombat(const DataManager& tables, eng::Resources& assets) {
    Problems problems;
    CombatChecker(tables, assets, problems).Run();
    return problems;
}
