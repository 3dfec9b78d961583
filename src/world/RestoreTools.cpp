// The saved world: every rebuild slot and the unlocked study points, made again each time a world
// scene opens from the tables and the slot's records.

#include <string>

#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "player/TipBuild.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/UiManager.h"
#include "world/MapResN.h"
#include "world/SpawnTools.h"

namespace Tools {
namespace {

UiManager& Hub() {
    if (!UiManager::_Instance) throw std::logic_error("restore: no hub in the scene");
    return *UiManager::_Instance;
}

::Data& Slot() {
    ::Data* slot = Hub().playerdata;
    if (!slot) throw std::logic_error("restore: no save slot in play");
    return *slot;
}

const DataManager& Tables() {
    return *DataManager::_Instance;
}

eng::Object* Spawn(int npcId, float x, float y, float z, float rx, float ry, float rz,
                   int reBuildId) {
    UiManager& hub = Hub();
    return GenerateTWO(0, npcId, {x, y, z}, rx, ry, rz, hub.WeaponRig, hub.WeaponLeft, hub.BackObj,
                       reBuildId);
}

eng::Object* SpawnAtSlot(const ::MapReB& row, int npcId, int reBuildId) {
    return Spawn(npcId, row.PositionX, row.PositionY, row.PositionZ, row.RotationX, row.RotationY,
                 row.RotationZ, reBuildId);
}

// The root a slot id selects: rooms, building sites, ruins, or none past 599.
eng::Object* RootFor(int slotId) {
    UiManager& hub = Hub();
    if (slotId <= 99) return hub.Broot.get();
    if (slotId <= 299) return hub.Sroot.get();
    if (slotId <= 599) return hub.Troot.get();
    return nullptr;
}

void AddTapTarget(eng::Object& object, int id, int type, int ro, int rb) {
    auto* tip = object.AddComponent<TipBuild>();
    tip->id = id;
    tip->Type = type;
    tip->Ro = ro;
    tip->Rb = rb;
}

bool TappableState(int state) {
    return state >= 3 && state <= 12;
}

void RestoreSlot(size_t i, const ::MapReB& row, const ::Completed& record) {
    eng::Object* model = SpawnAtSlot(row, record.Npcid, record.Id);
    if (!model) {
        eng::Log::Debug(std::to_string(record.Id));
        return;
    }
    model->SetName(std::to_string(i));
    if (eng::Object* root = RootFor(row.Id)) model->SetParent(root, true);
    if (TappableState(record.State))
        AddTapTarget(*model, record.Npcid, record.State, row.ConID, row.bookId);
}

}  // namespace

void RestoreT() {
    const std::vector<::MapReB>& rows = Tables().mapreb;
    const std::vector<::Completed>& records = Slot().completed;
    for (size_t i = 0; i < records.size(); ++i) {
        // A save longer than its table keeps what pairs; the records past the table are named
        // in the log and left alone, so the rest of the scene's set-up still runs.
        if (i >= rows.size()) {
            eng::Log::Debug("rebuild record " + std::to_string(i) + " (slot " +
                            std::to_string(records[i].Id) + ") has no MapReB row");
            continue;
        }
        RestoreSlot(i, rows[i], records[i]);
    }
}

void Record() {
    const int counter = eng::At(Slot().AcctonArchive, 0, "player record").NBuId;
    const std::vector<::MapPron>& points = Tables().mappron;
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i].Num < counter) RecordC(static_cast<int>(i));
}

void RecordC(int i) {
    const ::MapPron& row = eng::At(Tables().mappron, i, "MapPron");
    eng::Object* point = Spawn(row.NpcId, row.PositionX, row.PositionY, row.PositionZ,
                               row.RotationX, row.RotationY, row.RotationZ, row.Id);
    if (!point) {
        eng::Log::Debug("mappron" + std::to_string(i));
        return;
    }
    AddTapTarget(*point, i, 13, i, 0);
}

eng::Object* RestoreTwoModel(int ReBID, int NpcID) {
    const ::MapReB* row = Rows::FindById(Tables().mapreb, ReBID);
    if (!row) return nullptr;
    return SpawnAtSlot(*row, NpcID, ReBID);
}

void GenerateMap(int str) {
    for (const ::MapPn& entry : Slot().mapPn) {
        if (entry.Num <= 0) continue;
        const ::MapPron* row = nullptr;
        for (const ::MapPron& candidate : Tables().mappron)
            if (candidate.Id == entry.Id && candidate.MapId == str) {
                row = &candidate;
                break;
            }
        if (!row) continue;
        eng::Object* point = Spawn(row->NpcId, row->PositionX, row->PositionY, row->PositionZ,
                                   row->RotationX, row->RotationY, row->RotationZ, 0);
        if (!point) continue;
        auto* stock = point->AddComponent<MapResN>();
        stock->ID = entry.Id;
        stock->Num = entry.Num;
    }
}

}  // namespace Tools
