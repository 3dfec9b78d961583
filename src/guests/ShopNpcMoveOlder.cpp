// The guest's older walkers, its lines, the timed way out, the order placement and the room
// tour: operations kept for the orders panel and for templates, which the guest's own stages do
// not use.
#include <algorithm>

#include "guests/CoinTools.h"
#include "guests/GuestParts.h"
#include "guests/Room.h"
#include "guests/ShopDeal.h"
#include "guests/ShopNpcMove.h"
#include "guests/VehicleSteps.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Routine.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

namespace {

constexpr int kIdleLine = 638;

const DataManager& Tables() {
    return *DataManager::_Instance;
}

// The InnWay points at list positions o .. p - 1 (those that exist).
std::vector<glm::vec3> Ways(int o, int p) {
    const auto& ways = Tables().innway;
    std::vector<glm::vec3> route;
    // Both ends are clipped, so o = -2 and p = 3 give positions 0, 1 and 2, and an o at or past p
    // gives an empty route.
    for (int k = std::max(o, 0); k < p && k < static_cast<int>(ways.size()); ++k)
        route.emplace_back(ways[k].WayX, ways[k].WayY, ways[k].WayZ);
    return route;
}

// The tour's way: from a drawn start below `o` up to a drawn end below `p`.
std::vector<glm::vec3> DrawnWay(int o, int p) {
    GuestParts::Reseed();
    eng::Random& random = eng::Random::Shared();
    // The two draws are independent. A start of 7 with an end of 11 gives positions 7 to 10, while
    // a start of 9 with an end of 4 gives no points.
    const int from = random.Range(0, o);
    const int to = random.Range(0, p);
    return Ways(from, to);
}

}  // namespace

// Walks in local space and moves `speed` units a second, so 0.8 with a fixed step of 0.02 s covers
// 0.016 units a call. The call that reaches the last point raises isGoods and isTrigger; a further
// call finds the route used up and raises isGoOut.
void ShopNpcMove::Move() {
    eng::Object& self = *gameObject();
    if (index >= static_cast<int>(positions.size())) {
        GuestParts::SetSpeed(self, 0);
        isGoOut = true;
        isInteraction = false;
        return;
    }
    GuestParts::SetSpeed(self, speed);
    const glm::vec3 target = positions[static_cast<size_t>(index)];
    const glm::vec3 next =
        VehicleSteps::Toward(self.localPosition(), target, speed * eng::Time::fixedDeltaTime());
    self.SetLocalPosition(next);
    // A point counts as reached within 0.2 units; only the last one is snapped to exactly.
    if (glm::distance(next, target) >= 0.2f) return;
    if (++index < static_cast<int>(positions.size())) return;
    self.SetLocalPosition(target);
    GuestParts::SetSpeed(self, 0);
    isInteraction = false;
    isGoods = true;
    isTrigger = true;
}

void ShopNpcMove::LeaveOut() {
    isGoods = false;
    eng::Object& self = *gameObject();
    if (Leaveindex < static_cast<int>(LeavePositions.size())) {
        GuestParts::SetSpeed(self, speed);
        const glm::vec3 target = LeavePositions[static_cast<size_t>(Leaveindex)];
        const glm::vec3 next =
            VehicleSteps::Toward(self.position(), target, Msp * eng::Time::fixedDeltaTime());
        self.SetPosition(next);
        if (glm::distance(next, target) < 0.2f) ++Leaveindex;
        // Reaching the last point falls through, so the place is given up and st changes in the
        // same step. An empty route does so on the first call.
        if (Leaveindex < static_cast<int>(LeavePositions.size())) return;
    }
    if (::Archive* record = GuestParts::Record(); record && record->NPp > 0) --record->NPp;
    st = 4;
}

void ShopNpcMove::NpcSpeak() {
    Tools::HinSpeakPanel(gameObject(), kIdleLine);
}

void ShopNpcMove::ShopChat(int chatID) {
    Tools::HinSpeakPanel(gameObject(), chatID);
}

eng::Routine ShopNpcMove::byTimeSubtract(int T) {
    while (T > 0) {
        co_await eng::WaitSeconds(1.0f);
        --T;
    }
    // A T of 0 or less gets here without waiting. StopAllRoutines comes last because it ends the
    // script's routines, this one included.
    OpenGo();
    StopAllRoutines();
}

