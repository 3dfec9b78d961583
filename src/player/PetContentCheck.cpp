/*
 * Checks that the tables, models and main scene hold what pets and the gift need, and reports each
 * gap as a file and a reason. CheckPetsAndGift builds one PetChecker over the tables and assets,
 * and its Run goes through pet models, pet rows, the gift animal in the scene and the gift's
 * items, counts and texts in that order. The checks append to one shared problem list and mostly
 * carry on after a failure, so a single run can report many gaps.
 */
#include "player/PetContentCheck.h"

#include <string>
#include <string_view>

#include "home/DiePanel/DiePanelCtrl.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Checked.h"
#include "platform/json/Json.h"
#include "platform/scene/Resources.h"
#include "player/PetMove.h"
#include "shell/TemplateReader.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;

constexpr int kWeapon = 1, kVehicle = 4;  // Tool types that dress the companion; the rest are pets
constexpr int kTopStarLevel = 24;
constexpr const char* kScene = "Main";

// Types 1 to 4 are excluded, so a Type of 0 or 5 is a pet. The range test comes first, which lets
// callers pass a position straight from a table.
bool IsPetTool(const DataManager& t, int position) {
    return eng::InRange(t.tool, position) &&
           (t.tool[size_t(position)].Type < kWeapon || t.tool[size_t(position)].Type > kVehicle);
}

// The "controller" member of an Animator entry.
struct AnimatorEntry {
    std::string controller;
    ENG_FIELDS(controller)
};

const eng::TemplateScript* FindScript(const eng::TemplateNode& node, std::string_view type) {
    return TemplateReader::FindScript(node, type);
}

class PetChecker {
public:
    PetChecker(const DataManager& t, eng::Resources& assets, Problems& out)
        : t_(t), assets_(assets), reader_(assets), out_(out) {}

    void Run() {
        for (int i = 0; i < int(t_.tool.size()); ++i)
            if (IsPetTool(t_, i)) CheckPetModel(i);
        for (size_t r = 0; r < t_.pet.size(); ++r) CheckPetRow(r);
        CheckGiftAnimal();
        CheckGift();
    }

private:
    void Fail(const std::string& file, const std::string& reason) {
        out_.push_back({file, reason});
    }

    // Whether `node` carries an animator whose controller has the float "Speed".
    bool RunsAnimated(const eng::TemplateNode& node) {
        const eng::TemplateScript* entry = FindScript(node, "Animator");
        AnimatorEntry fields;
        // A missing Animator, unreadable fields, a missing controller text and a failed parse all
        // end as false, so the caller reports them with the same message as a missing parameter.
        if (!entry || !eng::json::Read(entry->fieldsJson, fields)) return false;
        auto text = assets_.LoadText(fields.controller);
        auto controller = text ? eng::AnimatorController::Parse(*text, fields.controller) : nullptr;
        if (!controller) return false;
        for (const auto& p : controller->parameters())
            if (p.name == "Speed" && p.type == eng::AnimatorParameterType::Float) return true;
        return false;
    }

    void CheckPetModel(int i) {
        const std::string& path = t_.tool[size_t(i)].ZModel;
        // An empty path is not looked up and is reported like a model that cannot be found.
        const eng::TemplateNode* root = path.empty() ? nullptr : reader_.Root(path);
        if (!root)
            Fail("Json/Tool", "pet " + std::to_string(i) + " has no model");
        else if (!RunsAnimated(*root))
            Fail("Json/Tool", "pet " + std::to_string(i) + "'s model " + path +
                                  " has no animator with the float Speed");
    }

    void CheckPetRow(size_t r) {
        const ::Pet& p = t_.pet[r];
        const std::string where = "row " + std::to_string(r);
        // Id is used as a position in the tool table, so a pet row fails both when it points
        // outside the table and when it points at a weapon or vehicle.
        if (!IsPetTool(t_, p.Id)) Fail("Json/Pet", where + " names no pet tool");
        if (!eng::InRange(t_.language, p.NameTX)) Fail("Json/Pet", where + " has no name");
        if (!eng::InRange(t_.icon, p.IconId)) Fail("Json/Pet", where + " has no picture");
        if (p.PetExtent < 0) Fail("Json/Pet", where + " brings a negative pet pack");
    }

    void CheckGiftAnimal() {
        const std::string file = std::string("Scenes/") + kScene;
        const eng::TemplateNode* holder = nullptr;
        // Only the scene's roots are searched for TipPet, and the last one carrying it wins. The
        // pointer is used after the loop, so the reader has to keep the roots alive.
        for (const eng::TemplateNode& root : reader_.SceneRoots(kScene))
            if (FindScript(root, "TipPet")) holder = &root;
        const eng::TemplateNode* animal = holder ? reader_.At(*holder, "Pet") : nullptr;
        // The remaining checks read the animal, so this one ends the method instead of carrying
        // on.
        if (!animal) return Fail(file, "has no gift animal (TipPet with a child Pet)");
        // An entry that does not state whether it is active counts as active, so the scene must
        // switch the animal off explicitly.
        if (animal->active.value_or(true)) Fail(file, "shows the gift animal from the start");
        if (!FindScript(*animal, "PetMove") || !FindScript(*animal, "BoxCollider"))
            Fail(file, "'s gift animal cannot visit or be tapped");
        const eng::TemplateNode* model = reader_.At(*animal, "MyPet");
        if (!model || !RunsAnimated(*model))
            Fail(file, "'s gift animal has no MyPet with an animator with the float Speed");
    }

    void CheckGift() {
        for (int item : DiePanelCtrl::kItemsA)
            if (!eng::InRange(t_.prop, item))
                Fail("Json/Prop", "has no gift item " + std::to_string(item));
        // Both BId and CId of each row must be positions in the item table; a row with two bad
        // ones is reported twice.
        for (size_t r = 0; r < t_.niudan.size(); ++r)
            for (int item : {t_.niudan[r].BId, t_.niudan[r].CId})
                if (!eng::InRange(t_.prop, item))
                    Fail("Json/NiuDan",
                         "row " + std::to_string(r) + " gives no item " + std::to_string(item));
        // Both ends count, so 25 level rows are needed. Att is the low end and Hp the high end: 2
        // and 5 pass, 3 and 3 pass, 6 and 5 fail, and so does a negative Att.
        for (int p = 0; p <= kTopStarLevel; ++p) {
            const bool counts = eng::InRange(t_.level, p) && t_.level[size_t(p)].Att >= 0 &&
                                t_.level[size_t(p)].Att <= t_.level[size_t(p)].Hp;
            if (!counts)
                Fail("Json/Level", "has no gift count range for star level " + std::to_string(p));
        }
        for (int text : {PetMove::kArrivalToast, DiePanelCtrl::kCoinText})
            if (!eng::InRange(t_.language, text))
                Fail("Json/Language", "has no gift text " + std::to_string(text));
        if (!eng::InRange(t_.icon, DiePanelCtrl::kCoinIcon))
            Fail("Json/Icon", "has no coin picture");
    }

    const DataManager& t_;
    eng::Resources& assets_;
    TemplateReader reader_;
    Problems& out_;
};

}  // namespace

// An empty result means that none of the checks found a gap.
std::vector<ContentCheck::Problem> CheckPetsAndGift(const DataManager& tables,
                                                    eng::Resources& assets) {
    Problems problems;
    PetChecker(tables, assets, problems).Run();
    return problems;
}
