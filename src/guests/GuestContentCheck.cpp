/*
 * Collects broken references among the inn's tables and templates as a list of problems.
 * CheckGuestReferences() runs five passes that append to one list, and a problem found in one does
 * not stop the next. The passes over rooms test routes, slots and seats. The pass over guest kinds
 * follows the lookups Tools::GenerateS() makes, from the WorldNpc row through Structure and model
 * to the template. The tables are only read.
 */
#include "guests/GuestContentCheck.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

#include "platform/scene/Resources.h"
#include "platform/scene/Template.h"
#include "shell/Rows.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;

constexpr int kTripRows = 60;       // the companion's trip loop reads the first rows of InnWay
constexpr int kWalkInRows = 41;     // the altar and the carrier draw rows 0 .. 40 as walkers
constexpr int kLastGuestText = 61;  // the highest Language position a guest says

bool HasTemplate(const eng::Resources& assets, const std::string& path) {
    return assets.Resolve("Templates", path, {".json"}).has_value();
}

// A range is half open, so p may equal the table's size: with 80 rows, 60 to 80 passes and 60 to
// 81 does not. The first matching test wins, so a range yields at most one problem; 0 to 0 is
// reported as having no points, not as lying inside the trip loop.
void CheckRange(const ::Inn& inn, const char* name, int o, int p, const DataManager& t,
                Problems& out) {
    const std::string where = "room " + std::to_string(inn.Id) + " " + name;
    if (o > p || o < 0 || p > static_cast<int>(t.innway.size()))
        out.push_back({"Json/Inn", where + " is no range of InnWay rows"});
    else if (o == p)
        out.push_back({"Json/Inn", where + " has no points"});
    else if (o < kTripRows)
        out.push_back({"Json/Inn", where + " starts inside the trip loop's rows"});
}

void CheckInns(const DataManager& t, Problems& out) {
    for (const ::Inn& inn : t.inn) {
        if (inn.InWay < 0 || inn.InWay > 3 || inn.OutWay < 0 || inn.OutWay > 3)
            out.push_back({"Json/Inn", "room " + std::to_string(inn.Id) + " has no 0 to 3 ways"});
        // A count of 0 still has its first way checked, and the loops stop at 3 so that a count of
        // 7, reported above, cannot read past the arrays.
        const int in = std::max(inn.InWay, 1), out_ = std::max(inn.OutWay, 1);
        const int ins[][2] = {{inn.InAO, inn.InAP}, {inn.InBO, inn.InBP}, {inn.InCO, inn.InCP}};
        const int outs[][2] = {
            {inn.OutAO, inn.OutAP}, {inn.OutBO, inn.OutBP}, {inn.OutCO, inn.OutCP}};
        for (int v = 0; v < std::min(in, 3); ++v)
            CheckRange(inn, "entry way", ins[v][0], ins[v][1], t, out);
        for (int v = 0; v < std::min(out_, 3); ++v)
            CheckRange(inn, "exit way", outs[v][0], outs[v][1], t, out);
        if (!Rows::FindById(t.mapreb, inn.RebMapId))
            out.push_back({"Json/Inn", "room " + std::to_string(inn.Id) + " names no slot"});
    }
}

// Every room slot the build chain opens needs the Inn row guests draw it by. A room that stands
// from a new game (the front hall, where guests pay at the door) takes no guests of its own.
void CheckRoomSlots(const DataManager& t, Problems& out) {
    // The Inn row is sought by the slot's position in mapreb, while the filter reads the slot's
    // own Id and State.
    for (size_t k = 0; k < t.mapreb.size(); ++k)
        if (t.mapreb[k].Id < 100 && t.mapreb[k].State != 1 &&
            !Rows::FindById(t.inn, static_cast<int>(k)))
            out.push_back({"Json/Inn", "no row for room " + std::to_string(k)});
}

// True when the whole name is a decimal number from 0 up that fits an int: "12" passes, while
// "12a", "-1" and an empty name do not.
bool IsSeatName(const std::string& name) {
    int value = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    return error == std::errc{} && end == name.data() + name.size() && value >= 0;
}

// Reads the number after the first quoted occurrence of the field without parsing the JSON:
// "MaxNpc": 4 gives 4. A missing field and a value that does not start with a number both give 0,
// which CheckSeats() takes as no guest room for Type and as too few seats for MaxNpc.
int IntField(const std::string& json, const std::string& field) {
    const size_t at = json.find("\"" + field + "\"");
    if (at == std::string::npos) return 0;
    const size_t colon = json.find(':', at);
    return colon == std::string::npos ? 0 : std::atoi(json.c_str() + colon + 1);
}

