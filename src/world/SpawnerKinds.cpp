#include "world/SpawnerKinds.h"

namespace Tools {

std::string FolderFor(int worldNpcType) {
    if (worldNpcType <= 8) return "Obj/Npc/";
    if (worldNpcType == 9) return "Obj/Resource/";
    return "Obj/StaticObj/";
}

RingLook RingFor(int kind, int category, const glm::vec3& scale) {
    RingLook ring;
    const float sx = scale.x, sz = scale.z;
    if (kind == 7) {
        // An enemy's ring follows its body's size.
        if (category == 2) {
            ring.position = {0, 0.1f, 1.5f / sz};
            ring.scale = {2 / sx, 1, 2.5f / sz};
        } else {
            ring.position = {0, 0.1f, 0.7f / sz};
            ring.scale = {1.5f / sx, 1, 1.5f / sz};
        }
        return ring;
    }
    // A prey animal's ring stands at a fixed place; category 2 shows it blue.
    ring.position = {0, 0.1f, 0.7f};
    ring.scale = {1.5f / sx, 1, 1.5f / sz};
    if (category == 2) ring.colour = {0, 0, 1, 1};
    return ring;
}

}  // namespace Tools
