#pragma once
// The player figure's brain on its root "Player": its state, its target and how it was
// classified, the 30 s save of its place, the scripted walk and turn a cutscene gives it, moving
// and stopping with the stick, crouching, travel through an exit and fishing.

#include <optional>

#include <glm/glm.hpp>

#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"
#include "player/WorkTarget.h"

class Joystick;
class InterludePlayer;
struct Toil;
class PlayerAction;
namespace eng {
class Animator;
class CapsuleCollider;
class LineRenderer;
class Rigidbody;
}  // namespace eng

// The figure's states. The game sets only NormalIdle, NormalLockout (line out), Work_Pick,
// Fight_Attack (a crouched strike landed) and Crouch.
enum class Switch {
    NormalIdle = 0,
    NormalRun = 1,
    NormaWalk = 2,
    NormalLockout = 3,
    Normal_Talk = 4,
    Normal_Pray = 5,
    Work_Pick = 6,
    Work_Dig = 7,
    Work_Chop = 8,
    Work_Worship = 9,
    Fight_Stand = 10,
    Fight_Attack = 11,
    Fight_Skill = 12,
    Fight_Suffer = 13,
    Death_Die = 14,
    Death_Reborn = 15,
    Dormant_Coma = 16,
    Dormant_Wake = 17,
    BusyState = 18,
    Crouch = 19,
};

// What the figure's target is (PlayerMoveAi::GoType).
namespace TargetKind {
inline constexpr int Other = 0;     // villagers, buildings, boxes, farms, guests, livestock
inline constexpr int Enemy = 1;     // tag "Enemy"
inline constexpr int Prey = 2;      // tag "Prey", alive or a carcass
inline constexpr int Resource = 3;  // tags "Res" and "Fish"
}  // namespace TargetKind

// The HUD's action code for the target (MainPanelCtrl::Opt); the categories of villagers and
// buildings map onto the rest through PlayerMoveAi::NpcOpt, BuildOpt and PlacedOpt.
namespace OptCode {
inline constexpr int Unknown = -1;  // a villager or building of a category without an action
inline constexpr int None = 0;
inline constexpr int Strike = 1;  // an enemy within reach; a live prey animal
inline constexpr int Gather = 2;  // a resource; a carcass
inline constexpr int StorageBox = 4;
inline constexpr int Farm = 8;
inline constexpr int Fishing = 11;
inline constexpr int ShopGuest = 18;
inline constexpr int Livestock = 19;
}  // namespace OptCode

class PlayerMoveAi : public eng::Script {
    ENG_SCRIPT(PlayerMoveAi, eng::Script)
public:
    eng::Ref<::InterludePlayer> Interludeplayer;
    eng::Ref<eng::Rigidbody> rig;
    float Ospeed = 5;      // restored when a crouch ends
    float BuffSpeeed = 2;  // while crouched
    float speed = 5;       // written to the animator by Yd
    float Hspeed = 80;
    eng::Ref<eng::CapsuleCollider> controller;
    eng::Ref<::Joystick> end;  // the on-screen stick the template links
    bool isAttack = false;     // the target can be struck
    Switch switcher = Switch::NormalIdle;
    bool isBusy = false;  // an action plays; work, fishing and strikes wait
    bool isYuan = false;
    int Hp = 10;  // mirror of the slot's hit points that creatures' hits test
    int SubtractPower = 1;
    bool SubtractPlayerHp = false;
    eng::Ref<eng::Object> go;  // the current target
    int goName = 0;            // Language id of its name
    int GoType = 0;            // a TargetKind
    int GoId = 0;
    bool isPlayerGatherL = true;
    bool isRide = false;
    bool isShe = false;
    eng::RaycastHit hit_e;
    eng::RaycastHit hit_b;
    uint32_t mask_e = eng::LayerMask::Of(21);  // enemies and live prey
    uint32_t mask_b = eng::LayerMask::Of(22);  // every other world object
    eng::RaycastHit hit;
    bool isFish = true;
    eng::Ref<eng::LineRenderer> Laser;
    bool isFishNumber = true;
    int Number = 0;
    float StrTime = 0;
    int DownCount = 100;
    bool isPlot = false;
    float speedplot = 0;
    glm::vec3 destination{0.0f};
    bool RotisPlot = false;
    float Rotspeedplot = 0;
    glm::vec3 Rotdestination{0.0f};
    float timeStorage = 10;
    bool isStorageLocation = true;  // false skips the next 30 s position save once
    int BuffAttack = 1;             // attack multiplier: 3 while crouched
    eng::Ref<eng::Rigidbody> mmRigidbody;
    eng::Ref<eng::Object> FishingRodv;
    eng::Ref<eng::Object> Line;
    bool isLine = false;
    bool isEnemyName = false;  // the last enemy picked stood beyond reach

    // The sphere that picks the target: cast down from this height at the figure's x and z.
    static constexpr float kPickHeight = 30;
    static constexpr float kPickRadius = 0.8f;
    static constexpr float kPickDistance = 40;
    static constexpr float kSaveEvery = 30;
    static constexpr float kRidingSpeed = 6;
    // Work reaches targets closer than this; ship work farther.
    static constexpr float kWorkReach = 2;
    static constexpr float kShipReach = 4;
    // The hints of a refused work: used up or not ripe, too little energy, too far, the talent
    // short (after its name), the items short.
    static constexpr int kUsedUpText = 516, kNoEnergyText = 513, kTooFarText = 514,
                         kShortTalentText = 515, kNoItemsText = 511;
    // The fishing line hides this long after the pull.
    static constexpr float kLineStays = 1;

