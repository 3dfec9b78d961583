#pragma once
// What every cell shape of the terrain grid offers: its mesh and the point it was made for.

#include <glm/glm.hpp>
#include <memory>

#include "platform/render/Mesh.h"
#include "world/MapGridManager.h"

class MapGridManager::IGridShape {
public:
    virtual ~IGridShape() = default;
    virtual std::shared_ptr<eng::Mesh> mesh() const = 0;
    virtual glm::vec3 pos() const = 0;
};
