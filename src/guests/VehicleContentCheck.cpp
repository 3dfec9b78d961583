#include "guests/VehicleContentCheck.h"

#include <map>
#include <string>

#include "guests/CarPark.h"
#include "shell/DataManager.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;

constexpr int kHomeMap = 100;
constexpr int kLargestCarCap = 10;  // the cap is brought down to 10 when a world scene opens

std::string RowAt(size_t i) {
    return "row " + std::to_string(i);
}

// One save entry per Id: a parking Id shared with a resource point would let a car's flag
// overwrite the point's stock, and the gathering lower a car's flag.
void CheckIdsUnique(const DataManager& t, Problems& out) {
    std::map<int, size_t> first;
    for (size_t i = 0; i < t.mappron.size(); ++i) {
        const auto [it, fresh] = first.emplace(t.mappron[i].Id, i);
        if (!fresh)
            out.push_back({"Json/MapPron", RowAt(i) + " repeats the Id of " + RowAt(it->second) +
                                               ": parking and resource entries would share"});
        if (t.mappron[i].Id <= 0)
            out.push_back({"Json/MapPron", RowAt(i) + " has an Id the spot search reads as none"});
    }
}

void CheckSpots(const DataManager& t, Problems& out) {
    int spots = 0;
    for (size_t i = 0; i < t.mappron.size(); ++i) {
        const ::MapPron& row = t.mappron[i];
        if (!CarPark::IsSpot(row)) continue;
        ++spots;
        if (row.MapId != kHomeMap)
            out.push_back({"Json/MapPron", RowAt(i) + " is a parking spot off the home map"});
        if (row.PositionX == row.RotationX && row.PositionZ == row.RotationZ)
            out.push_back({"Json/MapPron", RowAt(i) + ": the approach point is the spot itself"});
    }
    if (spots < kLargestCarCap)
        out.push_back({"Json/MapPron", std::to_string(spots) + " parking spots for a car cap of " +
                                           std::to_string(kLargestCarCap)});
}

}  // namespace

std::vector<ContentCheck::Problem> CheckVehicleReferences(const DataManager& tables) {
    Problems out;
    CheckIdsUnique(tables, out);
    CheckSpots(tables, out);
    return out;
}
