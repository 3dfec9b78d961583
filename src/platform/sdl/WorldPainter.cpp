/*
 * Paints the scene's shapes, terrain, meshes and lines without a depth buffer, by sorting
 * flat-coloured polygons from far to near. Each Add method builds polygons in world space and
 * passes them to AddFace, which lights them, or AddFlat, which does not. Both clip and project
 * through ClipAndProject and append to polygons_ and points_. Draw then sorts, cuts the polygons
 * into triangles and sends them to SDL in one call. The scratch vectors are reused between
 * polygons, so their contents last only until the next one.
 */
#include "platform/sdl/WorldPainter.h"

#include <algorithm>

#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shape.h"
#include "platform/render/Terrain.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/ShapeMesh.h"

namespace eng {
namespace {

// The share of a face's colour that the ambient light gives at a white sky colour.
constexpr float kAmbient = 0.42f;
// The biases are subtracted from the sort depth and so draw a thing later, over what it lies on.
// At a farthest depth of 10 a shape sorts at 10, a mesh at 9.75 and a line at 9.5.
constexpr float kMeshBias = 0.25f;
constexpr float kLineBias = 0.5f;
constexpr float kMinLinePixels = 1.5f;

// One Sutherland-Hodgman pass: keeps the part of the polygon where inside(p) >= 0.
template <class P, class F>
void ClipPolygon(const std::vector<P>& in, std::vector<P>& out, F&& inside) {
    // in and out must be different vectors, as out is emptied before in is read.
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        const P& a = in[i];
        const P& b = in[(i + 1) % in.size()];
        float da = inside(a), db = inside(b);
        if (da >= 0) out.push_back(a);
        // An edge that crosses the boundary adds the crossing point: da = 3 and db = -1 put it 3/4
        // of the way from a to b. The signs differ here, so da - db is not zero.
        if ((da >= 0) != (db >= 0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
}

Uint8 Channel(float v) {
    // Clamping comes first so the cast cannot overflow, and 0.5 rounds to the nearest step: 0.5
    // becomes 128.
    return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

SDL_Color ColourOf(const glm::vec4& c) {
    return {Channel(c.x), Channel(c.y), Channel(c.z), Channel(c.w)};
}

}  // namespace

int WorldPainter::Draw(SDL_Renderer* renderer, const Scene& scene, const CameraView& camera,
                       const glm::vec3& ambientSky) {
    polygons_.clear();
    points_.clear();
    Lighting light = FindLight(scene);
    // FindLight leaves the ambient part empty, so it is filled in here before any face is lit.
    light.ambient = kAmbient * glm::clamp(ambientSky, 0.0f, 1.0f);
    for (const Shape* shape : scene.FindComponents<Shape>())
        if (shape->enabled()) AddShape(*shape, camera, light);
    for (Terrain* terrain : scene.FindComponents<Terrain>())
        if (terrain->enabled()) AddTerrain(*terrain, camera, light);
    for (const MeshRenderer* mesh : scene.FindComponents<MeshRenderer>())
        if (mesh->enabled()) AddMesh(*mesh, camera, light);
    for (const LineRenderer* line : scene.FindComponents<LineRenderer>())
        if (line->enabled()) AddLine(*line, camera);
    // Larger depth comes first. The stable sort keeps equal depths in the order added, so the
    // picture does not flicker between frames when that order holds.
    std::stable_sort(polygons_.begin(), polygons_.end(),
                     [](const Polygon& a, const Polygon& b) { return a.depth > b.depth; });
    BuildTriangles();
    // There is no index list, so each three vertices in a row form one triangle.
    if (!vertices_.empty())
        SDL_RenderGeometry(renderer, nullptr, vertices_.data(), int(vertices_.size()), nullptr, 0);
    return int(polygons_.size());
}

// The first enabled directional light wins and further ones are ignored. Its forward vector is
// negated because shading needs the direction towards the light.
WorldPainter::Lighting WorldPainter::FindLight(const Scene& scene) {
    for (const Light* l : scene.FindComponents<Light>()) {
        if (!l->enabled() || !l->directional()) continue;
        return {-l->object()->forward(), {l->r, l->g, l->b}, l->intensity, {}};
    }
    // Unlit scenes still read as solids: a soft light from above and behind the viewer.
    return {glm::normalize(glm::vec3(0.3f, 1.0f, -0.5f)), {1, 1, 1}, 0.6f, {}};
}

void WorldPainter::AddShape(const Shape& shape, const CameraView& camera, const Lighting& light) {
    const Object& o = *shape.object();
    glm::mat4 toWorld = o.LocalToWorld();
    glm::vec3 size(shape.sizeX, shape.sizeY, shape.sizeZ);
    // The inverse transpose keeps normals perpendicular to their faces when the object is scaled
    // unevenly.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(toWorld)));
    SDL_Color base{Channel(shape.r), Channel(shape.g), Channel(shape.b), Channel(shape.a)};
    const ShapeMesh& mesh = ShapeMesh::For(shape.ParsedKind());
    std::vector<glm::vec3> world;
    for (const auto& face : mesh.faces()) {
        world.clear();
        for (const glm::vec3& p : face.points) world.emplace_back(toWorld * glm::vec4(p * size, 1));
        // Points are multiplied by size, so normals are divided by it: size (2, 1, 1) turns (0.7,
        // 0.7, 0) towards y, as (0.35, 0.7, 0) before normalising. The lower limit avoids dividing
        // by zero for a shape with no thickness.
        glm::vec3 normal = glm::normalize(normalMatrix * (face.normal / glm::max(size, 1e-4f)));
        bool facing = glm::dot(normal, camera.position - world[0]) > 0;
        if (!facing && !mesh.doubleSided()) continue;
        // A flat shape seen from behind is lit with its normal turned to the viewer.
        AddFace(world, facing ? normal : -normal, base, camera, light);
    }
}

void WorldPainter::AddTerrain(Terrain& terrain, const CameraView& camera, const Lighting& light) {
    const TerrainData* data = terrain.terrainData();
    if (!data) return;
    const int n = data->heightmapResolution();
    const glm::vec3 scale = data->heightmapScale();
    // Only the object's position is applied; its rotation and scale do not affect the terrain.
    const glm::vec3 origin = terrain.object()->position();
    SDL_Color base{Channel(terrain.r), Channel(terrain.g), Channel(terrain.b), 255};
    auto at = [&](int x, int z) {
        return origin + glm::vec3(x * scale.x, data->GetHeight(x, z), z * scale.z);
    };
    std::vector<glm::vec3> quad(4);
    for (int z = 0; z + 1 < n; ++z)
        for (int x = 0; x + 1 < n; ++x) {
            // With this corner order the cross product of the +z and +x edges points up, (0, 1, 0)
            // on level ground, so cells seen from below are skipped. A bent cell takes its normal
            // from three of its four corners.
            quad = {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x + 1, z)};
            glm::vec3 normal = glm::normalize(glm::cross(quad[1] - quad[0], quad[3] - quad[0]));
            if (glm::dot(normal, camera.position - quad[0]) <= 0) continue;
            AddFace(quad, normal, base, camera, light);
        }
}

void WorldPainter::AddMesh(const MeshRenderer& renderer, const CameraView& camera,
                           const Lighting& light) {
    const auto* filter = renderer.object()->GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->mesh.get() : nullptr;
    // The loop uses the indices without checks of its own, so TrianglesValid() has to hold first.
    if (!mesh || !mesh->TrianglesValid()) return;
    const glm::mat4 toWorld = renderer.object()->LocalToWorld();
    const Material& m = renderer.material;
    SDL_Color base = ColourOf({m.r, m.g, m.b, m.a});
    std::vector<glm::vec3> tri(3);
    for (size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
        for (int k = 0; k < 3; ++k)
            tri[k] = glm::vec3(toWorld * glm::vec4(mesh->vertices[mesh->triangles[t + k]], 1.0f));
        glm::vec3 normal = glm::cross(tri[1] - tri[0], tri[2] - tri[0]);
        // A triangle without area has no direction, and normalising it would divide by zero.
        if (glm::length(normal) <= 0) continue;
        normal = glm::normalize(normal);
        // Triangles are drawn from both sides, whatever their winding, with the normal turned to
        // the camera.
        if (glm::dot(normal, camera.position - tri[0]) < 0) normal = -normal;
        AddFace(tri, normal, base, camera, light, kMeshBias);
    }
}

void WorldPainter::AddLine(const LineRenderer& line, const CameraView& camera) {
    const std::vector<glm::vec3> points = line.WorldPositions();
    const size_t n = points.size();
    std::vector<glm::vec3> quad(4);
    for (size_t i = 0; i + 1 < n; ++i) {
        const glm::vec3 a = points[i], b = points[i + 1];
        // A segment takes its width and colour from its starting point: three points give the
        // fractions 0 and 0.5.
        const float f = n > 1 ? float(i) / float(n - 1) : 0.0f;
        float width = glm::mix(line.startWidth, line.endWidth, f);
        // Perpendicular to both the segment and the view, so the strip faces the camera. It is
        // zero when the segment points straight at the camera, and then nothing is drawn.
        glm::vec3 side = glm::cross(b - a, camera.position - a);
        if (glm::length(side) <= 0) continue;
        // Never thinner than a pixel and a half where it is seen, so a far grid stays visible.
        float distance = std::max(camera.ToView(a).z, camera.nearPlane);
        // Converts pixels to world units at that distance: with a focal length of 600 and a
        // distance of 40, 1.5 pixels are 0.1 units. Holding the distance at the near plane or
        // beyond keeps the width positive for a point behind the camera.
        width = std::max(width, kMinLinePixels * distance / camera.focal);
        side = glm::normalize(side) * (width * 0.5f);
        quad = {a - side, b - side, b + side, a + side};
        AddFlat(quad, ColourOf(glm::mix(line.startColor, line.endColor, f)), camera, kLineBias);
    }
}

void WorldPainter::AddFlat(const std::vector<glm::vec3>& world, SDL_Color colour,
                           const CameraView& camera, float depthBias) {
    viewScratch_.clear();
    float depth = -1e30f;
    for (const glm::vec3& p : world) {
        viewScratch_.push_back(camera.ToView(p));
        depth = std::max(depth, viewScratch_.back().z);
    }
    if (!ClipAndProject(camera)) return;
    // An index rather than a pointer, because points_ may move as it grows.
    uint32_t first = uint32_t(points_.size());
    for (const glm::vec2& s : screenClip_) points_.push_back({s.x, s.y});
    polygons_.push_back({depth - depthBias, colour, first, uint32_t(screenClip_.size())});
}

void WorldPainter::AddFace(const std::vector<glm::vec3>& world, const glm::vec3& normal,
                           SDL_Color base, const CameraView& camera, const Lighting& light,
                           float depthBias) {
    // Sorting by the farthest corner puts large ground planes, whose centres can be nearer
    // than the things standing on them, behind everything on them.
    viewScratch_.clear();
    // Starts below any real depth. The corners are measured before clipping, so parts outside the
    // picture count towards the order as well.
    float depth = -1e30f;
    for (const glm::vec3& p : world) {
        viewScratch_.push_back(camera.ToView(p));
        depth = std::max(depth, viewScratch_.back().z);
    }
    if (!ClipAndProject(camera)) return;
    // Ambient and direct shares add up to 1: under a white sky with intensity 1, a face turned to
    // the light gets 0.42 + 0.58, and one turned away keeps 0.42.
    float direct =
        (1 - kAmbient) * light.intensity * std::max(0.0f, glm::dot(normal, light.toLight));
    // The light's colour is mixed half with white, so a pure red light still leaves green and blue
    // at half strength.
    glm::vec3 shade = (light.ambient + direct) * glm::mix(glm::vec3(1), light.colour, 0.5f);
    SDL_Color c{Channel(base.r / 255.0f * shade.x), Channel(base.g / 255.0f * shade.y),
                Channel(base.b / 255.0f * shade.z), base.a};
    uint32_t first = uint32_t(points_.size());
    for (const glm::vec2& s : screenClip_) points_.push_back({s.x, s.y});
    polygons_.push_back({depth - depthBias, c, first, uint32_t(screenClip_.size())});
}

bool WorldPainter::ClipAndProject(const CameraView& camera) {
    // This comes before projection, so no point nearer than the near plane or behind the camera
    // reaches Project.
    ClipPolygon(viewScratch_, clipScratch_,
                [&](const glm::vec3& p) { return p.z - camera.nearPlane; });
    if (clipScratch_.size() < 3) return false;
    screenScratch_.clear();
    for (const glm::vec3& p : clipScratch_) screenScratch_.push_back(camera.Project(p));
    // Flat colour makes clipping on the screen exact; the band keeps coordinates small enough
    // for the software rasteriser's fixed point.
    const float w = camera.width, h = camera.height;
    auto& a = screenScratch_;
    auto& b = screenClip_;
    // The band reaches one picture size beyond each edge: for a width of 1280, x stays within
    // -1280 to 2560.
    ClipPolygon(a, b, [&](const glm::vec2& p) { return p.x + w; });
    ClipPolygon(b, a, [&](const glm::vec2& p) { return 2 * w - p.x; });
    ClipPolygon(a, b, [&](const glm::vec2& p) { return p.y + h; });
    ClipPolygon(b, a, [&](const glm::vec2& p) { return 2 * h - p.y; });
    // The fourth pass ends in screenScratch_, so the swap moves the result to screenClip_, where
    // the callers read it.
    b.swap(a);
    return b.size() >= 3;
}

// Runs after the sort, since the vertex order decides what covers what. Sorting moves only the
// polygons; their ranges in points_ stay valid.
void WorldPainter::BuildTriangles() {
    vertices_.clear();
    for (const Polygon& poly : polygons_) {
        const SDL_FPoint* pts = points_.data() + poly.first;
        // A fan around the first point, which needs a convex polygon: five points give (0,1,2),
        // (0,2,3) and (0,3,4).
        for (uint32_t i = 1; i + 1 < poly.count; ++i) {
            vertices_.push_back({pts[0], poly.colour, {0, 0}});
            vertices_.push_back({pts[i], poly.colour, {0, 0}});
            vertices_.push_back({pts[i + 1], poly.colour, {0, 0}});
        }
    }
}

}  // namespace eng
