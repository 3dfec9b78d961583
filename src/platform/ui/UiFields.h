#pragma once
// Vectors and colours in widget field lists, written in templates as arrays: "pivot": [0.5, 0.5],
// "color": [1, 1, 1, 1], "vector": [0, 30, 0]. An array of the wrong length is ignored and the
// value kept.

#include <glm/glm.hpp>

#include "platform/json/Fields.h"

namespace eng {

void VisitVec2(FieldVisitor& visitor, const char* name, glm::vec2& value);
void VisitVec3(FieldVisitor& visitor, const char* name, glm::vec3& value);
void VisitVec4(FieldVisitor& visitor, const char* name, glm::vec4& value);

}  // namespace eng
