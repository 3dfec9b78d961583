/*
 * Moves one guest from its spawner to the inn door, settles there whether it may enter, and steps
 * its later states from FixedUpdate. A spawner sets InType, picks the arrival route with PosDo and
 * starts it with Init. At the door the guest either turns back or takes the room and routes just
 * drawn by ShopDeal, pays, and walks the inn route to its seat. The inn's guest count in the save
 * record is raised here and recomputed elsewhere through CountedInside, so both must agree on who
 * counts.
 */
#include "guests/ShopNpcMove.h"

#include "guests/GuestParts.h"
#include "guests/Room.h"
#include "guests/ShopDeal.h"
#include "guests/VehicleSteps.h"
#include "platform/core/Time.h"
#include "platform/scene/Registry.h"
#include "shell/UiManager.h"

ENG_REGISTER(ShopNpcMove)

namespace {

// Every arrival route ends with the door run.
const glm::vec3 kDoorRun[] = {{159, 2, 91.5f}, {158, 2.6f, 91.5f}, {155, 2.6f, 91.5f}};

// Expects 1 to 8, which PosDo checks, as type - 1 indexes the table directly. Type 6 gives its two
// points plus the three of the door run, five in all.
std::vector<glm::vec3> GuestRoute(int type) {
    static const std::vector<glm::vec3> before[] = {
        {{168, 2, 91.5f}},
        {{153, 2, 109}, {163, 2, 109}, {163, 2, 91.5f}},
        {{153, 2, 75}, {163, 2, 75}, {163, 2, 91.5f}},
        {{175, 1, 108}, {175, 2, 105.5f}, {175, 2, 105}, {172, 2, 105}, {172, 2, 91.5f}},
        {{163, 2, 107}, {163, 2, 91.5f}},
        {{163, 2, 77}, {163, 2, 91.5f}},
        {{177.5f, 3, 77},
         {177.5f, 2.5f, 77},
         {175.5f, 2.5f, 77},
         {174.5f, 2, 77},
         {164, 2, 77},
         {164, 2, 91.5f}},
        {{165, 2, 91.5f}},
    };
    std::vector<glm::vec3> route = before[type - 1];
    route.insert(route.end(), std::begin(kDoorRun), std::end(kDoorRun));
    return route;
}

// The hub's Sdx scales the walking pace: at a 0.02 s step, Sdx 2 gives 0.04, which StepTo
// multiplies by Msp. Without a hub the factor is 1.
float StepLength() {
    const UiManager* hub = UiManager::_Instance.get();
    return eng::Time::fixedDeltaTime() * (hub ? hub->Sdx : 1.0f);
}

}  // namespace

void ShopNpcMove::Init() {
    st = 0;
    if (InType == 0 || InType == 9 || InType == 10) GuestParts::SetSpeed(*gameObject(), speed);
}

void ShopNpcMove::PosDo(int type) {
    // An unknown type keeps the present route and index.
    if (type < 1 || type > 8) return;
    IntoPos = GuestRoute(type);
    Intoindex = 0;
    GuestParts::SetSpeed(*gameObject(), speed);
}

void ShopNpcMove::FixedUpdate() {
    switch (st) {
        case 0:
            if (WalkRoute(IntoPos, Intoindex, true, false)) InorOut();
            break;
        case 1:
            if (WalkRoute(positions, index, true, true)) Canyu();
            break;
        case 2:
            GoDO();
            break;
        case 5:
            Timer();
            break;
        case 3:
            LeaveMove();
            break;
        case 4:
            GoOut();
            break;
        default:
            break;  // 9: not started yet
    }
}

bool ShopNpcMove::CountedInside() const {
    // States 1, 2, 5 and 3 lie between being let in and going away. InType 10 is left out because
    // LetIn never adds it to NPp; counting it here would raise the total in SettleInn.
    return InType != 10 && (st == 1 || st == 2 || st == 5 || st == 3);
}

// --- walking

// One step along `route`; true once its last point is reached (at once for an empty route).
bool ShopNpcMove::WalkRoute(std::vector<glm::vec3>& route, int& next, bool snapAtEnd,
                            bool setSpeed) {
    if (next >= static_cast<int>(route.size())) return true;
    if (setSpeed) GuestParts::SetSpeed(*gameObject(), speed);
    const glm::vec3 target = route[next];
    if (!StepTo(target, 0.2f, true, snapAtEnd)) return false;
    // A route of three points returns true only when next goes from 2 to 3; later calls return
    // true at once.
    if (++next < static_cast<int>(route.size())) return false;
    if (snapAtEnd) gameObject()->SetLocalPosition(target);
    return true;
}

// Moves toward `target` by at most one step; true when it is closer than `reach`. The arrival and
// inn routes move the local position (the guest has no parent then), the rest the world one.
bool ShopNpcMove::StepTo(const glm::vec3& target, float reach, bool lookLevel, bool local) {
    eng::Object& self = *gameObject();
    const glm::vec3 here = local ? self.localPosition() : self.position();
    // Already close enough: the guest neither turns nor moves.
    if (glm::distance(here, target) < reach) return true;
    VehicleSteps::Face(self, lookLevel ? VehicleSteps::AtOwnHeight(self, target) : target);
    const glm::vec3 next = VehicleSteps::Toward(here, target, Msp * StepLength());
    if (local)
        self.SetLocalPosition(next);
    else
        self.SetPosition(next);
    return glm::distance(next, target) < reach;
}

// --- the door

void ShopNpcMove::InorOut() {
    GuestParts::SetSpeed(*gameObject(), 0);
    ::Archive* record = GuestParts::Record();
    // Without a record st stays 0, and since the route is finished the door is tried again on the
    // next step.
    if (!record) return;
    if (record->RoomId == 0) return TurnBack();
    // This comes after the check for open rooms but before the cap, so such a guest still needs a
    // room yet ignores a full inn.
    if (InType == 10) return LetIn(false);
    // With MPp 10, a guest arriving at NPp 9 may enter and one arriving at NPp 10 is turned back.
    if (record->NPp >= record->MPp) return TurnBack();
    LetIn(true);
}

// Nothing is paid or counted on this path; st 4 hands the guest to GoOut on the next step.
void ShopNpcMove::TurnBack() {
    GuestParts::SayOneOf(gameObject(), 29);
    goty = 5;
    st = 4;
}

// The caller must have checked that the record exists, as it is dereferenced at once.
void ShopNpcMove::LetIn(bool counted) {
    ::Archive& record = *GuestParts::Record();
    ShopDeal::InitC(innway);
    // Tested before paying and counting, so a guest without a seat costs nothing and holds no
    // place.
    if (innway == 0 && ShopDeal::id < 0) return TurnBack();  // no room has a seat for it
    // The draw results are shared and the next draw overwrites them, so room and routes are copied
    // straight away.
    MyRoom = ShopDeal::id;
    positions = ShopDeal::Positions;
    index = 0;
    LeavePositions = ShopDeal::LeavePositions;
    Leaveindex = 0;
    Pay(record.Mbo);
    if (counted) ++record.NPp;
    st = 1;
}

void ShopNpcMove::Pay(long long amount) {
    ShopDeal::PayCoins(amount);
    GuestParts::FloatCoins(*gameObject(), amount);
}
