#pragma once
// The common part of the terrain grid's cell shapes: a shape is made for a clicked point and
// builds its mesh from the vertices and triangles its kind computes, reading the grid last
// created (MapGridManager::mIns).

#include <optional>
#include <vector>

#include "world/IGridShape.h"

class MapGridManager::BaseGrid : public MapGridManager::IGridShape {
public:
    BaseGrid() { _init(); }
    ~BaseGrid() override = default;

    std::shared_ptr<eng::Mesh> mesh() const override { return _mesh; }
    glm::vec3 pos() const override { return _pos; }
    virtual void Release(bool disposing);

    template <class T>
    static std::unique_ptr<T> Create(glm::vec3 pos) {
        auto shape = std::make_unique<T>();
        shape->_pos = pos;
        shape->_createMesh();
        return shape;
    }

protected:
    virtual void _init();
    virtual void CaculateVertexes() = 0;
    virtual void CaculateTriangles() = 0;

    std::shared_ptr<eng::Mesh> _mesh;
    glm::vec3 _pos{0.0f};
    int _coefficient = 0;
    std::optional<std::vector<glm::vec3>> _vertexes;
    std::optional<std::vector<int>> _triangles;
    glm::vec2 _segment{0.0f};

private:
    void _createMesh();
};
