#pragma once
// World units in the Harbour, far from its own content: each unit a root with its
// model (capsule on the building layer, the units' animator) and its behaviour, on a ground of
// its own, with relation and ability rows the test adds.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/scene/Object.h"
#include "player/HarbourPlayFixture.h"
#include "player/ObjectControlManager.h"
#include "shell/DataManager.h"
#include "shell/UiManager.h"

class UnitFixture : public HarbourPlay {
protected:
    static constexpr glm::vec3 kHere{200, 0, 200};  // nothing of the harbour stands here
    static constexpr int kBuildLayer = 16, kGroundLayer = 8;

    void SetUp() override {
        HarbourPlay::SetUp();
        ground = Box("TestGround", kHere + glm::vec3(0, -0.05f, 0), {60, 0.1f, 60}, kGroundLayer);
    }

    eng::Object* Box(const char* name, glm::vec3 at, glm::vec3 size, int layer) {
        eng::Object* o = engine->scene().CreateObject(name);
        o->SetLayer(layer);
        o->SetPosition(at);
        o->AddComponent<eng::BoxCollider>()->size = size;
        return o;
    }

    // A walking figure of type 2 at `offset` from kHere, facing +z.
    ObjectControlManager& Unit(glm::vec3 offset, float nation = 1, int type = 2) {
        eng::Object* root = engine->scene().CreateObject("BuildD");
        root->SetPosition(kHere + offset);
        eng::Object* body = engine->scene().CreateObject("Build");
        body->SetParent(root, false);
        body->SetLocalPosition({0, 0.05f, 0});
        body->SetLayer(kBuildLayer);
        body->SetTag(type == 1 ? "Player" : type == 3 ? "Source" : type == 4 ? "BuildD" : "Role");
        auto* capsule = body->AddComponent<eng::CapsuleCollider>();
        capsule->radius = 0.35f, capsule->height = 1.6f, capsule->center = {0, 0.8f, 0};
        body->AddComponent<eng::Animator>()->SetController("Animator/Unit");
        auto* u = body->AddComponent<ObjectControlManager>();
        u->type = type, u->Nation = nation, u->Category = 1, u->Response = true;
        u->HP = u->MaxHp = 20, u->Attack = 5, u->Defense = 1;
        u->WalkSpeed = 1, u->WorkRange = 1.5f, u->RebornTime = 10;
        u->MaxAttRange = 1.5f, u->MinAttRange = 0.5f, u->Suffer = 0.5f;
        u->AbilityId = 1;
        u->iswalk = u->iskai = type == 1 || type == 2;
        u->Place = root->position();
        return *u;
    }

    static eng::Object& RootOf(ObjectControlManager& u) { return u.Root(); }
    static eng::Animator& Ani(ObjectControlManager& u) {
        return *u.gameObject()->GetComponent<eng::Animator>();
    }
    static float Yaw(ObjectControlManager& u) {
        const glm::vec3 f = u.Root().forward();
        float y = glm::degrees(std::atan2(f.x, f.z));
        return y < -0.5f ? y + 360 : y;
    }

    using Column = decltype(&::Ability::Talk);
    // An ability row naming relations in some of its columns.
    static ::Ability AbilityOf(int id,
                               std::initializer_list<std::pair<Column, const char*>> names) {
        ::Ability a;
        a.Id = id;
        for (const auto& [column, name] : names) a.*column = name;
        return a;
    }
    void Relations(std::vector<::Relation> rows, std::vector<::Ability> abilities) {
        Tables().relation = std::move(rows);
        Tables().ability = std::move(abilities);
    }
    // Attribute row `id` alone, paying Drop group `group`: one Drop row for each (product id,
    // amount), and those products.
    void Payout(int id, int group, std::vector<std::pair<int, int>> products) {
        ::Attribute a;
        a.Id = id, a.DropId = float(group);
        Tables().attribute = {a};
        Tables().drop.clear();
        Tables().product.clear();
        for (const auto& [product, amount] : products) {
            ::Drop d;
            d.Id = group, d.ProductId = product;
            Tables().drop.push_back(d);
            ::Product p;
            p.Id = product, p.Amount = amount;
            Tables().product.push_back(p);
        }
    }

    static UiManager& Hub() { return *UiManager::_Instance; }
    void Step(float seconds = 1.0f / 30) { engine->Frame(seconds); }

    eng::Object* ground = nullptr;
};
