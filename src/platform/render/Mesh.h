#pragma once
// A mesh made at run time: vertices and triangles (three vertex indices each), with the normals
// and bounds recomputed on request. A MeshFilter holds it and a MeshRenderer draws it.

#include <glm/glm.hpp>
#include <vector>

namespace eng {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};
    glm::vec3 min() const { return center - size * 0.5f; }
    glm::vec3 max() const { return center + size * 0.5f; }
};

class Mesh {
public:
    std::vector<glm::vec3> vertices;
    // Indices into vertices, three per triangle.
    std::vector<int> triangles;

    const std::vector<glm::vec3>& normals() const { return normals_; }
    const Bounds& bounds() const { return bounds_; }
    int vertexCount() const { return int(vertices.size()); }
    // Whether every index names a vertex and the count is a multiple of three.
    bool TrianglesValid() const;

    // Each vertex's normal: the normalised sum of the faces around it, weighted by their area.
    void RecalculateNormals();
    void RecalculateBounds();
    void Clear();

private:
    std::vector<glm::vec3> normals_;
    Bounds bounds_;
};

}  // namespace eng
