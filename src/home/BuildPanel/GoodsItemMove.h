#pragma once
// An item row of the building menu. Its "MeBtn" puts the row's building on the nearest free
// spot of the ground at the screen's centre as a pending building with its footprint and
// strip; the row's quota check refuses it when no more may stand.

#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "platform/physics/RaycastHit.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}

class GoodsItemMove : public eng::Script {
    ENG_SCRIPT(GoodsItemMove, eng::Script)
public:
    static constexpr int kQuotaText = 521;  // Language id
    static constexpr float kRayLength = 200;
    static constexpr float kSpawnHeight = 2;

    std::optional<eng::RaycastHit> hit;    // the ray through the screen centre
    std::optional<eng::RaycastHit> hit_p;  // the last spot test
    eng::Ref<eng::Button> MeBtn;
    int tad = 0;       // handed to the spawned unit as its CrashNumber
    std::string path;  // template folder of the building's model
    int str = 0;       // the Object row to place
    int ItemId = 0;
    int ItemType = 0;
    eng::Ref<eng::Object> Temp;  // the model spawned last
    int jiao = 90;               // the spiral's turn; flips after each camera shift

    void Start() override;
    // The row tap.
    void Player_Locating();
    // Whether no more of the row's item may stand.
    bool isBuildMaxNum() const;
    // The placement size: AreaX as a whole number, negative for objects other than buildings
    // and boxes; 0 without an Object row.
    int Confirm() const;
    // Makes the pending building of Object row `id` at `position`, selected, with its strip.
    void GenerateTwo(int id, const glm::vec3& position, const std::string& WeaponRig,
                     const std::string& WeaponLeft, const std::string& BackObj);
    // The unit statistics of the Object row at list position `i` onto the model.
    void crash(int i, eng::Object* model, int crashNumber);
    // Nothing calls these; they do nothing.
    void EstabLishTag(const std::string&, eng::Object*) {}
    bool isHasTag(const std::string&) const { return false; }

    ENG_FIELDS(tad, str, ItemId, ItemType, jiao)
    ENG_METHODS(Player_Locating)

private:
    glm::ivec2 StartCell();
};
