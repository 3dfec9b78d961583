#pragma once
// A unit of the building game made by the older spawner or the building menu: its kind,
// footprint and statistics, the walking switches the build mode stops and starts, and the
// build-mode handlers (selection, dragging, the button strip), defined beside the building menu.

#include <array>
#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Camera;
class EventSystem;
}  // namespace eng

// The unit's action states; the build mode only tells the two dormant ones apart.
enum class Switcher { Idle, Walk, Work, Attack, Dormant_Coma, Dormant_Wake };

class ObjectControlManager : public eng::Script {
    ENG_SCRIPT(ObjectControlManager, eng::Script)
public:
    // --- the unit
    int type = 0;
    int Category = 0;
    int Grid = 0;
    int Grod = 0;
    int GetIntId = 0;
    int Id = 0;
    int Name = 0;
    int ActionId = 0;
    int AbilityId = 0;
    int CrashNumber = 0;
    float Scale = 0;
    float AreaX = 0;
    float AreaY = 0;
    float Nation = 0;
    float HP = 0;
    float Attack = 0;
    float Defense = 0;
    float AttackSpeed = 0;
    float WalkSpeed = 0;
    float RunSpeed = 0;
    float MaxAttRange = 0;
    float MinAttRange = 0;
    float RebornTime = 0;
    float Suffer = 0;
    float WorkRange = 0;
    bool Response = false;
    bool RebornType = false;
    Switcher switcher = Switcher::Idle;
    bool iswalk = false;
    bool iskai = false;
    bool isspeed = false;
    glm::vec3 walkTarget{0.0f};                     // the goal of the short random walk
    std::array<float, 4> AttackAngles{0, 0, 0, 0};  // where attackers stand, in degrees
    eng::Ref<eng::Object> Building;                 // the footprint child
    eng::Ref<eng::Object> House;                    // the object a selection names (the model)
    eng::Ref<eng::Object> Materia;                  // the extra part of a structure of type 2

    // --- build mode
    eng::Ref<eng::Camera> _currentCamera;  // drags are projected through it
    eng::Ref<eng::Object> _target;         // what a drag moves (the root)
    bool isTarget = false;                 // this object is the selected one
    eng::Ref<eng::Button> CountDownBtn;    // handed over by the strip's countdown button
    int ItemId = 0;
    int ItemType = 0;
    bool isDrag = false;
    glm::vec3 dian{0.0f};  // the drag's reference point
    bool isClock = false;
    eng::Ref<eng::Object> BuildingSize;  // the footprint the confirm button tests
    int BuilInt = 0;                     // 1 pending, not yet bought; 0 placed
    glm::vec3 BuilPos{0.0f};             // saved place of the root: the record's key

    ENG_FIELDS(type, Category, Grid, Grod, GetIntId, Id, Name, ActionId, AbilityId, CrashNumber,
               Scale, AreaX, AreaY, Nation, HP, Attack, Defense, AttackSpeed, WalkSpeed, RunSpeed,
               MaxAttRange, MinAttRange, RebornTime, Suffer, WorkRange, Response, RebornType)

    // --- the unit's own operations
    // The four attack stand angles from the unit's Action row (ActionId above 0 only).
    void AttackPoint();
    // A short random walk: one of three moves of 3 units, taken when `isspeed` is set.
    void Stochastic();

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

    ENG_METHODS(FwPoint, Onpointer, Rand_Generate)

private:
    // The world point under `screen` at the depth of `_target` along the camera's forward axis.
    glm::vec3 PointAtTargetDepth(glm::vec2 screen) const;
    void Select();
};
