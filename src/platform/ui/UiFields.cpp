/*
 * Passes glm vectors through a field visitor as lists of floats, with one template behind the
 * three sizes.
 */
#include "platform/ui/UiFields.h"

#include <vector>

namespace eng {
namespace {

template <int N>
void VisitVector(FieldVisitor& visitor, const char* name, glm::vec<N, float>& value) {
    // Starts out holding the current value, so a visitor that only reads sees it and one that
    // leaves the list alone changes nothing.
    std::vector<float> list(N);
    for (int i = 0; i < N; ++i) list[size_t(i)] = value[i];
    visitor.Field(name, list);
    if (list.size() != size_t(N)) return;
    for (int i = 0; i < N; ++i) value[i] = list[size_t(i)];
}

}  // namespace

void VisitVec2(FieldVisitor& visitor, const char* name, glm::vec2& value) {
    VisitVector<2>(visitor, name, value);
}

void VisitVec3(FieldVisitor& visitor, const char* name, glm::vec3& value) {
    VisitVector<3>(visitor, name, value);
}

void VisitVec4(FieldVisitor& visitor, const char* name, glm::vec4& value) {
    VisitVector<4>(visitor, name, value);
}

}  // namespace eng
