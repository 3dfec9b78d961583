#pragma once
// The pieces both spawners build with: copies of templates, a model row's scale and controller,
// and weapons or ornaments hung on bones.

#include <glm/glm.hpp>
#include <string>

namespace eng {
class Object;
}
struct model;

namespace Tools {

// A copy of the template at `path` at the scene root, or nullptr when there is no such template.
eng::Object* MakeCopy(const std::string& path);
void ScaleBy(eng::Object& object, float factor);
// The controller that the model row's Motion names, in place of the template's.
void ApplyMotion(eng::Object& object, const ::model& row);
// The body's rigid body made still: kinematic when asked, every axis frozen.
void FreezeBody(eng::Object& body, bool kinematic);
// A copy of the model row's template from `folder`, scaled by the row and given its controller.
eng::Object* MakeAttachment(const std::string& folder, const ::model& row);
// `part` under the bone at `bonePath` below `body`, at the bone's place, turned to the world
// angles `angles`. Without that bone the part is destroyed and false returned.
bool HangOnBone(eng::Object& body, eng::Object& part, const std::string& bonePath,
                const glm::vec3& angles);

}  // namespace Tools
