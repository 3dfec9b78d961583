/*
 * Walks a model along the way points in fixed steps, from the first point given to Init to the
 * last. Init sets the goal and speed, FixedUpdate moves the model while Go holds, and at each
 * point Arrive pays ore, rolls loot and either picks the next point or ends the trip. Dj ends a
 * finished walk and Stop cuts one short; both clear Go and switch the script off.
 */
#include "guests/TuanGo.h"

#include <stdexcept>

#include "guests/GuestParts.h"
#include "guests/VehicleSteps.h"
#include "platform/anim/Animator.h"
#include "platform/core/Checked.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "player/MrNpc.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(TuanGo)

namespace {

UiManager& Hub() {
    if (!UiManager::_Instance) throw std::logic_error("trip: no hub in this scene");
    return *UiManager::_Instance;
}

const ::InnWay& WayPoint(int p) {
    return eng::At(DataManager::_Instance->innway, p, "InnWay");
}

}  // namespace

void TuanGo::Init(int o, int p, int type) {
    Op = o;
    Tp = p;
    Type = type;
    XunD(o);
    Cc = gameObject()->localScale();
    speed = Hub().PlayerRecord().Car <= 0 ? kWalkSpeed : kRideSpeed;
    SetRunSpeed(speed);
    // With o equal to p the trip ends at once, with no ore or loot; otherwise point o itself is
    // the first stop, so a walk from 4 to 7 gives four finds.
    if (Op == Tp)
        Dj();
    else
        Go = true;
}

void TuanGo::XunD(int p) {
    if (MrNpc* companion = MrNpc::OfHub()) companion->Op = p;
    const ::InnWay& way = WayPoint(p);
    Pd = {way.WayX, way.WayY, way.WayZ};
}

void TuanGo::FixedUpdate() {
    if (Go) MoveT();
}

void TuanGo::MoveT() {
    eng::Object& model = *gameObject();
    const eng::Object* holder = model.parent();
    // Pd is in the parent's space, as the move below is, but Face needs a world point, so only the
    // facing target is transformed.
    const glm::vec3 target = holder ? glm::vec3(holder->LocalToWorld() * glm::vec4(Pd, 1)) : Pd;
    VehicleSteps::Face(model, VehicleSteps::AtOwnHeight(model, target));
    model.SetLocalPosition(
        VehicleSteps::Toward(model.localPosition(), Pd, speed * eng::Time::fixedDeltaTime()));
    if (glm::distance(model.localPosition(), Pd) < kReach) Arrive();
}

void TuanGo::Arrive() {
    eng::Object& model = *gameObject();
    model.SetLocalPosition(Pd);
    Hub().PlayerRecord().Ore += 1;
    Huoqu();
    const ::InnWay& way = WayPoint(Op);
    // A nonzero way Type hides the model by its scale, so the walk goes on unseen until a point of
    // Type 0 shows it again.
    model.SetLocalScale(way.Type != 0 ? glm::vec3(0.0f) : Cc);
    if (Op == Tp) return Dj();
    Tools::HinSpeakPanel(&model, way.Id);
    if (Op < Tp) XunD(Op = (Op + 1 == kLoopPoints ? 0 : Op + 1));
}

void TuanGo::Huoqu() {
    GuestParts::Reseed();
    const int r = eng::Random::Shared().Range(Type, Type + kLootRows);
    const int item = eng::At(DataManager::_Instance->drop, r, "Drop").Ratio;
    std::vector<::MailData>& basket = Hub().playerdata->maildata;
    for (::MailData& find : basket) {
        // Ratio serves as the item id here; an item already in the basket gains 1 in state instead
        // of a second entry.
        if (find.Id != item) continue;
        find.state += 1;
        return;
    }
    basket.push_back({item, 1, 1});
}

void TuanGo::Dj() {
    eng::Log::Debug("dj");
    Go = false;
    SetRunSpeed(0);
    Home();
    SetEnabled(false);
}

void TuanGo::Home() {
    eng::Object& model = *gameObject();
    model.SetLocalPosition(MrNpc::kHome);
    model.SetLocalEulerAngles({0.0f, MrNpc::kHomeYaw, 0.0f});
    Tools::HinPanel(Tools::StrAt(kHomeText));
    Op = Tp = 0;
    Hub().TuanOK = 2;
}

void TuanGo::Stop() {
    eng::Object& model = *gameObject();
    model.SetLocalScale(Cc);
    Go = false;
    SetRunSpeed(0);
    model.SetLocalPosition(MrNpc::kHome);
    model.SetLocalEulerAngles({0.0f, MrNpc::kHomeYaw, 0.0f});
    Op = Tp = 0;
    SetEnabled(false);
}

void TuanGo::SetRunSpeed(float value) {
    if (auto* animator = gameObject()->GetComponentInChildren<eng::Animator>(true))
        animator->SetFloat("Speed", value);
}
