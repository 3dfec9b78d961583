/*
 * Builds the unit shapes the world is drawn with, each centred on the origin and one unit across,
 * as flat faces with a unit normal. For hands out shared meshes that the Make functions fill once;
 * size and place are not part of them. Curved shapes are approximated by flat pieces, each with a
 * single normal.
 */
#include "platform/sdl/ShapeMesh.h"

#include <cmath>
#include <numbers>

namespace eng {
namespace {

// The normal may have any length except zero, which cannot be normalised.
ShapeMesh::Face MakeFace(std::vector<glm::vec3> points, glm::vec3 normal) {
    return ShapeMesh::Face{std::move(points), glm::normalize(normal)};
}

// Polar 0 is the top, (0, 0.5, 0), and pi the bottom; the azimuth turns around the y axis from +x
// towards +z.
glm::vec3 OnSphere(float polar, float azimuth) {
    return 0.5f * glm::vec3(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                            std::sin(polar) * std::sin(azimuth));
}

}  // namespace

const ShapeMesh& ShapeMesh::For(Shape::Kind kind) {
    // All four meshes are built on the first call, whichever kind is asked for, and live until the
    // program ends, so callers may keep the reference.
    static const ShapeMesh box = MakeBox();
    static const ShapeMesh cylinder = MakeCylinder(16);
    static const ShapeMesh quad = MakeQuad();
    static const ShapeMesh sphere = MakeSphere(6, 10);
    switch (kind) {
        case Shape::Kind::Cylinder:
            return cylinder;
        case Shape::Kind::Quad:
            return quad;
        case Shape::Kind::Sphere:
            return sphere;
        case Shape::Kind::Box:
            break;
    }
    return box;
}

ShapeMesh ShapeMesh::MakeBox() {
    ShapeMesh m;
    const float h = 0.5f;
    // Corners are written as signs and scaled to half a unit, so v(1, -1, 1) is (0.5, -0.5, 0.5).
    auto v = [h](float x, float y, float z) { return glm::vec3(x * h, y * h, z * h); };
    m.faces_.push_back(MakeFace({v(1, -1, -1), v(1, 1, -1), v(1, 1, 1), v(1, -1, 1)}, {1, 0, 0}));
    m.faces_.push_back(
        MakeFace({v(-1, -1, 1), v(-1, 1, 1), v(-1, 1, -1), v(-1, -1, -1)}, {-1, 0, 0}));
    m.faces_.push_back(MakeFace({v(-1, 1, -1), v(-1, 1, 1), v(1, 1, 1), v(1, 1, -1)}, {0, 1, 0}));
    m.faces_.push_back(
        MakeFace({v(-1, -1, 1), v(-1, -1, -1), v(1, -1, -1), v(1, -1, 1)}, {0, -1, 0}));
    m.faces_.push_back(MakeFace({v(1, -1, 1), v(1, 1, 1), v(-1, 1, 1), v(-1, -1, 1)}, {0, 0, 1}));
    m.faces_.push_back(
        MakeFace({v(-1, -1, -1), v(-1, 1, -1), v(1, 1, -1), v(1, -1, -1)}, {0, 0, -1}));
    return m;
}

ShapeMesh ShapeMesh::MakeCylinder(int sides) {
    ShapeMesh m;
    std::vector<glm::vec3> top, bottom;
    for (int i = 0; i < sides; ++i) {
        float a0 = 2 * std::numbers::pi_v<float> * float(i) / float(sides);
        float a1 = 2 * std::numbers::pi_v<float> * float(i + 1) / float(sides);
        glm::vec3 p0(0.5f * std::cos(a0), 0, 0.5f * std::sin(a0));
        glm::vec3 p1(0.5f * std::cos(a1), 0, 0.5f * std::sin(a1));
        glm::vec3 up(0, 0.5f, 0);
        // The middle of the side's edge, seen from the axis, points straight out of that flat
        // side, so it serves as the normal once normalised. With 16 sides the mesh has 16 side
        // faces and two caps.
        glm::vec3 mid = (p0 + p1) * 0.5f;
        m.faces_.push_back(MakeFace({p0 - up, p0 + up, p1 + up, p1 - up}, {mid.x, 0, mid.z}));
        top.push_back(p0 + up);
        bottom.insert(bottom.begin(), p0 - up);
    }
    m.faces_.push_back(MakeFace(std::move(top), {0, 1, 0}));
    m.faces_.push_back(MakeFace(std::move(bottom), {0, -1, 0}));
    return m;
}

ShapeMesh ShapeMesh::MakeQuad() {
    ShapeMesh m;
    // The quad is a single sheet in the plane y = 0 with its one normal pointing up, so it is
    // marked as visible from below too.
    m.doubleSided_ = true;
    m.faces_.push_back(MakeFace(
        {{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}}, {0, 1, 0}));
    return m;
}

ShapeMesh ShapeMesh::MakeSphere(int rings, int segments) {
    ShapeMesh m;
    const float pi = std::numbers::pi_v<float>;
    for (int r = 0; r < rings; ++r) {
        float p0 = pi * float(r) / float(rings), p1 = pi * float(r + 1) / float(rings);
        for (int s = 0; s < segments; ++s) {
            float a0 = 2 * pi * float(s) / float(segments);
            float a1 = 2 * pi * float(s + 1) / float(segments);
            std::vector<glm::vec3> pts{OnSphere(p0, a0), OnSphere(p0, a1), OnSphere(p1, a1),
                                       OnSphere(p1, a0)};
            // At the top ring both upper points fall on the pole, and at the bottom ring both
            // lower ones do; dropping one of each pair avoids an edge of no length. With 6 rings
            // of 10 segments that makes 20 triangles and 40 four-sided faces.
            if (r == 0)
                pts.erase(pts.begin());  // the pole: a triangle
            else if (r == rings - 1)
                pts.erase(pts.begin() + 2);
            // On a sphere around the origin, the position of the patch's middle is also its
            // outward direction.
            glm::vec3 centre = OnSphere((p0 + p1) * 0.5f, (a0 + a1) * 0.5f);
            m.faces_.push_back(MakeFace(std::move(pts), centre));
        }
    }
    return m;
}

}  // namespace eng
