/*
 * Checks the tables that travel depends on and returns what it finds as a list of table name and
 * message pairs, changing no table. CheckTravel hands one list through three passes, over maps,
 * destinations, and then the world map with the circles, and each pass appends to it. A bad row
 * doesn't stop the run, so one call reports the problems of all three passes. Rows are named by
 * their position in the table, counted from 0, and not by their Id.
 */
#include "world/TravelContentCheck.h"

#include <map>
#include <set>
#include <string>

#include <rapidjson/document.h>

#include "platform/scene/Resources.h"
#include "shell/Rows.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;

constexpr int kStationCategory = 19;
// Circle checks start at this position, so rows 0 to 23 of the matrix table are passed over and
// row 24 is the first one looked at.
constexpr size_t kFirstCircle = 24;
const char* const kMetro = "Zd";
// Scenes the hub starts no world in.
const std::set<std::string> kNoWorld = {"Initiate", "Register"};

std::string Row(size_t position) {
    return "row " + std::to_string(position);
}

// The number is a position in worldnpc, so it is range-checked before it is used as an index. A
// negative or too large number simply counts as no station.
bool IsStation(const DataManager& t, int npc) {
    return npc >= 0 && size_t(npc) < t.worldnpc.size() &&
           t.worldnpc[size_t(npc)].Category == kStationCategory;
}

// A route is stored as one innway row per point, all sharing the route's Id. Its length is the
// count of those rows, and an unknown route has length 0, so a missing route is reported by the
// same test as one that is too short.
size_t RouteLength(const DataManager& t, int id) {
    size_t n = 0;
    for (const ::InnWay& way : t.innway) n += way.Id == id ? 1 : 0;
    return n;
}

// A scene list that is missing, fails to parse or isn't an array gives no names, and CheckMaps
// then has no scene to compare. Entries that aren't strings are skipped.
std::vector<std::string> Scenes(const eng::Resources& assets) {
    std::vector<std::string> names;
    auto text = assets.LoadFile("Scenes", "scenes", {".json"});
    if (!text) return names;
    rapidjson::Document doc;
    doc.Parse(text->c_str(), text->size());
    if (doc.HasParseError() || !doc.IsArray()) return names;
    for (const auto& v : doc.GetArray())
        if (v.IsString()) names.emplace_back(v.GetString());
    return names;
}

void CheckMaps(const DataManager& t, const eng::Resources& assets, Problems& out) {
    std::map<std::string, int> rowsOf;
    for (const ::Map& m : t.map) ++rowsOf[m.MapRes];
    for (const std::string& scene : Scenes(assets)) {
        if (kNoWorld.count(scene)) continue;
        // Looking up a scene without a row adds it with a count of 0, so both gaps and duplicates
        // fail here: a scene with no row reports "has 0 rows", one with two reports "has 2 rows".
        if (rowsOf[scene] != 1)
            out.push_back({"Json/Map", "has " + std::to_string(rowsOf[scene]) + " rows for scene " +
                                           scene + ", not one"});
    }
    for (size_t i = 0; i < t.map.size(); ++i) {
        const ::Map& m = t.map[i];
        // FaId 0 means the map has no landing slot, which the flight of the world-map panel also
        // relies on, so it isn't reported.
        if (m.FaId != 0 && !Rows::FindById(t.mapreb, m.FaId))
            out.push_back({"Json/Map", Row(i) + " lands at slot " + std::to_string(m.FaId)});
    }
}

void CheckMetro(const DataManager& t, size_t i, const ::Convey& c, Problems& out) {
    if (!IsStation(t, c.NpcId))
        out.push_back({"Json/Convey", Row(i) + " is offered at no station"});
    // ZdNpc may be 0 for no station asked for, while NpcId above has no such exception.
    if (c.ZdNpc != 0 && !IsStation(t, c.ZdNpc))
        out.push_back({"Json/Convey", Row(i) + " asks for a station that is none"});
    // A ride reads the second arrival point and the first departure point as it starts.
    if (RouteLength(t, c.InId) < 2)
        out.push_back({"Json/Convey", Row(i) + " arrives by route " + std::to_string(c.InId) +
                                          ", shorter than two points"});
    if (RouteLength(t, c.OutId) < 1)
        out.push_back({"Json/Convey", Row(i) + " leaves by route " + std::to_string(c.OutId) +
                                          ", which has no points"});
}

void CheckDestinations(const DataManager& t, Problems& out) {
    // Ids of the metro destinations. The first loop has to fill the set completely before the
    // slots are compared with it, because a slot may name any of them.
    std::set<int> metro;
    for (size_t i = 0; i < t.convey.size(); ++i) {
        const ::Convey& c = t.convey[i];
        if (!Rows::FindById(t.map, c.MapId))
            out.push_back({"Json/Convey", Row(i) + " goes to map " + std::to_string(c.MapId)});
        if (c.AreaO != kMetro) continue;
        metro.insert(c.Id);
        CheckMetro(t, i, c, out);
    }
    // A slot's ConID is its tap target's Ro too: only a station's slot may name a ride.
    for (size_t i = 0; i < t.mapreb.size(); ++i) {
        const ::MapReB& slot = t.mapreb[i];
        if (metro.count(slot.ConID) && !IsStation(t, slot.NpcId))
            out.push_back({"Json/MapReB", Row(i) + " names ride " + std::to_string(slot.ConID) +
                                              " but holds no station"});
    }
}

void CheckWorldMapAndCircles(const DataManager& t, Problems& out) {
    for (size_t i = 0; i < t.wmap.size(); ++i)
        if (!Rows::FindBy(t.map, &::Map::MapRes, t.wmap[i].MapName))
            out.push_back({"Json/WMap", Row(i) + " describes scene " + t.wmap[i].MapName +
                                            ", which no map has"});
    for (size_t p = kFirstCircle; p < t.matrix.size(); ++p) {
        const ::Matrix& m = t.matrix[p];
        if (!Rows::FindById(t.map, m.MapId))
            out.push_back({"Json/Matrix", Row(p) + " leads to map " + std::to_string(m.MapId)});
        // Rows of Type 1 are excused from naming a slot. Every other type must name one that
        // exists.
        if (m.Type != 1 && !Rows::FindById(t.mapreb, m.ReBID))
            out.push_back({"Json/Matrix", Row(p) + " stands in slot " + std::to_string(m.ReBID)});
    }
}

}  // namespace

std::vector<ContentCheck::Problem> CheckTravel(const DataManager& tables,
                                               const eng::Resources& assets) {
    Problems out;
    CheckMaps(tables, assets, out);
    CheckDestinations(tables, out);
    CheckWorldMapAndCircles(tables, out);
    return out;
}
