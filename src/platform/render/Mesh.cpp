/*
 * Checks a run-time mesh's indices and derives its normals and bounds. Nothing here recomputes on
 * its own: after changing the vertices or triangles, call both Recalculate methods, or the old
 * normals and bounds stay.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

namespace eng {

bool Mesh::TrianglesValid() const {
    if (triangles.size() % 3 != 0) return false;
    return std::all_of(triangles.begin(), triangles.end(),
                       [&](int i) { return i >= 0 && size_t(i) < vertices.size(); });
}

void Mesh::RecalculateNormals() {
    // Sized before the check, so a mesh with bad indices still has one normal per vertex, all
    // zero.
    normals_.assign(vertices.size(), glm::vec3(0.0f));
    if (!TrianglesValid()) return;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        // Clockwise seen from the front, as the game's meshes are wound.
        glm::vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals_[a] += n, normals_[b] += n, normals_[c] += n;
    }
    for (glm::vec3& n : normals_) {
        float len = glm::length(n);
        // A vertex used by no triangle has a zero sum; it gets an upward normal instead of a
        // division by zero.
        n = len > 0 ? n / len : glm::vec3(0, 1, 0);
    }
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    glm::vec3 lo = vertices[0], hi = vertices[0];
    for (const glm::vec3& v : vertices) lo = glm::min(lo, v), hi = glm::max(hi, v);
    bounds_ = {(lo + hi) * 0.5f, hi - lo};
}

void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
    normals_.clear();
    bounds_ = {};
}

}  // namespace eng
