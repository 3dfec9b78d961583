/*
 * Follows the references between the world tables and reports the broken ones. The chain runs from
 * a slot or point to a world object, on to its structure, then to a model and finally to a
 * template file. CheckWorldReferences passes one list through four checks, which append to it and
 * carry on after a bad row. WorldObjectHasTemplate walks the whole chain for one object and serves
 * both the slot and the point check. References to world objects from slots and points are
 * positions in the table, while a car's driver is found by Id.
 */
#include "world/WorldContentCheck.h"

#include <string>

#include "platform/core/Checked.h"
#include "platform/scene/Resources.h"
#include "shell/Rows.h"
#include "world/SpawnerKinds.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;

// World-object positions the code names as constants: traders, egg, milk, dung.
constexpr int kNamedWorldObjects[] = {1016, 1017, 1018, 1019, 3054, 3059, 3060, 9001};

std::string At(int position) {
    return "row " + std::to_string(position);
}

// A car's structure names its driver (a world object) where others name a left-hand model.
constexpr int kCarCategory = 8;

// A structure has no mark of its own for cars, so the world objects are searched for one of the
// car category that uses it. A single such object is enough, even if others share the structure.
bool IsCarStructure(const DataManager& t, size_t structure) {
    for (const ::WorldNpc& w : t.worldnpc)
        if (w.Category == kCarCategory && w.StructureId == int(structure)) return true;
    return false;
}

void CheckStructures(const DataManager& t, Problems& out) {
    for (size_t i = 0; i < t.structure.size(); ++i) {
        const ::Structure& s = t.structure[i];
        const bool car = IsCarStructure(t, i);
        // These four fields name models for every structure. LWeaponId is left out because its
        // meaning depends on the car test and is checked separately below.
        for (int m : {s.SubjectId, s.RWeaponId, s.OrnamentId, s.MaterialId})
            if (!eng::InRange(t.Model, m))
                out.push_back({"Json/Structure", At(int(i)) + " names model " + std::to_string(m)});
        // For a car the number is looked up as a world object's Id; for the rest it is a position
        // in the model table. A number that is valid in one sense can be wrong in the other, so
        // exactly one of the two tests applies to a structure.
        if (car && !Rows::FindById(t.worldnpc, s.LWeaponId))
            out.push_back({"Json/Structure", At(int(i)) + " names driver " +
                                                 std::to_string(s.LWeaponId) +
                                                 ", no world object"});
        if (!car && !eng::InRange(t.Model, s.LWeaponId))
            out.push_back(
                {"Json/Structure", At(int(i)) + " names model " + std::to_string(s.LWeaponId)});
    }
}

void CheckWorldObjects(const DataManager& t, Problems& out) {
    for (size_t i = 0; i < t.worldnpc.size(); ++i)
        if (!eng::InRange(t.structure, t.worldnpc[i].StructureId))
            out.push_back({"Json/WorldNpc", At(int(i)) + " names structure " +
                                                std::to_string(t.worldnpc[i].StructureId)});
    // A table that has become too short would leave these constants pointing past its end. Only
    // their presence is tested, not what the rows contain.
    for (int named : kNamedWorldObjects)
        if (!eng::InRange(t.worldnpc, named))
            out.push_back({"Json/WorldNpc", "no " + At(named) + ", which the code names"});
}

void CheckSlots(const DataManager& t, const eng::Resources& assets, Problems& out) {
    for (size_t i = 0; i < t.mapreb.size(); ++i) {
        const int npc = t.mapreb[i].NpcId;
        // The template test also returns false for a position outside the table, so the else keeps
        // such a slot from being reported twice.
        if (!eng::InRange(t.worldnpc, npc))
            out.push_back(
                {"Json/MapReB", At(int(i)) + " names world object " + std::to_string(npc)});
        else if (!WorldObjectHasTemplate(t, assets, npc))
            out.push_back({"Json/MapReB", At(int(i)) + ": its first model has no template"});
    }
}

// A point at 0 is a parking spot: it must make nothing, and its Id must be above 0. Any other
// point is a study point that the build chain puts up, so it needs its template.
void CheckPoints(const DataManager& t, const eng::Resources& assets, Problems& out) {
    for (size_t i = 0; i < t.mappron.size(); ++i) {
        const ::MapPron& p = t.mappron[i];
        if (!eng::InRange(t.worldnpc, p.NpcId)) {
            out.push_back(
                {"Json/MapPron", At(int(i)) + " names world object " + std::to_string(p.NpcId)});
            // The remaining tests say nothing useful about a point whose world object doesn't
            // exist.
            continue;
        }
        const bool parking = p.Num == 0;
        if (parking && p.Id <= 0)
            out.push_back({"Json/MapPron", At(int(i)) + ": a parking spot needs an Id above 0"});
        // Equal values are the fault in both cases. Num 0 with a template means a parking spot
        // that would make a model; Num 3 without one means a study point that can't be put up. A
        // parking spot without a template and a study point with one differ, and pass.
        if (parking == WorldObjectHasTemplate(t, assets, p.NpcId))
            out.push_back({"Json/MapPron", At(int(i)) + (parking ? ": a parking spot makes a model"
                                                                 : ": its model has no template")});
    }
}

}  // namespace

// Whether world object `npc` has a body template; false for a position outside the tables.
bool WorldObjectHasTemplate(const DataManager& t, const eng::Resources& assets, int npc) {
    if (!eng::InRange(t.worldnpc, npc)) return false;
    const ::WorldNpc& row = t.worldnpc[size_t(npc)];
    if (!eng::InRange(t.structure, row.StructureId)) return false;
    // Only the SubjectId model counts here; the structure's other models have no say in whether
    // the object has a template.
    const int model = t.structure[size_t(row.StructureId)].SubjectId;
    if (!eng::InRange(t.Model, model)) return false;
    // The folder depends on the world object's Type and the file name on the model row, so two
    // objects sharing a model can resolve to different templates.
    const std::string path = Tools::FolderFor(row.Type) + t.Model[size_t(model)].Model;
    return assets.Resolve("Templates", path, {".json"}).has_value();
}

std::vector<ContentCheck::Problem> CheckWorldReferences(const DataManager& tables,
                                                        const eng::Resources& assets) {
    Problems problems;
    CheckStructures(tables, problems);
    CheckWorldObjects(tables, problems);
    CheckSlots(tables, assets, problems);
    CheckPoints(tables, assets, problems);
    return problems;
}
