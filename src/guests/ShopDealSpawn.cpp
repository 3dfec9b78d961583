// The guest spawners: a drawn kind of guest made at the spawner's place and set on its route.
#include <string>

#include "guests/CoinTools.h"
#include "guests/GuestParts.h"
#include "guests/GuestTools.h"
#include "guests/ShopCar.h"
#include "guests/ShopDeal.h"
#include "guests/ShopNpcMove.h"
#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "shell/DataManager.h"
#include "shell/UiManager.h"
#include "world/SpawnTools.h"

namespace {

// DrawRow replaces this marker with the current row count, so the draw follows the size of the
// loaded table.
constexpr int kWholeTable = -1;  // the end of a draw over every row
constexpr int kFirst41 = 41;     // rows 0 .. 40: the walk-in guests every table starts with

// Eight places, numbered from 1 in the draw and in the hub's Po; spot 1 is kSpots[0].
const glm::vec3 kSpots[] = {{175, 2, 90}, {175, 2, 92}, {175, 2, 94}, {176, 2, 93},
                            {176, 2, 91}, {177, 2, 92}, {178, 2, 92}, {179, 2, 92}};

int Rows() {
    return static_cast<int>(DataManager::_Instance->innguest.size());
}

UiManager& Hub() {
    return *UiManager::_Instance;
}

eng::Object* MakeGuest(int npcId, const glm::vec3& at) {
    UiManager& hub = Hub();
    return Tools::GenerateS(1, npcId, at, 0, 0, 0, hub.WeaponRig, hub.WeaponLeft, hub.BackObj, 0);
}

// InType must be set before Init, which reads it to choose whether to start the walk animation. A
// model without ShopNpcMove is left standing.
void StartWalking(eng::Object& model, int inType, int route) {
    auto* move = model.GetComponent<ShopNpcMove>();
    if (!move) return;
    move->InType = inType;
    move->PosDo(route);
    move->Init();
    move->isMove = true;
}

void StartDriving(eng::Object& model, int route) {
    auto* car = model.GetComponent<ShopCar>();
    if (!car) return;
    car->PosDo(route);
    car->Init();
    // Set last, because Init leaves st alone and FixedUpdate does nothing while it is 0.
    car->st = 1;
}

// Hangs a hidden effect on the model. The offset follows the world axes, whatever way the model
// faces: a guest at z 111 with offset z -0.2 gets its effect at z 110.8.
eng::Object* Effect(eng::Object& model, const char* path, const char* name,
                    const glm::vec3& offset) {
    eng::Object* effect = eng::Instantiate(path, &model);
    if (!effect) return nullptr;
    effect->SetName(name);
    effect->SetPosition(model.position() + offset);
    effect->SetActive(false);
    effect->SetLocalEulerAngles({-90, 0, 0});
    return effect;
}

}  // namespace

// Clears the results shared by all draws. Guests already let in are unaffected, since LetIn copied
// their routes and room.
void ShopDeal::Reset() {
    Positions.clear();
    LeavePositions.clear();
    shopGui.clear();
    id = str = RebMapId = 0;
}

// The end is exclusive: (0, 41) draws rows 0 to 40.
int ShopDeal::DrawRow(int first, int end) {
    return eng::Random::Shared().Range(first, end == kWholeTable ? Rows() : end);
}

void ShopDeal::AddEffects(eng::Object& model) {
    Effect(model, "Obj/Effects/Effects_zzz", "Tm", {0, 0, -0.2f});
    Effect(model, "Obj/Effects/Effects_yinfu", "Pm", {-0.5f, 2, 1});
}

void ShopDeal::PayCoins(long long amount) {
    Tools::BoNShow(amount);
}

// Recounts from the guests themselves instead of adjusting the old number. A saved count of 7 in a
// scene without guests becomes 0; left at 7, it would use up places under the cap and turn
// newcomers back at the door.
void ShopDeal::SettleInn() {
    ::Archive* record = GuestParts::Record();
    if (!record) return;
    int inside = 0;
    for (const ShopNpcMove* guest : eng::CurrentScene().FindComponents<ShopNpcMove>())
        if (guest->CountedInside()) ++inside;
    if (record->NPp != inside)
        eng::Log::Debug("inn count " + std::to_string(record->NPp) + " settled to " +
                        std::to_string(inside));
    record->NPp = inside;
}

