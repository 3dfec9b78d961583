// The guest inside: seat choice, the room's activity, the seat fee and the continuation.
#include <charconv>
#include <string>

#include "guests/GuestParts.h"
#include "guests/Room.h"
#include "guests/ShopNpcMove.h"
#include "platform/core/Time.h"
#include "shell/UiManager.h"

namespace {

// Seconds of one activity in room `room`.
int ActivityTime(int room) {
    switch (room) {
        case 3:
            return 8;
        case 4:
            return 10;
        case 6:
            return 4;
        case 10:
            return 20;
        default:
            return 5;
    }
}

// A seat's name read as a list position; -1 when it is not a decimal integer of 0 or more.
int SeatPosition(const std::string& name) {
    int value = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (error != std::errc{} || end != name.data() + name.size() || value < 0) return -1;
    return value;
}

}  // namespace

eng::Object* ShopNpcMove::FindRoom() const {
    return FindRoom(MyRoom);
}

eng::Object* ShopNpcMove::FindRoom(int number) const {
    const UiManager* hub = UiManager::_Instance.get();
    eng::Object* root = hub ? hub->Broot.get() : nullptr;
    if (!root) return nullptr;
    const std::string name = std::to_string(number);
    for (const auto& child : root->children())
        if (child->name() == name) return child.get();
    return nullptr;
}

eng::Object* ShopNpcMove::FreeSeat(eng::Object& room, int seats) const {
    for (int i = 0; i < seats; ++i) {
        eng::Object* seat = room.child(static_cast<size_t>(i));
        if (seat && seat->childCount() == 0) return seat;
    }
    return nullptr;
}

void ShopNpcMove::TakeSeat(eng::Object& seat) {
    eng::Object& self = *gameObject();
    Build = &seat;
    End = seat.position();
    EndT = {End.x, self.position().y, End.z};
    self.SetParent(&seat, true);
    GuestParts::SetSpeed(self, speed);
}

void ShopNpcMove::Canyu() {
    GuestParts::SetSpeed(*gameObject(), 0);
    eng::Object* room = FindRoom();
    ::Room* inn = room ? room->GetComponent<::Room>() : nullptr;
    // No building of that number stands (or it is no room): there is nothing to sit in.
    if (!inn) return ToLeve();
    Room = room;
    if (inn->Type != 1) return;  // waits here and asks again at the next step
    if (inn->NowNpc >= inn->MaxNpc) {
        GuestParts::SayOneOf(gameObject(), inn->MaxNpc > 0 ? 32 : 35);
        return ToLeve();
    }
    eng::Object* seat = FreeSeat(*room, inn->MaxNpc);
    if (!seat) return ToLeve();
    TakeSeat(*seat);
    ++inn->NowNpc;
    st = 2;
}

void ShopNpcMove::ToLeve() {
    GuestParts::SetSpeed(*gameObject(), speed);
    st = 3;
}

int ShopNpcMove::RoomTi() const {
    return ActivityTime(MyRoom);
}

void ShopNpcMove::GoDO() {
    if (!StepTo(EndT, 0.2f, false, false)) return;
    GuestParts::SetSpeed(*gameObject(), 0);
    gameObject()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    Work();
    DoThing(ActivityTime(MyRoom), 0);
}

// The room's activity: what the guest says, its pose, and whether it lies on the seat itself.
void ShopNpcMove::Work() {
    const std::string seat = Build ? Build->name() : std::string();
    int say = -1, pose = -1;
    bool onto = false;
    switch (MyRoom) {
        case 1:
        case 2:
        case 12:
        case 15:
            say = 8, pose = 1;
            break;
        case 3:
        case 4:
            say = 11, pose = 2, onto = true;
            break;
        case 6:
            say = 23, pose = 6;
            break;
        case 7:
        case 11:
            if (seat != "7") say = 26, pose = 5;
            break;
        case 9:
            say = seat == "43" ? 17 : 20, pose = seat == "43" ? 4 : 1;
            break;
        case 10:
            say = 14, pose = 3, onto = true;
            break;
        case 13:
            say = 59, pose = 2, onto = true;
            break;
        case 14:
            say = 56;
            if (seat != "73") pose = 2, onto = true;
            break;
        default:
            break;  // 5, 8 and the rest: nothing to say or show
    }
    if (say >= 0) GuestParts::SayOneOf(gameObject(), say);
    if (pose >= 0) GuestParts::SetPose(*gameObject(), pose);
    if (onto) gameObject()->SetPosition(End);
}

void ShopNpcMove::DoThing(int Time, int /*over_type*/) {
    const long long fee = SeatFee();
    if (fee >= 1) Pay(fee);
    DoTime = static_cast<float>(Time);
    st = 5;
}

// Mbo / 10 plus Mbo / 20 for each tip level of the seat (its AcctonTree entry's state).
long long ShopNpcMove::SeatFee() const {
    const ::Archive* record = GuestParts::Record();
    if (!record) return 0;
    int tip = 0;
    const UiManager* hub = UiManager::_Instance.get();
    const int position = Build ? SeatPosition(Build->name()) : -1;
    if (hub && hub->playerdata && position >= 0 &&
        position < static_cast<int>(hub->playerdata->AcctonTree.size()))
        tip = hub->playerdata->AcctonTree[static_cast<size_t>(position)].state;
    return record->Mbo / 10 + (record->Mbo / 20) * tip;
}

void ShopNpcMove::Timer() {
    DoTime -= eng::Time::fixedDeltaTime();
    if (DoTime >= 0) return;
    DoTime = 0;
    GuestParts::SetPose(*gameObject(), 0);
    gameObject()->SetPosition(EndT);
    if (Tu > 0) return JiXu();
    if (::Room* inn = Room ? Room->GetComponent<::Room>() : nullptr) --inn->NowNpc;
    gameObject()->SetParent(nullptr, true);
    st = 3;
}

void ShopNpcMove::JiXu() {
    --Tu;
    ::Room* inn = Room ? Room->GetComponent<::Room>() : nullptr;
    if (!inn || inn->Type != 1 || inn->NowNpc >= inn->MaxNpc) return;
    if (eng::Object* seat = FreeSeat(*Room, inn->MaxNpc)) TakeSeat(*seat);
    st = 2;
}
