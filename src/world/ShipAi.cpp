/*
 * ShipAtt checks the load and the gold, takes the price and starts one of three chains. Each chain
 * fires one mount, then its partner through a delayed Invoke, and ends in ZD, which loads the guns
 * again.
 */
#include "world/ShipAi.h"

#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "player/Trajectory.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(ShipAi)

namespace {

constexpr float kAimAhead = 5;
constexpr float kAimHeight = 2;

}  // namespace

void ShipAi::Start() {
    eng::Object& self = *gameObject();
    PaoA = self.Find("PaoA");
    PaoB = self.Find("PaoB");
    PaoC = self.Find("PaoC");
    PaoD = self.Find("PaoD");
    PaoE = self.Find("PaoE");
    PaoF = self.Find("PaoF");
    isZd = true;
}

void ShipAi::ShipAtt(int Chao) {
    if (!isZd) return Tools::HinPanel(Tools::StrHin(kReloadingText));
    ::Archive& record = UiManager::_Instance->PlayerRecord();
    // With 3 gold the salvo goes ahead and leaves 1; with exactly 2 it is refused.
    if (record.Gold < kGoldNeeded) return Tools::HinPanel(Tools::StrHin(kNoGoldText));
    record.Gold -= kSalvoPrice;
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->NumRefresh();
    // Cleared before the first shot, so further calls are turned away until ZD runs, 3.2 s later.
    isZd = false;
    if (Chao == 1)
        KaiPaoA();
    else if (Chao == 2)
        KaiPaoE();
    else
        KaiPaoC();
}

void ShipAi::Shoot(eng::Object* mount) {
    // A missing mount skips only its own ball; the calling method still schedules the next step,
    // so the guns reload all the same.
    if (!mount) return;
    Trajectory* flight = Trajectory::FromCannon("Obj/Npc/PaoD001", *mount, kAimAhead, kAimHeight);
    if (!flight) return;
    flight->Ti = 1;
    flight->speed = 5;
    flight->height = 0.5f;
    flight->Type = 4;
    flight->harm = 15;
    // The flight's values are set before Init, and iskai is raised only after it.
    flight->Init();
    flight->iskai = true;
}

void ShipAi::KaiPaoA() {
    Shoot(PaoA.get());
    // Invoke finds the method by its name as text, so renaming KaiPaoB means changing this string
    // too.
    Invoke("KaiPaoB", kSecondShot);
}

void ShipAi::KaiPaoB() {
    Shoot(PaoB.get());
    Invoke("ZD", kReload);
}

void ShipAi::KaiPaoC() {
    Shoot(PaoC.get());
    Invoke("KaiPaoD", kSecondShot);
}

void ShipAi::KaiPaoD() {
    Shoot(PaoD.get());
    Invoke("ZD", kReload);
}

void ShipAi::KaiPaoE() {
    Shoot(PaoE.get());
    Invoke("KaiPaoF", kSecondShot);
}

void ShipAi::KaiPaoF() {
    Shoot(PaoF.get());
    Invoke("ZD", kReload);
}

void ShipAi::ZD() {
    isZd = true;
}
