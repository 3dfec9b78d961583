/*
 * Keeps the guests' parking spots as 0 or 1 flags in the slot's mapPn list, with IsSpotEntry
 * screening each entry before it is read as a flag or written. Take and Free change just the
 * flags; Settle rebuilds both the flags and NCar from the cars in the scene.
 */
#include "guests/CarPark.h"

#include <set>
#include <string>

#include "guests/GuestParts.h"
#include "guests/ShopCar.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "shell/DataManager.h"

bool CarPark::IsSpot(const ::MapPron& row) {
    return row.Num == 0;
}

bool CarPark::IsSpotEntry(const ::MapPn& entry) {
    if (!DataManager::_Instance) return false;
    for (const ::MapPron& row : DataManager::_Instance->mappron)
        if (row.Id == entry.Id) return IsSpot(row);
    return false;
}

int CarPark::Take(::Data& slot) {
    for (::MapPn& entry : slot.mapPn) {
        if (entry.Num != 0 || !IsSpotEntry(entry)) continue;
        entry.Num = 1;
        return entry.Id;
    }
    return 0;
}

bool CarPark::Free(::Data& slot, int id) {
    for (::MapPn& entry : slot.mapPn) {
        if (entry.Id != id || !IsSpotEntry(entry)) continue;
        const bool taken = entry.Num != 0;
        entry.Num = 0;
        return taken;
    }
    return false;
}

void CarPark::Settle() {
    ::Data* slot = GuestParts::Slot();
    ::Archive* record = GuestParts::Record();
    if (!slot || !record) return;
    std::set<int> held;
    // Spot ids start above 0, as Take returns 0 for no spot.
    for (const ShopCar* car : eng::Engine::Current().scene().FindComponents<ShopCar>())
        if (car->CarPid > 0) held.insert(car->CarPid);
    int taken = 0;
    for (::MapPn& entry : slot->mapPn) {
        if (!IsSpotEntry(entry)) continue;
        entry.Num = held.count(entry.Id) ? 1 : 0;
        // Each flag is now 1 or 0, so the sum is the count; two cars with the same spot count
        // once.
        taken += entry.Num;
    }
    if (record->NCar != taken)
        eng::Log::Debug("parked cars " + std::to_string(record->NCar) + " settled to " +
                        std::to_string(taken));
    record->NCar = taken;
}
