// The guest on its way out (exit route, leaving lane, leaving point), its order bubble and the
// animation events its clips raise.
#include "guests/GuestParts.h"
#include "guests/ShopCar.h"
#include "guests/ShopNpcMove.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "player/Trajectory.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

// WalkRoute returns false until the exit route is finished, so the lines below run in the one step
// that ends it and the guest gives up its place once.
void ShopNpcMove::LeaveMove() {
    isGoods = false;
    if (!WalkRoute(LeavePositions, Leaveindex, false, true)) return;
    // A guest of InType 10 leaves NPp alone, and the test against 0 keeps the count from going
    // negative.
    if (InType != 10)
        if (::Archive* record = GuestParts::Record(); record && record->NPp > 0) --record->NPp;
    st = 4;
}

// goty counts down the legs of the way out: 5 walks to Enda, 4 to Endb, 3 to Endc, 2 to Endd, and
// other values go straight to EndP. A guest that starts at 3 therefore skips the first two points.
void ShopNpcMove::GoOut() {
    GuestParts::SetSpeed(*gameObject(), speed);
    switch (goty) {
        case 5:
            if (StepTo(Enda, 0.1f, false, false)) goty = 4;
            break;
        case 4:
            if (StepTo(Endb, 0.2f, false, false)) goty = 3;
            break;
        case 3:
            if (StepTo(Endc, 0.2f, true, false)) goty = 2;
            break;
        case 2:
            if (StepTo(Endd, 0.2f, false, false)) {
                // goty leaves 2 in this same step, so the bonus is drawn once per guest.
                FaXin();
                goty = 1;
            }
            break;
        default:
            if (StepTo(EndP, 0.2f, false, false)) Remove();
            break;
    }
}

// The leaving bonus: one guest in ten pays a tenth of the base payment, while the switch is on.
void ShopNpcMove::FaXin() {
    const UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->Yx) return;
    if (GuestParts::ReseededRange(0, 100) > 9) return;
    // Integer division: an Mbo of 257 pays 25.
    if (const ::Archive* record = GuestParts::Record()) Pay(record->Mbo / 10);
    Tools::HinSpeakPanel(gameObject(), 38);
}

void ShopNpcMove::Remove() {
    // The car is reached through this guest's own reference, so it is told before the guest is
    // destroyed.
    if (InType == 9 && MyCar)
        if (auto* car = MyCar->GetComponent<ShopCar>()) car->UpCar();
    eng::Destroy(gameObject());
}

// The picture takes two lookups: shopid finds the dish row, and its PropId finds the prop row that
// holds the icon. A dish without a matching prop shows icon 0; an unknown shopid leaves the
// template's picture.
void ShopNpcMove::displayStatus() {
    stay = eng::Instantiate("DisplayStatus");
    if (!stay) return;
    stay->SetPosition(gameObject()->position() + glm::vec3(0, 1.5f, 0));
    if (eng::Camera* camera = eng::Camera::main())
        stay->SetRotation(camera->gameObject()->rotation());
    const DataManager& tables = *DataManager::_Instance;
    for (const ::InnMenu& dish : tables.innmenu) {
        if (dish.Id != shopid) continue;
        int icon = 0;
        for (const ::Prop& prop : tables.prop)
            if (prop.Id == dish.PropId) {
                icon = prop.IconId;
                break;
            }
        if (eng::Object* back = stay->Find("NBack"))
            if (auto* image = back->GetComponent<eng::Image>())
                image->sprite = Tools::PlayerAccoutIcon(icon);
        break;
    }
}

void ShopNpcMove::DesStatus() {
    if (stay) eng::Destroy(stay.get());
}

void ShopNpcMove::ShuiJiao() {
    if (eng::Object* sleep = gameObject()->Find("Tm"); sleep && !sleep->activeSelf())
        sleep->SetActive(true);
}

void ShopNpcMove::QiChuang() {
    if (eng::Object* sleep = gameObject()->Find("Tm"); sleep && sleep->activeSelf())
        sleep->SetActive(false);
}

// A harmless arrow shot at a point a few steps ahead.
void ShopNpcMove::IsArchery() {
    eng::Object& self = *gameObject();
    eng::Object* arrow = eng::Instantiate("Obj/Npc/jian");
    if (!arrow) return;
    // For a guest at (10, 0, 20) facing +z the arrow starts at (10, 1, 20.5) and is aimed at (10,
    // 0, 26).
    arrow->SetPosition(self.position() + kArrowFrom * self.forward() + glm::vec3(0, 1, 0));
    arrow->SetRotation(self.rotation());
    auto* flight = arrow->AddComponent<Trajectory>();
    flight->harm = 0;
    flight->Pos = self.position() + kArrowAim * self.forward();
    flight->height = 0.5f;
    flight->Type = Trajectory::kSticks;
    flight->Init();
    flight->iskai = true;
}
