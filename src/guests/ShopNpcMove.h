#pragma once
// An inn guest: walks its arrival route to the inn door, is let in or turned back there, walks
// the inn route of the room it drew, sits and does the room's activity on up to four seats,
// paying a fee each time, then leaves by its exit route to its leaving point.

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Script.h"

class ShopNpcMove : public eng::Script {
    ENG_SCRIPT(ShopNpcMove, eng::Script)
public:
    // --- set or read by the spawners, the parked cars and the order-guest restore
    int InType = 0;  // 0 walk-in, 9 driver of a parked car, 10 brought by the flying carrier
    eng::Ref<eng::Object> MyCar;
    glm::vec3 EndP{186, 2, 92};             // leaving point, where the guest is removed
    std::vector<glm::vec3> LeavePositions;  // exit route
    int shopid = 0;                         // ordered dish
    int id = 0;                             // inn id of an order guest's record
    int RebMapId = 0;
    bool isGoods = false;
    bool isMove = false;
    bool isTrigger = false;
    int innway = 0;  // not 0: the room draw at the door is skipped

    // --- the state machine
    int st = 9;  // 9 made, 0 arrival, 1 inn route, 2 to the seat, 5 activity, 3 exit, 4 leaving
    int goty = 0;
    std::vector<glm::vec3> IntoPos;
    int Intoindex = 0;
    std::vector<glm::vec3> positions;
    int index = 0;
    int Leaveindex = 0;
    float speed = 0.8f;  // the animator's "Speed" while walking
    float Msp = 1.5f;    // units a second
    int MyRoom = 0;
    eng::Ref<eng::Object> Room;
    eng::Ref<eng::Object> Build;  // the seat
    glm::vec3 End{0.0f};
    glm::vec3 EndT{0.0f};
    float DoTime = 0;
    int Tu = 3;  // further activities allowed
    glm::vec3 Enda{155, 2.6f, 92.5f};
    glm::vec3 Endb{158, 2.6f, 92.5f};
    glm::vec3 Endc{159, 2, 92.5f};
    glm::vec3 Endd{163, 2, 92.5f};
    eng::Ref<eng::Object> stay;  // the order bubble
    // --- the older walkers and the room tour
    bool isInteraction = false;
    bool isGoOut = false;
    int TuRoom = 0;  // the room the tour is at
    int fx = 0;      // the tour's direction: 1 up the rooms, -1 back
    std::vector<glm::vec3> IntoPosT;

    void Init();
    // Guest route `type` (1..8) as the arrival route; other numbers keep the route.
    void PosDo(int type);
    // Pays the seat fee and starts an activity of `Time` seconds.
    void DoThing(int Time, int over_type);
    void displayStatus();
    void DesStatus();
    void Canyu();
    void JiXu();
    // The older walkers: the inn route at `speed` with no speed factor, the exit route at Msp.
    void Move();
    void LeaveOut();
    // Seconds of one activity in the guest's room.
    int RoomTi() const;
    void NpcSpeak();
    void ShopChat(int chatID);
    // Waits T seconds in whole seconds, then leaves its seat (OpenGo).
    eng::Routine byTimeSubtract(int T);
    void OpenGo();
    std::string Xians(int64_t bo) const;
    // Places an order for the guest's room building and writes it to the inn's order record.
    void DealGoods();
    // The room tour: seat in TuRoom, or walk on (TuLeve, Leoron) by the tour's ways.
    void CanTu();
    void TuLeve();
    void Leoron();
    void TuOWay();
    void TuPWay();
    // Whether the guest holds one of the inn's places now (counted in NPp).
    bool CountedInside() const;

    // Animation events of the guest's clips. IsArchery shoots a harmless arrow from kArrowFrom
    // ahead at a point kArrowAim ahead.
    static constexpr float kArrowFrom = 0.5f;
    static constexpr float kArrowAim = 6.0f;
    void ShuiJiao();
    void QiChuang();
    void IsArchery();
    void OutBusy() {}
    void OverFish() {}
    void OutAtt() {}

    void FixedUpdate() override;

    ENG_FIELDS(InType, shopid, id, RebMapId, isGoods, isMove, isTrigger, innway, speed, Msp)
    ENG_METHODS(Init, PosDo, displayStatus, DesStatus, Canyu, JiXu, ShuiJiao, QiChuang, IsArchery,
                OutBusy, OverFish, OutAtt)

private:
    // --- walking
    bool WalkRoute(std::vector<glm::vec3>& route, int& next, bool snapAtEnd, bool setSpeed);
    bool StepTo(const glm::vec3& target, float reach, bool lookLevel, bool local);
    // --- stages
    void InorOut();
    void TurnBack();
    void LetIn(bool counted);
    void ToLeve();
    void GoDO();
    void Work();
    void Timer();
    void LeaveMove();
    void GoOut();
    void Remove();
    void FaXin();
    // --- seats
    eng::Object* FindRoom() const;
    eng::Object* FindRoom(int number) const;
    eng::Object* FreeSeat(eng::Object& room, int seats) const;
    void TakeSeat(eng::Object& seat);
    long long SeatFee() const;
    void Pay(long long amount);
};
