/*
 * Swaps the object of a rebuild slot for a new model with a matching effect. BuildToModel and
 * RestoreToModel share one path: MakeModel spawns the model at the old object's place and under
 * its name, PutUnder hangs it below a scene root of the hub, and then the type picks a circle, a
 * cloud or five clouds. Some types also get a tap target through TipBuild. The old object is left
 * standing for the caller to remove, and a hub must exist before a swap starts.
 */
#include "home/BuildTools.h"

#include <array>
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

#include "guests/Room.h"
#include "home/BuiChu.h"
#include "home/BuiYun.h"
#include "home/Fazhen.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "player/TipBuild.h"
#include "shell/UiManager.h"
#include "world/SpawnTools.h"

namespace Tools {
namespace {

constexpr int kModelWithoutEffect = 2501;  // a room model that opens without growing
constexpr const char* kCloud = "Obj/Effects/yunwu001";
constexpr const char* kRoomCircle = "Obj/Effects/fazhen002";
constexpr const char* kRuinCircle = "Obj/Effects/fazhen003";

// Throws instead of returning null, so the helpers can use the hub unchecked. Both swaps test `Op`
// first, so a null slot returns quietly even without a hub.
UiManager& Hub() {
    if (!UiManager::_Instance) throw std::logic_error("model swap: no hub in the scene");
    return *UiManager::_Instance;
}

// The new model at `Op`'s place and turn, named as `Op`; nullptr when it cannot be made.
eng::Object* MakeModel(eng::Object& Op, int NpcID) {
    UiManager& hub = Hub();
    const glm::vec3 angles = Op.eulerAngles();
    eng::Object* model = GenerateTWO(0, NpcID, Op.position(), angles.x, angles.y, angles.z,
                                     hub.WeaponRig, hub.WeaponLeft, hub.BackObj, 0);
    if (!model) {
        eng::Log::Debug("model " + std::to_string(NpcID) + " for slot " + Op.name() +
                        " could not be made");
        return nullptr;
    }
    model->SetName(Op.name());
    return model;
}

// Without a root the model stays where the spawner put it in the scene.
void PutUnder(eng::Object& model, eng::Object* root) {
    if (root) model.SetParent(root, true);
}

// A copy of the effect template at the model's position, without a parent.
eng::Object* EffectAt(const char* path, const eng::Object& model) {
    eng::Object* effect = eng::Instantiate(path);
    if (effect) effect->SetPosition(model.position());
    return effect;
}

void Circle(const char* path, const eng::Object& model) {
    if (eng::Object* circle = EffectAt(path, model)) circle->AddComponent<Fazhen>()->Init();
}

void GrowRoom(eng::Object& model) {
    model.AddComponent<BuiChu>()->Init();
    Circle(kRoomCircle, model);
}

// The cloud that hides the model until its effect ends; nullptr when the template is missing.
eng::Object* Cloud(eng::Object& model) {
    eng::Object* cloud = EffectAt(kCloud, model);
    if (!cloud) return nullptr;
    auto* yun = cloud->AddComponent<BuiYun>();
    yun->m = model.localScale().x;
    yun->Bu = &model;
    yun->Init();
    return cloud;
}

// A cloud at the model and four more around it, which go with it.
void FiveClouds(eng::Object& model) {
    // The centre cloud alone carries BuiYun. The four corner clouds are its children, so their
    // offsets of 3 are in its local space and they vanish with it. If the centre cannot be made,
    // there are no clouds at all.
    eng::Object* centre = Cloud(model);
    if (!centre) return;
    static constexpr std::array<glm::vec3, 4> kCorners{
        {{3, 3, 0}, {3, -3, 0}, {-3, 3, 0}, {-3, -3, 0}}};
    for (const glm::vec3& corner : kCorners)
        if (eng::Object* cloud = eng::Instantiate(kCloud, centre)) cloud->SetLocalPosition(corner);
}

// The range includes 5 and 8, so BuildToModel must test those two before it asks here.
bool IsStationType(int type) {
    return type >= 3 && type <= 12;
}

}  // namespace

// Type 1 is a room, 2 to 13 go under Sroot, and any other type is treated as a ruin with a circle.
// For example, type 7 with Ro 4 and Rb 9 gets a cloud and a tap target with 7, 4 and 9. Type 5
// passes on Ro but not Rb, type 8 passes neither, and type 2 gets a cloud without a target.
void BuildToModel(eng::Object* Op, int NpcID, int type, int Ro, int Rb) {
    if (!Op) return;
    eng::Object* model = MakeModel(*Op, NpcID);
    if (!model) return;
    UiManager& hub = Hub();
    if (type == 1) {
        PutUnder(*model, hub.Broot.get());
        if (NpcID != kModelWithoutEffect) GrowRoom(*model);
        return;
    }
    if (type == 2 || type == 13 || IsStationType(type)) {
        PutUnder(*model, hub.Sroot.get());
    } else {
        PutUnder(*model, hub.Troot.get());
        Circle(kRuinCircle, *model);
        return;
    }
    // Returns before the single cloud and the tap targets below, since the five clouds already
    // cover the model.
    if (type == 13) {
        FiveClouds(*model);
        RecordC(Ro);
        eng::Log::Debug("resource point " + std::to_string(Ro));
        return;
    }
    Cloud(*model);
    if (type == 5)
        TipBuild::AddTo(*model, NpcID, 5, Ro, 0);
    else if (type == 8)
        TipBuild::AddTo(*model, NpcID, 8, 0, 0);
    else if (IsStationType(type))
        TipBuild::AddTo(*model, NpcID, type, Ro, Rb);
}

// The type numbers are not those of BuildToModel: 3 and 4 are stations there, but here they mean a
// site under five clouds and a ruin. The meaning of `mpp` depends on the type too, as seats for a
// room and as the tap target's kind for a site.
void RestoreToModel(eng::Object* Op, int NpcID, int type, int mpp) {
    if (!Op) return;
    eng::Object* model = MakeModel(*Op, NpcID);
    if (!model) return;
    UiManager& hub = Hub();
    switch (type) {
        case 1: {
            PutUnder(*model, hub.Broot.get());
            // A room template may carry its seats' Room already; one per room either way.
            auto* room = model->GetComponent<Room>();
            if (!room) room = model->AddComponent<Room>();
            room->MaxNpc = mpp;
            // Reset even when the template brought its own Room, so a restored room starts with no
            // one counted in it.
            room->NowNpc = 0;
            room->Type = 1;
            if (NpcID != 0) GrowRoom(*model);
            break;
        }
        case 2:
            PutUnder(*model, hub.Sroot.get());
            Cloud(*model);
            eng::Log::Debug(std::to_string(mpp));
            // With `mpp` 0 the site gets its cloud but no target. With 6, the number 6 fills both
            // the model and the type argument of AddTo.
            if (mpp >= 1) {
                TipBuild::AddTo(*model, mpp, mpp, 0, 0);
                eng::Log::Debug("tap target " + std::to_string(mpp));
            }
            break;
        case 3:
            PutUnder(*model, hub.Sroot.get());
            FiveClouds(*model);
            break;
        case 4:
            PutUnder(*model, hub.Troot.get());
            Circle(kRuinCircle, *model);
            break;
        default:
            break;  // left loose in the scene
    }
}

}  // namespace Tools
