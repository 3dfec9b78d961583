#pragma once
// The player figure on the real "Main" scene (WorkFixture) and a shipped pen of the building menu
// placed beside it, with the records of the slot's placed buildings the test writes.

#include <string>
#include <vector>

#include "home/BuildTools.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "player/PenAnimal.h"
#include "player/WorkFixture.h"
#include "shell/save/Architecture.h"

class PenFixture : public WorkFixture {
protected:
    static constexpr int kCowPen = 4420, kChickenPen = 4421;
    static constexpr glm::vec3 kPen{110, 2, 100};

    std::vector<::Architecture>& Placed() {
        return UiManager::_Instance->playerdata->PlayerArchitecture;
    }
    ::Architecture& AddRecord(int id, int state = 0, double upTime = 0, int product = 0) {
        ::Architecture r;
        r.ID = id;
        r.x = kPen.x;
        r.y = kPen.y;
        r.z = kPen.z;
        r.isManufacture = state;
        r.UpTime = upTime;
        r.MakingTime = 30;
        r.MakingObj = product;
        r.MakingNumberObj = product ? 1 : 0;
        Placed().push_back(r);
        return Placed().back();
    }
    // The shipped pen of object `id` at kPen, its animal put in on its first frame and set up on
    // the next.
    PenAnimal& Place(int id) {
        UiManager& hub = *UiManager::_Instance;
        pen = Tools::SpawnBuilding(id, kPen, glm::vec3(0), hub.WeaponRig, hub.WeaponLeft,
                                   hub.BackObj, 0, nullptr);
        EXPECT_TRUE(pen);
        Steps(2);
        eng::Object* animal = pen->Find(id == kCowPen ? "DW/Nu" : "DW/Ji");
        EXPECT_TRUE(animal);
        return *animal->GetComponent<PenAnimal>();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(eng::Time::fixedDeltaTime());
    }
    static eng::Animator& Ani(PenAnimal& a) {
        return *a.gameObject()->GetComponent<eng::Animator>();
    }
    static bool ColliderOn(PenAnimal& a) {
        return a.gameObject()->GetComponent<eng::CapsuleCollider>()->enabled();
    }
    static size_t Products(PenAnimal& a) { return a.ProductPlace()->children().size(); }
    // An object touching the animal's trigger: tagged `tag`, named `name`.
    eng::Collider* Toucher(const std::string& tag, const std::string& name) {
        eng::Object* o = engine->scene().CreateObject(name);
        o->SetTag(tag);
        return o->AddComponent<eng::BoxCollider>();
    }
    // Steps until the animal is in state `zt`, at most `seconds`; false when it never is.
    bool StepUntil(PenAnimal& a, int zt, float seconds) {
        for (int i = 0; i < int(seconds / eng::Time::fixedDeltaTime()); ++i) {
            if (a.Zt == zt) return true;
            Steps(1);
        }
        return a.Zt == zt;
    }

    eng::Object* pen = nullptr;
};
