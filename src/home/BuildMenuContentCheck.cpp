/*
 * Walks the tables behind the building menu and collects a problem for each broken reference
 * instead of stopping at the first. CheckBuildMenu sets up a Checker over the caller's tables and
 * assets and returns what Run has gathered. Run takes the fixed texts and templates first, then
 * tabs, groups and buttons, and last the items, each of which leads on to the object row it
 * places. An empty result means that no check failed.
 */
#include "home/BuildMenuContentCheck.h"

#include <string>

#include "platform/scene/Resources.h"
#include "shell/Rows.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;

// Language ids that the code uses as constants, such as 533 for the info card's count label. An id
// added there has to be added here too, or its text goes unchecked.
constexpr int kMenuTexts[] = {87, 88, 521, 524, 533, 671, 672, 735};
constexpr const char* kTemplates[] = {"BuildPanel", "BtnItem", "GoodsItem", "BuildProp",
                                      "BodyBtnItem"};
constexpr int kPendingSet = 1;

struct Checker {
    const DataManager& t;
    const eng::Resources& assets;
    Problems& out;

    void Fail(const char* file, int id, const std::string& why) {
        out.push_back({file, "row " + std::to_string(id) + " " + why});
    }
    bool HasText(int id) const {
        const ::Language* row = Rows::FindById(t.language, id);
        return row && !row->StrShow.empty();
    }
    bool HasIcon(int id) const {
        const ::Icon* row = Rows::FindById(t.icon, id);
        return row && !row->Picture.empty();
    }
    bool HasSet(int set) const { return Rows::FindById(t.btn, set) != nullptr; }
    // Each folder ends in a slash because Object appends the model name directly. Types 4 and 5
    // share a folder, and null tells Object that the type is unknown.
    static const char* FolderFor(int type) {
        switch (type) {
            case 1:
                return "Obj/Player/";
            case 2:
                return "Obj/Npc/";
            case 3:
                return "Obj/Resource/";
            case 4:
            case 5:
                return "Obj/StaticObj/";
            default:
                return nullptr;
        }
    }

    // The first two checks return at once because the template check needs both the folder and the
    // model row; the later ones carry on, so one row can report several problems. An object placed
    // by two items is checked and reported twice.
    void Object(const ::Config& row) {
        const char* folder = FolderFor(row.Type);
        if (!folder) return Fail("Json/Object", row.id, "has no object type 1 to 5");
        const ::Structure* s = Rows::FindById(t.structure, row.StructureId);
        const ::model* m = s ? Rows::FindById(t.Model, s->SubjectId) : nullptr;
        // A missing structure leaves m null as well, so both cases end in this one message.
        if (!m) return Fail("Json/Object", row.id, "has no structure with a model");
        if (!assets.Resolve("Templates", folder + m->Model, {".json"}))
            Fail("Json/Object", row.id,
                 "names the missing template " + std::string(folder) + m->Model);
        if (!Rows::FindById(t.attribute, row.AttributeId))
            Fail("Json/Object", row.id, "has no attribute row");
        if (row.AttributeId != row.id)
            Fail("Json/Object", row.id, "is not its own attribute, so its strip is never found");
        if (!HasSet(row.ButtonId)) Fail("Json/Object", row.id, "names no button set");
        if (int(row.AreaX) < 1) Fail("Json/Object", row.id, "has no footprint");
    }

    void Item(const ::Item& row) {
        if (!HasText(row.NameTX)) Fail("Json/Item", row.Id, "has no name");
        if (!HasIcon(row.IconId)) Fail("Json/Item", row.Id, "has no picture");
        if (!Rows::FindById(t.itemkind, row.KindId)) Fail("Json/Item", row.Id, "is on no tab");
        // Type 0 means that the item belongs to no group, so no group row is needed.
        if (row.Type != 0 && !Rows::FindById(t.itemtype, row.Type))
            Fail("Json/Item", row.Id, "is in a group without a row");
        if (row.Quota <= 0) Fail("Json/Item", row.Id, "may never be built");
        // Object rows are reached only through an item that places them; the others are not
        // checked.
        const ::Config* object = Rows::FindBy(t.Object, &::Config::id, row.ObjectId);
        if (!object) return Fail("Json/Item", row.Id, "places no object row");
        Object(*object);
        const std::pair<int, int> needs[] = {
            {row.PropAId, row.PropAQTY}, {row.PropBId, row.PropBQTY}, {row.PropCId, row.PropCQTY},
            {row.PropDId, row.PropDQTY}, {row.PropEId, row.PropEQTY}, {row.PropFId, row.PropFQTY}};
        // A slot is either in use, with an existing material and a positive count, or empty in
        // both values. So (0, 0) passes, while (5, 0) and (0, 3) are reported.
        for (const auto& [id, count] : needs)
            if ((id > 0 && (!Rows::FindById(t.prop, id) || count <= 0)) || (id <= 0 && count > 0))
                Fail("Json/Item", row.Id,
                     "asks for " + std::to_string(count) + " of item " + std::to_string(id));
    }

    void Run() {
        for (int id : kMenuTexts)
            if (!HasText(id))
                out.push_back(
                    {"Json/Language", "the menu's text " + std::to_string(id) + " is empty"});
        for (const char* name : kTemplates)
            if (!assets.Resolve("Templates", name, {".json"}))
                out.push_back({"Templates", std::string("no template ") + name});
        if (!assets.Resolve("Templates", "Obj/StaticObj/Architecture", {".json"}))
            out.push_back({"Templates", "no footprint frame Obj/StaticObj/Architecture"});
        // The message spells out the 1, so it has to change together with kPendingSet.
        if (!HasSet(kPendingSet)) out.push_back({"Json/Button", "no set 1 for a pending building"});
        for (const ::itemkind& k : t.itemkind)
            if (!HasText(k.Name)) Fail("Json/ItemKind", k.Id, "has no name");
        for (const ::itemtype& g : t.itemtype)
            if (g.Quota <= 0) Fail("Json/ItemType", g.Id, "lets nothing of its group stand");
        for (const ::button& b : t.btn) {
            // Types 1 to 4 are the actions that BodyBtnItem::Onclick carries out; with another
            // type a tap falls through to its default.
            if (b.Type < 1 || b.Type > 4) Fail("Json/Button", b.Id, "does nothing");
            if (!HasText(b.Name)) Fail("Json/Button", b.Id, "has no label");
        }
        for (const ::Item& row : t.item) Item(row);
    }
};

}  // namespace

std::vector<ContentCheck::Problem> CheckBuildMenu(const DataManager& tables,
                                                  const eng::Resources& assets) {
    Problems problems;
    Checker{tables, assets, problems}.Run();
    return problems;
}
