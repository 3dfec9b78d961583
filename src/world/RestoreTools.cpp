// The saved world: every rebuild slot and the unlocked study points, made again each time a world
// scene opens from the tables and the slot's records.

#include <stdexcept>
#include <string>

#include "guests/GuestTools.h"
#include "guests/Room.h"
#include "guests/ShopNpcMove.h"
#include "platform/anim/Animator.h"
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
        TipBuild::AddTo(*model, record.Npcid, record.State, row.ConID, row.bookId);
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
        // A record naming a world object or model its tables lack is passed over the same way.
        try {
            RestoreSlot(i, rows[i], records[i]);
        } catch (const eng::OutOfRange& e) {
            eng::Log::Debug("rebuild record " + std::to_string(i) + " (slot " +
                            std::to_string(records[i].Id) + ", model " +
                            std::to_string(records[i].Npcid) + ") is passed over: " + e.what());
        }
    }
}

void Record() {
    const int counter = Hub().PlayerRecord().NBuId;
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
    TipBuild::AddTo(*point, i, 13, i, 0);
}

eng::Object* RestoreTwoModel(int ReBID, int NpcID) {
    const ::MapReB* row = Rows::FindById(Tables().mapreb, ReBID);
    if (!row) return nullptr;
    return SpawnAtSlot(*row, NpcID, ReBID);
}

namespace {

// A site's tap target by its book, for the older per-map restore.
void AddBookTarget(eng::Object& model, const ::MapReB& row) {
    if (row.bookId > 0) model.AddComponent<TipBuild>()->id = row.bookId;
}

// The older per-map roots: rooms, sites, ruins up to 499, none from 500 on.
void ParentOld(eng::Object& model, const ::MapReB& row, int slotId) {
    UiManager& hub = Hub();
    eng::Object* root = nullptr;
    if (slotId < 100) {
        root = hub.Broot.get();
    } else if (slotId < 300) {
        root = hub.Sroot.get();
        AddBookTarget(model, row);
    } else if (slotId < 500) {
        root = hub.Troot.get();
    }
    if (root) model.SetParent(root, true);
}

// The saved guest of the inn in slot `slotId` who may still sit there, or nullptr.
::ShopInn* SeatedGuest(int slotId, const ::Inn*& inn) {
    inn = Rows::FindBy(Tables().inn, &::Inn::RebMapId, slotId);
    if (!inn) return nullptr;
    for (::ShopInn& entry : Slot().shopinn)
        if (entry.Id == inn->Id && entry.State != 0 && entry.NpcId > 0) return &entry;
    return nullptr;
}

// Seconds the guest still has to sit, or -1 when the visit ran out while away (the seat is
// freed then).
int TimeLeft(::ShopInn& entry) {
    if (entry.T < 1) return 0;
    const eng::DateTime now = eng::Engine::Current().clock().NowLocal();
    const ::Archive& record = Hub().PlayerRecord();
    const double passed = now.SecondsSince(record.ByTime);
    eng::Log::Debug("当前世界时间" + now.ToIso() + "/时间间隔" + std::to_string(passed) +
                    "/需要的时间" + std::to_string(entry.T));
    if (passed > entry.T) {
        entry.T = entry.OrderDishes = entry.State = entry.NpcId = 0;
        return -1;
    }
    return entry.T - static_cast<int>(passed);
}

void DressGuest(eng::Object& guest, ShopNpcMove& move, const ::Inn& inn, const ::ShopInn& entry) {
    move.isMove = false;
    move.isGoods = true;
    move.RebMapId = inn.RebMapId;
    move.shopid = entry.OrderDishes;
    move.id = entry.Index;
    move.LeavePositions = Tools::ShopNpcLeve(entry.Index);
    if (eng::Object* zzz = eng::Instantiate("Obj/Effects/Effects_zzz", &guest)) {
        zzz->SetName("Tm");
        zzz->SetActive(false);
        zzz->SetPosition(guest.position() - glm::vec3(0, 0, 0.2f));
        zzz->SetLocalEulerAngles({-90, 0, 0});
    }
}

void SeatGuest(eng::Object& room, const ::MapReB& row, int slotId) {
    const ::Inn* inn = nullptr;
    ::ShopInn* entry = SeatedGuest(slotId, inn);
    if (!entry) return;
    const int left = TimeLeft(*entry);
    if (left < 0) return;
    eng::Object* guest = SpawnAtSlot(row, entry->NpcId, 0);
    auto* move = guest ? guest->GetComponent<ShopNpcMove>() : nullptr;
    if (!move) {
        // Only a guest template can sit; anything else would stand in the room for good.
        if (guest) eng::CurrentScene().Destroy(guest);
        return;
    }
    DressGuest(*guest, *move, *inn, *entry);
    if (auto* animator = guest->GetComponent<eng::Animator>()) animator->SetBool(row.ShopA, true);
    move->displayStatus();
    move->isTrigger = true;
    if (eng::Object* chair = room.Find("hang_yizi")) {
        guest->SetParent(chair, false);
        guest->SetLocalPosition({0, 0, 0});
        guest->SetLocalEulerAngles({0, 0, 0});
    }
    if (left != 0) move->DoThing(left, 1);
}

void RestoreNewSlot(const ::MapReB& row) {
    Slot().completed.push_back({row.Id, row.NpcId, 0});
    eng::Object* model = SpawnAtSlot(row, row.NpcId, row.Id);
    if (!model) {
        eng::Log::Debug(std::to_string(row.Id));
        return;
    }
    model->SetName(std::to_string(row.Id));
    UiManager& hub = Hub();
    eng::Object* root = row.Id < 100   ? hub.Broot.get()
                        : row.Id < 300 ? hub.Sroot.get()
                                       : hub.Troot.get();
    if (row.Id >= 100 && row.Id < 300) AddBookTarget(*model, row);
    if (root) model->SetParent(root, true);
}

void RestoreSavedSlot(const ::MapReB& row, ::Completed record) {
    eng::Object* model = SpawnAtSlot(row, record.Npcid, record.Id);
    if (!model) {
        eng::Log::Debug(std::to_string(record.Id));
        return;
    }
    model->SetName(std::to_string(row.Id));
    if (record.Id <= 99) {
        auto* room = model->AddComponent<Room>();
        room->MaxNpc = record.State;
        room->NowNpc = 0;
        room->Type = 1;
    }
    ParentOld(*model, row, record.Id);
    if (record.Npcid != 0) SeatGuest(*model, row, record.Id);
}

const ::Completed* SavedRecord(int slotId) {
    return Rows::FindById(Slot().completed, slotId);
}

}  // namespace

void Restore(int str) {
    const ::Map* map = Rows::FindById(Tables().map, str);
    if (!map) return;
    for (const ::MapReB& row : Tables().mapreb) {
        if (row.MapId != map->Id) continue;
        // A copy: the list may grow while slots are restored.
        if (const ::Completed* record = SavedRecord(row.Id))
            RestoreSavedSlot(row, *record);
        else
            RestoreNewSlot(row);
    }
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
