#pragma once
// The guests' helpers of Tools that the world code calls.

#include <glm/glm.hpp>
#include <vector>

namespace Tools {
// The exit route of a guest seated in inn `str`: the points of every InnWay row whose Id is the
// OutWay of an Inn row whose Id is `str`, in table order; empty when no inn row has that Id.
std::vector<glm::vec3> ShopNpcLeve(int str);
}  // namespace Tools
