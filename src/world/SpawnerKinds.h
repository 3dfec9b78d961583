#pragma once
// What the spawner decides from a world object's kind alone: its template folder and the look of
// the warning ring under creatures.

#include <glm/glm.hpp>
#include <string>

namespace Tools {

// "Obj/Npc/" for kinds 8 and below, "Obj/Resource/" for 9, "Obj/StaticObj/" for the rest.
std::string FolderFor(int worldNpcType);

struct RingLook {
    glm::vec3 position{0.0f};
    glm::vec3 scale{1.0f};
    glm::vec4 colour{1, 0, 0, 0.2f};
};
// The ring of a creature of `kind` (7 enemy, 8 prey) and `category` under a body of `scale`.
RingLook RingFor(int kind, int category, const glm::vec3& scale);

}  // namespace Tools
