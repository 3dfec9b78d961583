#pragma once
// Holds the mesh its object shows; a MeshRenderer on the same object draws it. The mesh is
// shared: several holders (and a cache) may hold the same one.

#include <memory>

#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace eng {

class MeshFilter : public Component {
    ENG_COMPONENT(MeshFilter, Component)

    std::shared_ptr<Mesh> mesh;
};

}  // namespace eng
