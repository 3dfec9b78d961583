/*
 * Keeps a shape's vertices, triangles and mesh in step.
 */
#include "world/BaseGrid.h"

void MapGridManager::BaseGrid::_init() {
    _mesh.reset();
    _vertexes.reset();
    _triangles.reset();
    const MapGridManager* grid = MapGridManager::mIns.get();
    _coefficient = grid ? grid->coefficient : 0;
    // Both components get the same value: a coefficient of 11 gives (10, 10).
    _segment = glm::vec2(float(_coefficient - 1));
}

void MapGridManager::BaseGrid::Release(bool) {
    _vertexes.reset();
    _triangles.reset();
    _mesh.reset();
}

void MapGridManager::BaseGrid::_createMesh() {
    CaculateVertexes();
    CaculateTriangles();
    // Either list left unset by its kind drops the mesh, so mesh() then returns null.
    if (!_vertexes || !_triangles) {
        _mesh.reset();
        return;
    }
    if (!_mesh) _mesh = std::make_shared<eng::Mesh>();
    _mesh->vertices = *_vertexes;
    _mesh->triangles = *_triangles;
}
