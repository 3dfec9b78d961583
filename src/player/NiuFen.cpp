/*
 * The first creature to touch the trap becomes its child and starts a repeating tick that adds
 * dung or removes the trap. The child list is the trap's only state, so anything parented to it
 * counts.
 */
#include "player/NiuFen.h"

#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "shell/DataManager.h"
#include "world/SpawnTools.h"

ENG_REGISTER(NiuFen)

void NiuFen::OnTriggerEnter(eng::Collider* other) {
    eng::Object* o = other ? other->object() : nullptr;
    if (!o || o->tag() != "Enemy") return;
    o->SetParent(gameObject());
    // WorkNF recognises the captive by this name.
    o->SetName("Niu");
    OpenWork();
    // With the box off no second creature is caught and the repeating tick is not started twice.
    if (auto* box = gameObject()->GetComponent<eng::BoxCollider>()) box->SetEnabled(false);
}

void NiuFen::OpenWork() {
    for (int i = 0; i < 3; ++i) SpawnDung();
    InvokeRepeating("WorkNF", kRefill, kRefill);
}

void NiuFen::WorkNF() {
    const auto& children = gameObject()->children();
    bool holds = false;
    for (const auto& child : children) holds = holds || child->name() == "Niu";
    // The captive counts too: with two dungs the size is 3 and one is added, with three it is 4
    // and nothing happens.
    if (children.size() <= size_t(kMostChildren) && holds) {
        SpawnDung();
    } else if (children.empty()) {
        eng::Destroy(gameObject());
    }
}

glm::vec3 NiuFen::DungPlace(float x, float z) {
    // (1, 0.5) gives 1.25, below 2, and becomes (4, 3.5).
    if (x * x + z * z < kClearSquared) {
        x += kPushedOut;
        z += kPushedOut;
    }
    return {x, 0, z};
}

void NiuFen::SpawnDung() {
    if (!eng::InRange(DataManager::_Instance->worldnpc, kDung)) return;
    eng::Object* dung =
        Tools::GenerateTWO(0, kDung, gameObject()->position(), 0, 0, 0, "", "", "", 0);
    if (!dung) return;
    dung->SetName("NF");
    eng::Random& random = eng::Random::Shared();
    const float x = random.Range(-kScatter, kScatter);
    const float z = random.Range(-kScatter, kScatter);
    dung->SetParent(gameObject(), false);
    dung->SetLocalPosition(DungPlace(x, z));
}
