/*
 * Turns a tap on an item row into a pending building on the ground. Player_Locating checks the
 * quotas, drops the old selection, takes the signed size from Confirm and the start cell from
 * StartCell, and lets SpotSearch look for a free cell. GenerateTwo then spawns the model there and
 * makes it both the hub's pending and its selected object. Those two hub references are shared
 * with the footprint, which reacts to collisions for the objects they name.
 */
#include "home/BuildPanel/GoodsItemMove.h"

#include <cmath>
#include <cstdlib>

#include "home/BuildPanel/BuildPanelCtrl.h"
#include "home/BuildPanel/BuildPanelManager.h"
#include "home/BuildPanel/SpotSearch.h"
#include "home/BuildTools.h"
#include "home/BuildingSize.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Screen.h"
#include "player/ObjectControlManager.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "shell/save/Data.h"
#include "world/SpawnTools.h"

ENG_REGISTER(GoodsItemMove)

namespace {

constexpr int kBuilding = 4, kBox = 5;

template <class Record>
int CountOf(const std::vector<Record>& list, int id) {
    for (const Record& r : list)
        if (r.Id == id) return r.Number;
    return 0;
}

}  // namespace

void GoodsItemMove::Start() {
    MeBtn = gameObject()->FindComponent<eng::Button>("MeBtn");
    jiao = 90;
    if (!MeBtn) return;
    eng::Ref<GoodsItemMove> self = this;
    MeBtn->AddListener([self] {
        if (self) self->Player_Locating();
    });
}

// Two limits apply: the item's own quota and, for a nonzero ItemType, the quota of its group. With
// 2 of 3 allowed items but 5 of 5 in the group, the answer is true. A missing item or group row
// counts as a quota of 0, so the row is refused.
bool GoodsItemMove::isBuildMaxNum() const {
    const DataManager& t = *DataManager::_Instance;
    const ::Data& slot = *UiManager::_Instance->playerdata;
    const ::Item* item = Rows::FindById(t.item, ItemId);
    const int quota = item ? item->Quota : 0;
    const int n = CountOf(slot.PlayerStorageNumber, ItemId);
    if (ItemType == 0) return n >= quota;
    const ::itemtype* group = Rows::FindById(t.itemtype, ItemType);
    const int gq = group ? group->Quota : 0;
    return CountOf(slot.PlayerTypeStorageNumber, ItemType) >= gq || n >= quota;
}

// The sign tells SpotSearch::Test which rule to use. An AreaX of 2.7 gives 2 for a building and -2
// for another object; below 1 it gives 0, which takes the rule for other objects even for a
// building.
int GoodsItemMove::Confirm() const {
    const ::Config* row = Rows::FindBy(DataManager::_Instance->Object, &::Config::id, str);
    if (!row) return 0;
    const int size = static_cast<int>(row->AreaX);  // truncated toward zero
    return row->Type == kBuilding || row->Type == kBox ? size : -size;
}

glm::ivec2 GoodsItemMove::StartCell() {
    hit.reset();
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return {0, 0};
    const glm::vec2 centre{float(int(eng::Screen::width()) / 2),
                           float(int(eng::Screen::height()) / 2)};
    const eng::Ray ray = camera->ScreenPointToRay(centre);
    hit = eng::Physics::Current().Raycast(ray.origin, ray.direction, kRayLength,
                                          eng::LayerMask::Range(8, 11));
    if (!hit) return {0, 0};
    // Floor rather than a cast keeps the cells even across zero: -0.5 belongs to cell -1, while a
    // cast would give 0.
    return {int(std::floor(hit->point.x)), int(std::floor(hit->point.z))};
}

void GoodsItemMove::Player_Locating() {
    UiManager& hub = *UiManager::_Instance;
    BuildPanelCtrl* ctrl = BuildPanelManager::CtrlOfHub();
    if (isBuildMaxNum()) {
        // A refused tap also cancels the building still pending, and its strip slides out.
        if (hub.AtPresentObj) {
            if (ctrl) ctrl->BtnFalse();
            Tools::DestroyRoot(hub.AtPresentObj.get());
            hub.AtPresentObj = nullptr;
        }
        Tools::HinPanel(Tools::StrHin(kQuotaText));
        return;
    }
    if (ctrl) {
        ctrl->NowItemID = ItemId;
        ctrl->BuildBtn(ItemId);
    }
    // Done before the search, so the old selection is released even when no free spot turns up.
    Tools::ReleaseSelection(true);
    const int s = Confirm();
    const int A = std::abs(s);
    const glm::ivec2 start = StartCell();
    const SpotSearch::Result found = SpotSearch::Run(start.x, start.y, s, jiao);
    if (!found.found) return;
    const glm::ivec2 spot = found.spot;
    GenerateTwo(str, {float(spot.x), kSpawnHeight, float(spot.y)}, hub.WeaponRig, hub.WeaponLeft,
                hub.BackObj);
    const glm::ivec2 off = spot - start;
    // Both axes must be more than 3A away. With A = 2, an offset of (8, -8) moves the camera, but
    // (12, 0) does not. Flipping the turn afterwards mirrors the next spiral along x.
    if (std::abs(off.x) > 3 * A && std::abs(off.y) > 3 * A) {
        // The new building comes to where the screen's centre pointed.
        if (eng::Camera* camera = eng::Camera::main()) {
            eng::Object& eye = *camera->gameObject();
            eye.SetPosition(eye.position() + glm::vec3(float(off.x), 0, float(off.y)));
        }
        jiao = -jiao;
    }
}

void GoodsItemMove::GenerateTwo(int id, const glm::vec3& position, const std::string& WeaponRig,
                                const std::string& WeaponLeft, const std::string& BackObj) {
    eng::Object* model = Tools::SpawnBuilding(id, position, glm::vec3(0), WeaponRig, WeaponLeft,
                                              BackObj, tad, &path);
    if (!model) return;
    auto* unit = model->GetComponent<ObjectControlManager>();
    unit->ItemId = ItemId;
    unit->ItemType = ItemType;
    unit->BuilInt = 1;
    Temp = model;
    UiManager& hub = *UiManager::_Instance;
    // The old pending building goes once the new model exists, so a failed spawn leaves it in
    // place. DestroyRoot takes its whole frame, not just the model.
    if (hub.AtPresentObj) Tools::DestroyRoot(hub.AtPresentObj.get());
    hub.AtPresentObj = model;
    hub.OptForObject = model;
    Tools::MaterColor(model);
    unit->isTarget = true;
    if (auto* size = unit->Building ? unit->Building->GetComponent<::BuildingSize>() : nullptr)
        size->ShowLook(true);
    Tools::ScriptedCamera(true);
    unit->UpBtn(0);
}

void GoodsItemMove::crash(int i, eng::Object* model, int crashNumber) {
    Tools::crash(i, 0, model, crashNumber);
}
