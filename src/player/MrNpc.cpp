/*
 * Start hands this figure to the hub, where OfHub looks it up, clears any trip and schedules the
 * pet. Xun and Maox then turn the trip fields into a running walker, and EndTrip resets both the
 * fields and the walker.
 */
#include "player/MrNpc.h"

#include "guests/TuanGo.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "player/PlayerTools.h"
#include "shell/UiManager.h"

ENG_REGISTER(MrNpc)

MrNpc* MrNpc::OfHub() {
    UiManager* hub = UiManager::_Instance.get();
    eng::Object* companion = hub ? hub->Mnpc.get() : nullptr;
    return companion ? companion->GetComponent<MrNpc>() : nullptr;
}

void MrNpc::Start() {
    // A trip that was under way in an earlier scene is not taken up again by the figure.
    Mx = false;
    if (UiManager* hub = UiManager::_Instance.get()) hub->Mnpc = gameObject();
    Tools::PlaHZ();
    Invoke("Cc", kPetDelay);
    Type = -1;
}

void MrNpc::Cc() {
    Tools::MakePet();
}

void MrNpc::Xun() {
    if (Mx && Type >= 0) Invoke("Maox", 1.0f);
}

TuanGo* MrNpc::Walker() const {
    eng::Object* model = gameObject()->child(0);
    return model ? model->GetComponent<TuanGo>() : nullptr;
}

void MrNpc::EndTrip() {
    Type = -1;
    Mx = false;
    if (TuanGo* walker = Walker(); walker && walker->Go) walker->Stop();
}

void MrNpc::Maox() {
    // Tested again because EndTrip may have cleared the trip during the second that Xun waits.
    if (Type < 0) return;
    TuanGo* walker = Walker();
    // An enabled walker is already under way, so a second call leaves it alone.
    if (!walker || walker->enabled()) return;
    walker->SetEnabled(true);
    walker->Init(Op, Tp, Type);
}
