#pragma once
// A pen's animal, the cow and the chicken alike: it waits for its pen's record, wanders on a
// leash of 10 units round its home anchor, stops and faces the player figure while the figure
// stands by it, turns from whatever else it bumps into and rests after every sixth leg or bump.
// Fed, it runs home, lies there for its production time and then leaves its product at its
// product anchor; once the product is taken it is idle again. The production state lives in the
// pen's record of the slot's placed buildings, so it goes on while the game is closed.
//
// The pen's record is the placed building whose ID is the pen's unit Id and whose x, y, z equal
// the world position of the pen's frame exactly, as every reader of placed buildings matches it.
// An animal whose pen lacks its anchors (or that stands in no pen) logs it and stands still.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

struct Architecture;
namespace eng {
class Animator;
class Collider;
}  // namespace eng

class PenAnimal : public eng::Script {
    ENG_SCRIPT(PenAnimal, eng::Script)
public:
    static constexpr float kLeash = 10;        // farther than this from home it heads back
    static constexpr float kLeg = 5;           // length of a wandering leg and of a bump's turn
    static constexpr float kArrived = 0.1f;    // at a target or at home
    static constexpr float kBumpHeight = 2;    // a bump's new target lies at this height
    static constexpr int kLegsBeforeRest = 5;  // the sixth leg or bump since a rest starts one
    static constexpr float kRestSeconds = 5;
    static constexpr float kWander = 0.9f;  // the animator's "speed" while wandering
    static constexpr float kRun = 1.5f;     // and while running home
    // Pen record states (Architecture::isManufacture).
    static constexpr int kIdle = 0, kProducing = 1, kReady = 2;
    // Storage orders.
    static constexpr int kOrderReady = 0, kOrderProducing = 1, kOrderIdle = 2;

    // Animal states (Zt).
    static constexpr int kWaiting = 0, kWandering = 1, kReturning = 2, kLying = 3, kProductOut = 4;

    int Zt = kWaiting;
    bool isJC = false;            // the pen record was found and the start state taken from it
    bool isBackH = false;         // running home after a feeding
    int MakeTime = 30;            // production time, seconds
    int str = 0;                  // world-object row (list position) of the product
    int Number = 1;               // products written to the record
    eng::Ref<eng::Object> Build;  // the pen object: the animal's grandparent
    float WalkSpeed = 0;
    float RunSpeed = 0;
    glm::vec3 mb{0.0f};      // the current point on the way home
    float Ztime = 30;        // production countdown, seconds
    bool iskeepTiem = true;  // the countdown is stopped
    glm::vec3 End{0.0f};     // the current wandering target
    float WorkRange = 3;
    eng::Ref<eng::Object> go;
    bool istalk = false;  // the player figure stands in the animal's trigger
    int Times = 0;        // legs and bumps since the last rest
    bool isRest = false;
    float RestTime = kRestSeconds;
    bool isEgg = false;  // a product is out and not yet taken

    ENG_FIELDS(Zt, isJC, isBackH, MakeTime, str, Number, WalkSpeed, RunSpeed, Ztime, iskeepTiem,
               WorkRange, istalk, Times, isRest, RestTime, isEgg)

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;

    // Feeding: the animal runs home and its record is marked producing at once.
    void OpenLay();
    // A hook for the clips' events; does nothing.
    void OutBusy() {}
    // Writes every matching record: kOrderReady product ready (and the product laid),
    // kOrderProducing producing from now, any other order idle.
    void Storage(int order);
    // Takes up a producing record at time `t` (seconds since 0001-01-01 UTC).
    void CurrentTime(double t);
    // The product of world-object row `n` at the product anchor.
    void LayEgg(int n);
    // One fixed step of wandering, and one of running home.
    void Move();
    void MoveH();

    // The UTC time now in the records' unit: seconds since 0001-01-01 00:00:00 UTC.
    static double Now();
    // The first record of this animal's pen, and all of them, in list order.
    ::Architecture* FirstRecord() const;
    std::vector<::Architecture*> Records() const;

    // The anchor it wanders round, runs to and lies at, and the one its product lies at.
    virtual eng::Object* Home() const = 0;
    virtual eng::Object* ProductPlace() const = 0;
    // The product last laid.
    virtual eng::Object* Product() const = 0;

    ENG_METHODS(OpenLay, OutBusy)

protected:
    PenAnimal(int product, float walk, float run) : str(product), WalkSpeed(walk), RunSpeed(run) {}
    // Finds the anchors under the pen by name.
    virtual void FindAnchors() = 0;
    virtual std::string ProductName() const = 0;
    virtual void KeepProduct(eng::Object* product) = 0;

private:
    void TakeUpRecord();
    void WanderStep();
    void ReturnStep();
    void CountDown();
    void WatchProduct();
    void LieDown();
    void CountLegOrBump();
    void SetCollider(bool on);
    void SetSpeed(float value);
    void SetLay(bool on);
    eng::Animator* Ani() const;
    bool Matches(const ::Architecture& record) const;
    bool Reacts() const { return isJC && Zt != kReturning && Zt != kLying; }

    bool anchored_ = false;  // its pen has the anchors it needs
};
