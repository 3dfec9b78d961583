#pragma once
// The companion's walk on a trip, on its model (added switched off when the model is built): it
// walks the loop of way points from one to the trip's last, says each point's line, rolls one
// find of loot into the slot's basket at every point it reaches, and comes home.

#include <glm/glm.hpp>

#include "platform/scene/Script.h"

class TuanGo : public eng::Script {
    ENG_SCRIPT(TuanGo, eng::Script)
public:
    static constexpr int kLoopPoints = 60;  // the loop: the first rows of InnWay
    static constexpr float kReach = 0.2f;   // a way point counts as reached this close
    static constexpr float kWalkSpeed = 4.0f;
    static constexpr float kRideSpeed = 6.0f;  // with a vehicle picked
    static constexpr int kLootRows = 15;       // a trip rolls among Drop rows Type .. Type + 14
    static constexpr int kHomeText = 336;      // Language position of the homecoming toast

    float speed = 0;
    bool Go = false;     // walking
    int Op = 0;          // the way point walked to
    int Tp = 0;          // the last way point
    glm::vec3 Pd{0.0f};  // where way point Op stands
    int Type = 0;        // the first Drop row of the loot rolls
    glm::vec3 Cc{1.0f};  // the model's scale when the walk began

    ENG_FIELDS(speed, Go, Op, Tp, Type)

    // Walks from way point `o` to `p`, rolling loot from Drop row `type` on.
    void Init(int o, int p, int type);
    // Heads for way point `p`, and tells the companion it is there now.
    void XunD(int p);
    void FixedUpdate() override;
    void MoveT();
    // One find: an item of the trip's Drop rows into the basket.
    void Huoqu();
    // The walk ends: the model comes home.
    void Dj();
    void Home();
    // Collecting ends the trip: the model stops where it is and stands at home again, shown, with
    // nothing said.
    void Stop();

    ENG_METHODS(Dj, Home, Stop)

private:
    void SetRunSpeed(float value);
    void Arrive();
};