    void Start() override;
    // While the line is out, StrTime counts the seconds since the cast.
    void Update() override;
    void FixedUpdate() override;

    // One tick of the 30 s autosave: saves the place, or skips once when isStorageLocation is
    // false (and sets it again).
    void DingshiCd();
    // Writes the figure's local position into the slot's PlaceX..Z and saves the whole file;
    // nothing while the slot's hit points are 0 or less.
    void StorageLocation();
    // A scripted walk to `destination` at `speedplot` units a second; the caller sets both first.
    void plot() { isPlot = true; }
    // A scripted turn by `Rotspeedplot` degrees a step toward the Euler angles `Rotdestination`.
    void Rotplot() { RotisPlot = true; }
    // Picks the target again 0.5 s from now (after a resource or carcass is used up).
    void FindEBt();
    // The state back to idle and the stick's run-time listeners removed.
    void Init();
    // The stick pressed: the figure starts moving (speed 6 while riding), once until Dj.
    void Yd();
    // The stick released: the figure stops; nothing unless Yd ran.
    void Dj();
    void OutBusy() { isBusy = false; }
    // true: crouch (speed 2, strikes count three times); false: stand.
    void SkillRelease(bool type);
    // A crouched strike landed: the crouch ends and the figure attacks.
    void SkillAtt();
    // Clears the body's crouch pose unless the player rides.
    void CrounchPlayer();
    // The figure's exit action: busy, the HUD's action code cleared, its position saved, then
    // travel through the exit named like the figure's own object.
    void Into();
    void Buff() {}
    void ShipAtt() {}

    // Starts work on the target: the checks in order (usable, energy, reach, talent, items, its
    // row), then the work clip; a timed row also opens the work bar. The clip performs the uses.
    void PlayerWork();
    // The same checks from up to kShipReach away, without turning; an instant row is used at
    // once, without clip, busy flag or bar.
    void ShipWork();
    // The target a work may start on: a resource or prey, while the figure is free and walks.
    std::optional<WorkTarget> WorkableTarget() const;
    // The checks of a work within `reach` (facing the target once near enough when `turn`): the
    // row to work by, or nullptr after the first failing check's hint.
    const ::Toil* PassWorkChecks(const WorkTarget& target, float reach, bool turn);

    // Fishing at the target spot: checks it is usable, the energy, the reach (then turns to it),
    // the talent, the bait and its work rule, each failure with its hint; then pays the energy
    // and the bait and plays the fishing clip, whose events cast and pull through Fish.
    void PlayerFish();
    // One step of the fishing cycle: a cast draws the bite number and puts the line out; a pull
    // catches when StrTime lies within [Number, Number + 2], and hides the line a second later.
    void Fish();
    // The bite number: 2 to 10.
    void FishNumber();
    // The line from the rod in the right hand to the target spot; nothing without a rod.
    void FishWireOpen();
    void FishWireOver();
    // Whether the pull at StrTime catches with the bite number Number.
    bool FishBites() const;

    // An attack on the target, or at nothing: bare hands, or the held weapon with its
    // ammunition. A bow refuses here: it shoots through its press button.
    void PlayerAttack();
    // The bow button held past its press: the bow is drawn, energy and an arrow paid.
    void PlayerArchery();
    // The bow button let go: the arrow's reach from how long it was held past the press.
    void Archery();

    // Picks the creature under the figure, else the other world object under it, and
    // classifies it; a miss clears the target, the HUD's action code and the tool in hand.
    void FindEB();
    // Classifies `go` by its tag: GoType, isAttack, the HUD's action code, its name and label.
    void FindOpt();
    // The tool in hand for a prey or resource target.
    void FindTool();

    // The action codes of a villager's, a building's and a placed building's category;
    // nullopt-like `kKeep` for a placed building's category that leaves the code as it was.
    static constexpr int kKeep = -1000;
    static int NpcOpt(int category);
    static int BuildOpt(int category, bool responds);
    static int PlacedOpt(int category);

    // The figure's animators: the body's, and the mount's while riding.
    eng::Animator* BodyAnimator() const;
    eng::Animator* MoveAnimator() const;
    // The receiver of the body's clip events; nullptr without a body.
    PlayerAction* BodyAction() const;

    ENG_FIELDS(Ospeed, BuffSpeeed, speed, Hspeed, isAttack, isBusy, isYuan, Hp, SubtractPower,
               SubtractPlayerHp, goName, GoType, GoId, isPlayerGatherL, isRide, isShe, isFish,
               isFishNumber, Number, StrTime, DownCount, isPlot, speedplot, RotisPlot, Rotspeedplot,
               timeStorage, isStorageLocation, BuffAttack, isLine, isEnemyName)
    ENG_METHODS(DingshiCd, StorageLocation, plot, Rotplot, FindEBt, Init, Yd, Dj, OutBusy, SkillAtt,
                CrounchPlayer, Into, Buff, ShipAtt, FindEB, FindOpt, FindTool, PlayerWork, ShipWork,
                PlayerFish, Fish, FishNumber, FishWireOpen, FishWireOver, PlayerAttack,
                PlayerArchery, Archery)

private:
    float DistanceTo(const eng::Object& target) const;
    void Face(const eng::Object& target);
    // Busy, the attack value fixed, the clip (0 keeps the last) started and energy paid; the
    // crouch pose cleared 1.5 s later when asked.
    void StartAttack(int clip, bool clearCrouchLater);
};
