#pragma once
// A unit of the building game made by the older spawner or the building menu: a walking figure,
// a resource source, a building or a box. Walking units wander in legs of 3 units, steer round
// what their probes find, fall dormant when boxed in, engage other units by their relation rows,
// fight, pay the dead unit's resources and come back after a countdown. The build-mode handlers
// (selection, dragging, the button strip) are defined beside the building menu.

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/RaycastHit.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"
#include "player/Switcher.h"

namespace eng {
class Animator;
class Button;
class Camera;
class EventSystem;
}  // namespace eng

class ObjectControlManager : public eng::Script {
    ENG_SCRIPT(ObjectControlManager, eng::Script)
public:
    ObjectControlManager();

    bool RebornType = false;                  // rebirth kind, read at death
    std::optional<eng::RaycastHit> hit;       // last hit of the obstacle probes
    std::optional<eng::RaycastHit> hit_walk;  // last hit of the ground probe
    eng::Ref<eng::Button> CountDownBtn;       // the strip's countdown, filled while down
    glm::vec3 Place{0.0f};                    // destination of the current wander leg
    bool isspeed = true;                      // a new wander leg may be taken
    bool isoj = false;                        // was approaching a target: start a fresh leg
    int Number = 0;                           // legs since the last rest
    bool iswalk = false;                      // walking; the per-frame step runs while set
    int Id = 0;
    int type = 0;
    int Category = 0;
    bool Response = false;  // free to be engaged
    int Grod = 0;
    float Nation = 0;
    int Name = 0;
    float HP = 0;
    float Attack = 0;
    float Defense = 0;
    float AttackSpeed = 0;
    float WalkSpeed = 0;
    float RunSpeed = 0;
    float MaxAttRange = 0;  // the attack ring, counted beyond the target's Suffer
    float MinAttRange = 0;
    float Suffer = 0;  // body radius
    float LookRange = 0;
    float WorkRange = 0;                              // length of the obstacle probes
    float MaxHp = 0;                                  // hit points given back at rebirth
    int ActionId = 0;                                 // above 0 the unit offers attack spots
    int AbilityId = 0;                                // 1-based position of the unit's Ability row
    std::vector<eng::Ref<eng::Object>> Enemy;         // targets, the first the current one
    std::vector<eng::Ref<eng::Object>> AttackTarget;  // units that have this one as a target
    float angleA = 0, angleB = 0, angleC = 0, angleD = 0;  // stand angles of the spots, radians
    float RebornTime = 0;
    float RTime = 0;  // seconds left of the rebirth countdown
    bool iskai = false;
    eng::Ref<eng::Object> Materia;  // sub-model of a resource source

    // --- build mode
    eng::Ref<eng::Camera> _currentCamera;  // drags are projected through it
    eng::Ref<eng::Object> _target;         // what a drag moves (the root)
    bool isTarget = false;                 // this object is the selected one
    eng::Ref<eng::Object> House;           // the object a selection names (the model)
    bool isNo = false;
    float Scale = 0;
    eng::Ref<eng::Object> Building;  // the footprint child
    int ItemId = 0;
    int ItemType = 0;
    float AreaX = 0;
    float AreaY = 0;
    int Grid = 0;
    int AttributeId = 0;
    int GetIntId = 0;
    bool isDrag = false;
    glm::vec3 fwd{0.0f}, left{0.0f}, right{0.0f}, back{0.0f};
    int CrashNumber = 0;
    glm::vec3 dian{0.0f};  // the drag's reference point
    bool UpAndDown_Player = false;
    eng::Ref<eng::Object> BuildingSize;  // the footprint the confirm button tests
    bool isToolsAccout = false;
    int NumberData = 0;
    int BuilInt = 0;          // 1 pending, not yet bought; 0 placed
    glm::vec3 BuilPos{0.0f};  // saved place of the root: the record's key

    Switcher switcher = Switcher::NormalIdle;
    glm::vec3 gongji{0.0f};  // the current attack spot
    bool isClock = false;
    bool isAttack = false;
    eng::Ref<eng::Object> go;  // the contact the obstacle probes last chose
    bool fwd_yes = false, right_yes = false, left_yes = false, back_yes = false;
    int NumberStr = 0;   // action code chosen at engagement
    int NumberKong = 0;  // ground-probe turns in a row

    ENG_FIELDS(RebornType, isspeed, Number, iswalk, Id, type, Category, Response, Grod, Nation,
               Name, HP, Attack, Defense, AttackSpeed, WalkSpeed, RunSpeed, MaxAttRange,
               MinAttRange, Suffer, LookRange, WorkRange, MaxHp, ActionId, AbilityId, RebornTime,
               RTime, iskai, Scale, ItemId, ItemType, AreaX, AreaY, Grid, AttributeId, GetIntId,
               CrashNumber, BuilInt, isClock, NumberStr, NumberKong)

