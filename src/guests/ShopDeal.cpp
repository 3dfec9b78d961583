// The inn's room and route draws.
#include "guests/ShopDeal.h"

#include <algorithm>
#include <map>

#include "guests/GuestParts.h"
#include "guests/Room.h"
#include "guests/ShopNpcMove.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/UiManager.h"

int ShopDeal::id = 0;
std::vector<glm::vec3> ShopDeal::Positions;
std::vector<glm::vec3> ShopDeal::LeavePositions;
int ShopDeal::RebMapId = 0;
int ShopDeal::str = 0;
std::vector<int> ShopDeal::shopGui;

namespace {

const DataManager& Tables() {
    return *DataManager::_Instance;
}

// The room building that guests of room `number` look for: the child of the room root named so.
const ::Room* RoomBuilding(int number) {
    const UiManager* hub = UiManager::_Instance.get();
    const eng::Object* root = hub ? hub->Broot.get() : nullptr;
    if (!root) return nullptr;
    const std::string name = std::to_string(number);
    for (const auto& child : root->children())
        if (child->name() == name) return child->GetComponent<::Room>();
    return nullptr;
}

// Guests on their way to a seat, by the room they drew: they have not sat down yet. One walk of
// the scene for the whole draw.
std::map<int, int> Heading() {
    std::map<int, int> heading;
    for (const ShopNpcMove* guest : eng::CurrentScene().FindComponents<ShopNpcMove>())
        if (guest->st == 1) ++heading[guest->MyRoom];
    return heading;
}

// The rooms a guest can stay in now: the first Inn row of each room number among the open
// rooms (RoomId) whose building stands, takes guests and keeps a seat free for one more.
std::vector<const ::Inn*> RoomsWithASeat(int roomsOpen) {
    std::vector<const ::Inn*> rooms;
    std::map<int, int> heading;
    bool counted = false;
    for (const ::Inn& inn : Tables().inn) {
        if (inn.Id < 0 || inn.Id >= roomsOpen) continue;
        const bool seen = std::any_of(rooms.begin(), rooms.end(),
                                      [&](const ::Inn* r) { return r->Id == inn.Id; });
        const ::Room* room = seen ? nullptr : RoomBuilding(inn.Id);
        if (!room || room->Type != 1) continue;
        if (!counted) heading = Heading(), counted = true;
        if (room->NowNpc + heading[inn.Id] < room->MaxNpc) rooms.push_back(&inn);
    }
    return rooms;
}

// Variant 1 is B, 2 is C, any other A.
std::pair<int, int> Variant(int drawn, int ao, int ap, int bo, int bp, int co, int cp) {
    if (drawn == 1) return {bo, bp};
    if (drawn == 2) return {co, cp};
    return {ao, ap};
}

std::vector<glm::vec3> RouteWithId(int routeId) {
    std::vector<glm::vec3> route;
    for (const ::InnWay& way : Tables().innway)
        if (way.Id == routeId) route.emplace_back(way.WayX, way.WayY, way.WayZ);
    return route;
}

// Whether the building in the inn's slot shows a model that some order row is for.
bool TakesOrders(const ::Data& slot, const ::Inn& inn) {
    const ::Completed* building = Rows::FindById(slot.completed, inn.RebMapId);
    if (!building) return false;
    return std::any_of(Tables().innorder.begin(), Tables().innorder.end(),
                       [&](const ::InnOrder& o) { return o.NpcId == building->Npcid; });
}

}  // namespace

bool ShopDeal::RoomStands() {
    const ::Archive* record = GuestParts::Record();
    const int open = record ? record->RoomId : 0;
    return std::any_of(Tables().inn.begin(), Tables().inn.end(), [&](const ::Inn& inn) {
        const ::Room* room = inn.Id >= 0 && inn.Id < open ? RoomBuilding(inn.Id) : nullptr;
        return room && room->Type == 1;
    });
}

void ShopDeal::InitC(int type) {
    if (type != 0) return;
    GuestParts::Reseed();
    eng::Random& random = eng::Random::Shared();
    const ::Archive* record = GuestParts::Record();
    // Rooms are numbered by their slots, so only numbers below RoomId are open; of those, a
    // guest is sent only to a room that stands with a seat for it. A guest sent to a full room
    // would pay at the door and walk straight out again, holding one of the inn's places.
    const std::vector<const ::Inn*> rooms = RoomsWithASeat(record ? record->RoomId : 0);
    if (rooms.empty()) {
        id = -1;  // no room has a seat: the guest is turned back at the door
        Positions.clear();
        LeavePositions.clear();
        return;
    }
    const ::Inn& inn = *rooms[static_cast<size_t>(random.Range(0, static_cast<int>(rooms.size())))];
    id = inn.Id;
    const int in = random.Range(0, inn.InWay);
    const int out = random.Range(0, inn.OutWay);
    const auto [io, ip] = Variant(in, inn.InAO, inn.InAP, inn.InBO, inn.InBP, inn.InCO, inn.InCP);
    const auto [oo, op] =
        Variant(out, inn.OutAO, inn.OutAP, inn.OutBO, inn.OutBP, inn.OutCO, inn.OutCP);
    MyWay(io, ip, 1);
    MyWay(oo, op, 2);
}

void ShopDeal::MyWay(int o, int p, int type) {
    const auto& ways = Tables().innway;
    std::vector<glm::vec3> route;
    // A range reaching past the table keeps the points that exist.
    for (int k = std::max(o, 0); k < p && k < static_cast<int>(ways.size()); ++k)
        route.emplace_back(ways[k].WayX, ways[k].WayY, ways[k].WayZ);
    (type == 1 ? Positions : LeavePositions) = std::move(route);
}

void ShopDeal::Init(int type) {
    ::Data* slot = GuestParts::Slot();
    if (!slot) return;
    if (type != 0) {
        const ::Inn* inn = Rows::FindById(Tables().inn, type);
        const ::ShopInn* order = Rows::FindById(slot->shopinn, type);
        if (!inn || !order || order->State != 0 || !TakesOrders(*slot, *inn)) return;
        TakeOrderRoom(*inn);
        return;
    }
    const auto& inns = Tables().inn;
    for (size_t i = 0; i < inns.size(); ++i) {
        const ::ShopInn* order = Rows::FindById(slot->shopinn, inns[i].Id);
        if (inns[i].Type == 0 && order && order->State == 0 && TakesOrders(*slot, inns[i]))
            shopGui.push_back(static_cast<int>(i));
    }
    if (shopGui.empty()) return;
    const int drawn = GuestParts::ReseededRange(0, static_cast<int>(shopGui.size()));
    TakeOrderRoom(inns[static_cast<size_t>(shopGui[static_cast<size_t>(drawn)])]);
}

void ShopDeal::TakeOrderRoom(const ::Inn& inn) {
    id = inn.Id;
    RebMapId = inn.RebMapId;
    Positions = RouteWithId(inn.InWay);
    LeavePositions = RouteWithId(inn.OutWay);
}