// A template whose root carries a Room taking guests needs that many free seats first.
void CheckSeats(const std::string& path, const eng::Template& look, Problems& out) {
    // front() needs at least one root; CheckRoomTemplates() tests that before calling.
    const eng::TemplateNode& root = look.roots().front();
    for (const eng::TemplateScript& script : root.scripts) {
        if (script.type != "Room" || IntField(script.fieldsJson, "Type") != 1) continue;
        const int seats = IntField(script.fieldsJson, "MaxNpc");
        // Moving on here also keeps the loop below in bounds: MaxNpc 4 with 3 children is reported
        // once and no fourth child is read.
        if (seats < 1 || static_cast<int>(root.children.size()) < seats) {
            out.push_back({path, "a room taking guests without its seats"});
            continue;
        }
        for (int i = 0; i < seats; ++i) {
            const eng::TemplateNode& seat = root.children[static_cast<size_t>(i)];
            if (!seat.children.empty() || !IsSeatName(seat.name))
                out.push_back({path, "seat " + seat.name + " is not a free numbered seat"});
        }
    }
}

void CheckRoomTemplates(const DataManager& t, eng::Resources& assets, Problems& out) {
    for (const ::model& look : t.Model) {
        const std::string path = "Obj/StaticObj/" + look.Model;
        // The same model table serves guests and cars, so a row without a template in this folder
        // is passed over, not reported.
        if (look.Model.empty() || !HasTemplate(assets, path)) continue;
        if (auto made = assets.LoadTemplate(path); made && !made->roots().empty())
            CheckSeats(path, *made, out);
    }
}

// The body of a guest kind: world object (by Id), structure and model, and its template.
void CheckGuestKind(const DataManager& t, const eng::Resources& assets, const ::InnGuest& kind,
                    size_t position, Problems& out) {
    const std::string where = "row " + std::to_string(position);
    const ::WorldNpc* npc = Rows::FindById(t.worldnpc, kind.NpcId);
    // InnId 0 asks for a walking guest, category 7; other values ask for a car, category 8.
    const int wanted = kind.InnId == 0 ? 7 : 8;
    if (!npc || npc->Category != wanted) {
        out.push_back({"Json/InnGuest", where + " names no guest of its kind"});
        return;
    }
    const ::Structure* str = Rows::FindById(t.structure, npc->StructureId);
    const ::model* look = str ? Rows::FindById(t.Model, str->SubjectId) : nullptr;
    const std::string folder = wanted == 7 ? "Obj/Npc/" : "Obj/Car/";
    if (!look || !HasTemplate(assets, folder + look->Model))
        out.push_back({"Json/InnGuest", where + " names a guest without a body"});
    // A missing structure has already been reported above through look, so str is tested here only
    // to read the car row and the driver's model.
    if (wanted == 8 && str &&
        (!Rows::FindById(t.car, str->Car) || !Rows::FindById(t.Model, str->RWeaponId)))
        out.push_back({"Json/InnGuest", where + " names a car without a driver"});
}

void CheckGuestKinds(const DataManager& t, const eng::Resources& assets, Problems& out) {
    if (t.innguest.size() < static_cast<size_t>(kWalkInRows))
        out.push_back({"Json/InnGuest", "fewer than 41 rows"});
    for (size_t i = 0; i < t.innguest.size(); ++i) {
        if (i < static_cast<size_t>(kWalkInRows) && t.innguest[i].InnId != 0)
            out.push_back({"Json/InnGuest", "row " + std::to_string(i) + " is no walk-in"});
        CheckGuestKind(t, assets, t.innguest[i], i, out);
    }
}

void CheckGuestAssets(const DataManager& t, const eng::Resources& assets, Problems& out) {
    for (const char* path :
         {"Obj/Effects/Effects_zzz", "Obj/Effects/Effects_yinfu", "GoldExpPanel", "DisplayStatus"})
        if (!HasTemplate(assets, path)) out.push_back({path, "missing template"});
    // Position 61 needs at least 62 entries.
    if (t.language.size() <= static_cast<size_t>(kLastGuestText))
        out.push_back({"Json/Language", "too short for the guests' texts"});
}

}  // namespace

std::vector<ContentCheck::Problem> CheckGuestReferences(const DataManager& tables,
                                                        eng::Resources& assets) {
    Problems out;
    CheckInns(tables, out);
    CheckRoomSlots(tables, out);
    CheckRoomTemplates(tables, assets, out);
    CheckGuestKinds(tables, assets, out);
    CheckGuestAssets(tables, assets, out);
    return out;
}