    // --- wandering and steering (ObjectControlManager.cpp)
    // Chooses the next wander leg: 3 units along one of the four axes, facing it.
    void Stochastic();
    // One frame's wander step toward `Destination`, with the ground probe ahead.
    void RanMove_Player(const glm::vec3& Destination);
    void Decrease();     // falls dormant
    void DormantWake();  // called by name from the dormant clip
    void SleepWake();    // called by name when the unit stands up again

    // --- engagement, combat and rebirth (ObjectControlManagerCombat.cpp)
    // Chooses a verb for `obj` from the relation rows and engages it.
    void Search(eng::Object* obj);
    // Engages `obj` with the verb in the hub's `work`.
    void BehaviorCut(eng::Object* obj);
    void WorkTalk(eng::Object* obj, int str);
    void WorkPlayer(eng::Object* obj, int str);
    void AttackEnemy(eng::Object* obj, int str);
    void AddEnemy(eng::Object* obj);
    // One approach step toward `go`, acting at the target when in place.
    void MotionAttack(eng::Object* go);
    void PlayerMove(eng::Object* go);
    // The four attack stand angles from the unit's Action row (ActionId above 0 only).
    void AttackPoint();
    void SubtractHp();           // strikes the current target; called by the attack clip
    void DieDropOut(float str);  // pays the resources of the dead unit with id `str`
    void Clock();                // one frame of the rebirth countdown
    void ResurGence();           // rebirth, 1.5 s after the countdown ran out
    glm::vec3 AttackSpot(eng::Object& target);  // where this unit stands to act on `target`

    // --- the per-frame step of a unit (ObjectControlManagerStep.cpp)
    void Update() override;

    // --- build-mode handlers (ObjectControlManagerBuild.cpp)
    void Start() override;
    void OnPointerClick(const eng::PointerEvent& event) override;
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnDrag(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;
    // Fills the button strip: 0 for a pending building (set 1), otherwise the sets of the
    // object rows whose AttributeId is this unit's Id.
    void UpBtn(int kind);
    // Puts the selected object back at its saved place, when it has a record.
    void FwPoint();
    // The older tap handler; nothing calls it.
    void Onpointer();
    // Whether the caster finds any widget under the pointer; nothing calls it.
    bool IsUI(const eng::EventSystem& caster) const;
    // Scatters the object's decorations of "Json/Scenery" over it; nothing calls it.
    void Rand_Generate();

    // The parts of the handlers the tests drive with a screen point.
    void PressAt(glm::vec2 screen);
    void DragTo(glm::vec2 screen);
    void Release();
    // Whether this is a walking unit that is alive.
    bool IsLivingUnit() const { return HP >= 1 && (type == 1 || type == 2); }
    bool IsDormant() const {
        return switcher == Switcher::Dormant_Coma || switcher == Switcher::Dormant_Wake;
    }
    // The object that movement, turning and snapping act on: the parent, or this one.
    eng::Object& Root() const;
    // The unit behaviour of `o`, when `o` is there and has one.
    static ObjectControlManager* UnitOf(eng::Object* o);

    ENG_METHODS(FwPoint, Onpointer, Rand_Generate, Stochastic, Decrease, DormantWake, SleepWake,
                AttackPoint, SubtractHp, DieDropOut, Clock, ResurGence)

private:
    // Obstacle steering with the four probes; the objects found replace the arguments when
    // `isDirection` casts them afresh. Returns the contact it stopped at because that one is
    // free to be engaged, else none.
    eng::Object* AutomaticPathfinding(eng::Object* gameObject_fwd, eng::Object* gameObject_right,
                                      eng::Object* gameObject_left, eng::Object* gameObject_back,
                                      bool isDirection);
    // The turn away from a blocked front and the wander step that follows (or dormancy).
    void SteerPast();
    void PlayerAttack();
    eng::Animator* Anim() const;
    static glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float step);
    static float YawOf(const eng::Object& root);  // degrees, read from where it faces
    static void SetYaw(eng::Object& root, float degrees);
    // The world point under `screen` at the depth of `_target` along the camera's forward axis.
    glm::vec3 PointAtTargetDepth(glm::vec2 screen) const;
    void Select();
    // The per-frame step's parts.
    void ForgetGoneTargets();
    void WanderStep();

    int order_ = 0;  // creation order: two units at one point step apart by it
};
