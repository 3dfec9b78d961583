/*
 * Drives a villager through flags that FixedUpdate reads on each physics step: patrol, facing a
 * figure, scripted walk, scripted turn and walking off. Init fixes the patrol line and starts the
 * patrol, trigger events switch between patrolling and facing, and plot, Rotplot and OverRec start
 * the other movements. A finished scripted movement clears its own flag.
 */
#include "guests/NpcMoveAi.h"

#include "guests/GuestParts.h"
#include "guests/VehicleSteps.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"
#include "world/PlotSteps.h"

ENG_REGISTER(NpcMoveAi)

namespace {

bool IsFigure(const eng::Collider* other) {
    return other && other->object() && other->object()->tag() == "Role";
}

}  // namespace

void NpcMoveAi::Init() {
    NpcRoot = gameObject();
    NpcNow = gameObject();
    Open = gameObject()->position();
    // A villager placed at (5, 0, 3) and facing (0, 0, 1) gets its far end at (5, 0, 15).
    End = Open + gameObject()->forward() * kPatrolLength;
    Now = End;
    // Speed must already be set when Init runs, or the villager will not start to patrol.
    Run = Speed > 0;
}

void NpcMoveAi::Start() {
    if (Type == 6 && Category == kRecruitable && MemberRecruited()) eng::Destroy(gameObject());
}

// The first family row whose CNpcID equals Id decides. Without tables, a slot or a record for that
// member the answer is false, and the villager stays.
bool NpcMoveAi::MemberRecruited() const {
    const DataManager* tables = DataManager::_Instance.get();
    const ::Data* slot = GuestParts::Slot();
    if (!tables || !slot) return false;
    for (const ::Family& member : tables->family) {
        if (member.CNpcID != Id) continue;
        for (const ::MyFamily& record : slot->myfamily)
            if (record.Id == member.Id) return record.state > 0;
        return false;
    }
    return false;
}

void NpcMoveAi::plot() {
    isPlot = true;
}

void NpcMoveAi::Rotplot() {
    RotisPlot = true;
}

void NpcMoveAi::OverRec() {
    GuestParts::SetSpeed(*gameObject(), kLeaveSpeed);
    // From here FixedUpdate walks the villager to End, the far end of its patrol line, and
    // destroys it there.
    isRecNpc = true;
    Tools::HinSpeakPanel(gameObject(), kLeavingLine);
}

void NpcMoveAi::FixedUpdate() {
    eng::Object& self = *gameObject();
    const float dt = eng::Time::fixedDeltaTime();
    if (Run) {
        GuestParts::SetSpeed(self, Speed);
        NpcMove();
    }
    if (Look) FaceFigure();
    if (isPlot) {
        GuestParts::SetSpeed(self, speedplot);
        // The target, speed and flag belong together: destination and speedplot have to be set
        // before plot is called.
        if (PlotSteps::Walk(self, destination, dt * speedplot)) {
            GuestParts::SetSpeed(self, 0);
            isPlot = false;
        }
    }
    if (RotisPlot && PlotSteps::Turn(self, Rotdestination, Rotspeedplot)) RotisPlot = false;
    if (isRecNpc && PlotSteps::Walk(self, End, dt * kLeaveSpeed)) {
        isRecNpc = false;
        eng::Destroy(gameObject());
    }
}

void NpcMoveAi::NpcMove() {
    eng::Object& self = *gameObject();
    VehicleSteps::Face(self, Now);
    VehicleSteps::StepToward(self, Now, Speed * eng::Time::fixedDeltaTime());
    // An exact comparison: the villager turns back only when its position equals the end point
    // itself, not when it is merely close.
    if (self.position() == End) {
        if (Category == kTalker) Tools::HinSpeakPanel(gameObject(), kFarEndLine);
        Now = Open;
    } else if (self.position() == Open) {
        Now = End;
        if (Category == kTalker) Tools::HinSpeakPanel(gameObject(), kHomeLine);
    }
}

void NpcMoveAi::FaceFigure() {
    eng::Object* figure = Rlayer.get();
    if (!figure) {
        // Clearing Look here is needed because no exit event may come for a figure that no longer
        // exists.
        Look = false;  // the figure is gone: nothing left to face
        return;
    }
    VehicleSteps::Face(*gameObject(), VehicleSteps::AtOwnHeight(*gameObject(), figure->position()));
}

void NpcMoveAi::OnTriggerEnter(eng::Collider* other) {
    // A villager without Hp ignores figures, both here and on exit.
    if (!IsFigure(other) || Hp <= 0) return;
    Run = false;
    Rlayer = other->object();
    GuestParts::SetSpeed(*gameObject(), 0);
    // Turns at once; Look then repeats the turn on each physics step as the figure moves.
    FaceFigure();
    Look = true;
}

void NpcMoveAi::OnTriggerExit(eng::Collider* other) {
    if (!IsFigure(other) || Hp <= 0) return;
    Look = false;
    // A villager that stands still by template has Speed 0 and must not start patrolling now.
    if (Speed > 0) Run = true;
}
