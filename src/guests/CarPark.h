#pragma once
// The parking spots of the guests' cars. A spot is a MapPron row whose Num is 0: it names a world
// object that makes nothing, so no resource point ever stands on it and gathering never lowers
// its entry. Its Data::mapPn entry holds 1 while a car stands there. Resource points keep their
// stock in the other entries of the same list; the parking code reads and writes only the
// entries of spots, so neither use can corrupt the other.

struct MapPron;
struct MapPn;
struct Data;

class CarPark {
public:
    static bool IsSpot(const ::MapPron& row);
    // Whether the save entry is the flag of a parking spot.
    static bool IsSpotEntry(const ::MapPn& entry);
    // Takes the first free spot in list order: its Id, or 0 when every spot is taken.
    static int Take(::Data& slot);
    // Frees spot `id`; false when it is no taken spot.
    static bool Free(::Data& slot, int id);
    // Cars are not saved: the flags and the count are brought to what the cars in the scene
    // hold, so spots taken at the last save do not stay taken for ever. The hub runs it as a
    // world scene opens; nothing with no slot in play.
    static void Settle();
};