void ShopNpcMove::OpenGo() {
    if (::Room* inn = Room ? Room->GetComponent<::Room>() : nullptr) --inn->NowNpc;
    // FreeSeat takes a seat as free when it has no children, so detaching the guest is what frees
    // it. This has to go together with the NowNpc decrement above, or the room's count and its
    // seats would disagree.
    gameObject()->SetParent(nullptr, true);
    GuestParts::SetSpeed(*gameObject(), speed);
    st = 3;
}

std::string ShopNpcMove::Xians(int64_t bo) const {
    return Tools::Xians(bo);
}

// Works in two parts: the building RebMapId names may move from State 1 to 2 and give a new dish,
// then the order record with this guest's id is filled in. If no such record exists, the changes
// of the first part still stand.
void ShopNpcMove::DealGoods() {
    ::Data* slot = GuestParts::Slot();
    const ::Archive* record = GuestParts::Record();
    if (!slot || !record) return;
    for (::Completed& building : slot->completed) {
        if (building.Id != RebMapId) continue;
        for (const ::InnOrder& order : Tables().innorder) {
            if (order.NpcId != building.Npcid || order.MinLv > record->LV ||
                record->LV > order.MaxLv)
                continue;
            if (building.State == 1) building.State = 2;
            // The upper bound is exclusive, hence the + 1: MinFood 3 and MaxFood 5 can give 3, 4
            // or 5.
            shopid = eng::Random::Shared().Range(order.MinFood, order.MaxFood + 1);
            break;
        }
    }
    auto placed = std::find_if(slot->shopinn.begin(), slot->shopinn.end(),
                               [&](const ::ShopInn& order) { return order.Id == id; });
    if (placed == slot->shopinn.end()) return;
    placed->State = 3;
    const auto& guests = Tables().innguest;
    // ShopDeal::str is used as a list position in innguest; outside the list, the order keeps its
    // NpcId.
    if (ShopDeal::str >= 0 && ShopDeal::str < static_cast<int>(guests.size()))
        placed->NpcId = guests[static_cast<size_t>(ShopDeal::str)].NpcId;
    placed->OrderDishes = shopid;
    placed->Index = id;
}

// --- the room tour: on to the neighbouring rooms, up to the last open one and back

void ShopNpcMove::CanTu() {
    eng::Object* room = FindRoom(TuRoom);
    ::Room* inn = room ? room->GetComponent<::Room>() : nullptr;
    // The room must be of Type 1, have a place left by its count and have a seat without a child;
    // failing one of these, the tour goes on.
    eng::Object* seat =
        inn && inn->Type == 1 && inn->NowNpc < inn->MaxNpc ? FreeSeat(*room, inn->MaxNpc) : nullptr;
    if (!seat) return TuLeve();
    Room = room;
    Build = seat;
    End = seat->position();
    gameObject()->SetParent(seat, true);
    ++inn->NowNpc;
    st = 2;
}

void ShopNpcMove::TuLeve() {
    if (MyRoom != TuRoom) return Leoron();
    GuestParts::SetSpeed(*gameObject(), speed);
    st = 3;
}

// Each step up costs one Tu and steps back cost none. With MyRoom 3, five open rooms and Tu 3, the
// tour goes to 4 and 5, turns, and comes back through 4 to 3.
void ShopNpcMove::Leoron() {
    const ::Archive* record = GuestParts::Record();
    // Without a record no room counts as open, so a tour that has not begun ends in st 3.
    const int open = record ? record->RoomId : 0;
    if (fx == 0) {
        if (open >= 4 && MyRoom < open) {
            fx = 1;
            TuRoom = MyRoom + 1;
            --Tu;
            TuOWay();
            st = 6;
        } else {
            st = 3;
        }
    } else if (fx == 1) {
        if (TuRoom < open && Tu > 0) {
            ++TuRoom;
            TuOWay();
            --Tu;
        } else {
            fx = -1;
            --TuRoom;
            TuPWay();
        }
        st = 6;
    } else if (fx == -1) {
        if (TuRoom != MyRoom) {
            --TuRoom;
            TuPWay();
            st = 6;
        } else {
            st = 3;
        }
    }
}

void ShopNpcMove::TuOWay() {
    // TuRoom must already hold the room being headed for, since its row supplies the bounds. An
    // unknown room keeps the previous IntoPosT.
    if (const ::Inn* inn = Rows::FindById(Tables().inn, TuRoom))
        IntoPosT = DrawnWay(inn->InBO, inn->InBP);
}

void ShopNpcMove::TuPWay() {
    if (const ::Inn* inn = Rows::FindById(Tables().inn, TuRoom))
        IntoPosT = DrawnWay(inn->InCO, inn->InCP);
}