// The common steps; `at` null means the next walk-in spot, drawn before the row. A car route of
// 0 leaves a car row where it was made.
void ShopDeal::Spawn(int first, int end, const glm::vec3* at, int guestRoute, int carRoute,
                     int inType, bool alwaysWalks) {
    // Checked before Reset, so a call that cannot spawn leaves the shared results untouched.
    if (!UiManager::_Instance || Rows() == 0) return;
    Reset();
    GuestParts::Reseed();
    int spot = 0;
    glm::vec3 place = at ? *at : glm::vec3(0);
    if (!at) {
        // Draws 1 to 7 and moves up one if that was the last spot used, so two walk-in guests in a
        // row never share a place. With Po 7, a draw of 7 becomes 8, the last entry of kSpots; Po
        // 8 can never match a draw.
        const int drawn = eng::Random::Shared().Range(1, 8);
        spot = drawn == Hub().Po ? drawn + 1 : drawn;
        place = kSpots[spot - 1];
    }
    str = DrawRow(first, end);
    if (!at) Hub().Po = spot;
    const ::InnGuest& row = eng::At(DataManager::_Instance->innguest, str, "InnGuest");
    eng::Object* model = MakeGuest(row.NpcId, place);
    if (!model) {
        eng::Log::Debug("no guest model for world object " + std::to_string(row.NpcId));
        return;
    }
    // A nonzero InnId marks a row that comes by car. alwaysWalks overrides this and sends the row
    // down the walking branch.
    if (row.InnId != 0 && !alwaysWalks) {
        if (carRoute > 0) StartDriving(*model, carRoute);
    } else {
        StartWalking(*model, inType, guestRoute);
    }
    AddEffects(*model);
}

void ShopDeal::QiaoNpc() {
    const glm::vec3 at{153, 2, 111};
    Spawn(0, kWholeTable, &at, 2, 2, 0, false);
}

void ShopDeal::TieNpc() {
    const glm::vec3 at{153, 2, 65};
    Spawn(0, kWholeTable, &at, 3, 3, 0, false);
}

void ShopDeal::ChuanNpc() {
    const glm::vec3 at{175, 1, 109};
    Spawn(0, kWholeTable, &at, 4, 4, 0, false);
}

void ShopDeal::ZhenNpc() {
    const glm::vec3 at{147, 2, 107};
    Spawn(0, kWholeTable, &at, 5, 5, 0, false);
}

// Limited to the first 41 rows and always on foot, hence no car route.
void ShopDeal::TanNpc() {
    const glm::vec3 at{147, 2, 77};
    Spawn(0, kFirst41, &at, 6, 0, 0, true);
}

// Guest and car numbers differ here because the guest table has an extra route 6, for the altar:
// guest route 7 and car route 6 pass the same points.
void ShopDeal::FeiNpc() {
    const glm::vec3 at{178.5f, 3, 77};
    Spawn(0, kWholeTable, &at, 7, 6, 0, false);
}

// InType 10 lets these guests in without the inn's cap or its count. Car route 0 means a car row
// stays where it was made.
void ShopDeal::AdpGo() {
    Spawn(0, kFirst41, nullptr, 1, 0, 10, false);
}

void ShopDeal::NpcGo() {
    const ::Archive* record = GuestParts::Record();
    // Below NOpId 3, or without a record, rows 1 to 40 are drawn; from 3 on, row 1 to the end of
    // the table. Row 0 is never drawn here.
    const bool late = record && record->NOpId >= 3;
    Spawn(1, late ? kWholeTable : kFirst41, nullptr, 1, 1, 0, false);
}

void ShopDeal::ZmNpc() {
    NpcGo();
}

// The driver is given by the car, so no row is drawn. It starts at the car's approach point and
// keeps both the car and that point in MyCar and EndP.
void ShopDeal::NpcCar(int npcid, eng::Object* car, const glm::vec3& temp) {
    if (!UiManager::_Instance) return;
    Reset();
    eng::Object* model = MakeGuest(npcid, temp);
    if (!model) return;
    if (auto* move = model->GetComponent<ShopNpcMove>()) {
        move->InType = 9;
        move->MyCar = car;
        move->EndP = temp;
        // Route 8 goes by (165, 2, 91.5) and then through the door.
        move->PosDo(8);
        move->Init();
        move->isMove = true;
    }
    AddEffects(*model);
}

// Draws a guest and makes it by the world-object spawner at the square; it is given no route.
void ShopDeal::Generate() {
    if (!UiManager::_Instance || Rows() == 0) return;
    Reset();
    // Unlike Spawn, this does not reseed the generator before drawing.
    str = DrawRow(0, kWholeTable);
    const ::InnGuest& row = eng::At(DataManager::_Instance->innguest, str, "InnGuest");
    UiManager& hub = Hub();
    eng::Object* model = Tools::GenerateTWO(1, row.NpcId, {50, 2, 31}, 0, 0, 0, hub.WeaponRig,
                                            hub.WeaponLeft, hub.BackObj, 0);
    if (!model) return;
    if (auto* move = model->GetComponent<ShopNpcMove>()) {
        move->isMove = true;
        move->innway = row.InnId;
    }
    if (row.InnId != 0)
        Effect(*model, "Obj/Effects/Effects_yinfu", "Tm", {-0.5f, 2, 1});
    else
        Effect(*model, "Obj/Effects/Effects_zzz", "Tm", {0, 0, -0.2f});
}
