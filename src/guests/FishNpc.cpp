/*
 * Plays its lines as a chain of timed calls, each step naming the next, until Over() arms the
 * trigger again.
 */
#include "guests/FishNpc.h"

#include "platform/physics/CapsuleCollider.h"
#include "platform/scene/Registry.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(FishNpc)

void FishNpc::OnTriggerEnter(eng::Collider* other) {
    if (!other || other->object()->tag() != "Role") return;
    SetTrigger(false);
    Invoke("Spa", kFirstDelay);
}

void FishNpc::SetTrigger(bool on) {
    if (auto* capsule = GetComponent<eng::CapsuleCollider>()) capsule->SetEnabled(on);
}

void FishNpc::Say(int line, const char* next) {
    Tools::HinSpeakPanel(gameObject(), line);
    // With these delays the lines come 0.5, 3.5 and so on up to 15.5 s after the contact, and
    // Over() runs at 18.5 s.
    Invoke(next, kLineGap);
}

void FishNpc::Spa() {
    Say(kFirstLine, "Spb");
}
void FishNpc::Spb() {
    Say(kFirstLine + 1, "Spc");
}
void FishNpc::Spc() {
    Say(kFirstLine + 2, "Spd");
}
void FishNpc::Spd() {
    Say(kFirstLine + 3, "Spe");
}
void FishNpc::Spe() {
    Say(kFirstLine + 4, "Spf");
}
void FishNpc::Spf() {
    Say(kFirstLine + 5, "Over");
}

void FishNpc::Over() {
    CancelInvoke();
    SetTrigger(true);
}
