#include "platform/sdl/WorldPainter.h"

#include <algorithm>

#include "platform/render/Light.h"
#include "platform/render/Shape.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/ShapeMesh.h"

namespace eng {
namespace {

constexpr float kAmbient = 0.42f;

// One Sutherland-Hodgman pass: keeps the part of the polygon where inside(p) >= 0.
template <class P, class F>
void ClipPolygon(const std::vector<P>& in, std::vector<P>& out, F&& inside) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        const P& a = in[i];
        const P& b = in[(i + 1) % in.size()];
        float da = inside(a), db = inside(b);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
}

Uint8 Channel(float v) {
    return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

int WorldPainter::Draw(SDL_Renderer* renderer, const Scene& scene, const CameraView& camera) {
    polygons_.clear();
    points_.clear();
    Lighting light = FindLight(scene);
    for (const Shape* shape : scene.FindComponents<Shape>())
        if (shape->enabled()) AddShape(*shape, camera, light);
    std::stable_sort(polygons_.begin(), polygons_.end(),
                     [](const Polygon& a, const Polygon& b) { return a.depth > b.depth; });
    BuildTriangles();
    if (!vertices_.empty())
        SDL_RenderGeometry(renderer, nullptr, vertices_.data(), int(vertices_.size()), nullptr, 0);
    return int(polygons_.size());
}

WorldPainter::Lighting WorldPainter::FindLight(const Scene& scene) {
    for (const Light* l : scene.FindComponents<Light>()) {
        if (!l->enabled()) continue;
        return {-l->object()->forward(), {l->r, l->g, l->b}, l->intensity};
    }
    // Unlit scenes still read as solids: a soft light from above and behind the viewer.
    return {glm::normalize(glm::vec3(0.3f, 1.0f, -0.5f)), {1, 1, 1}, 0.6f};
}

void WorldPainter::AddShape(const Shape& shape, const CameraView& camera, const Lighting& light) {
    const Object& o = *shape.object();
    glm::mat4 toWorld = o.LocalToWorld();
    glm::vec3 size(shape.sizeX, shape.sizeY, shape.sizeZ);
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(toWorld)));
    SDL_Color base{Channel(shape.r), Channel(shape.g), Channel(shape.b), Channel(shape.a)};
    const ShapeMesh& mesh = ShapeMesh::For(shape.ParsedKind());
    std::vector<glm::vec3> world;
    for (const auto& face : mesh.faces()) {
        world.clear();
        for (const glm::vec3& p : face.points) world.emplace_back(toWorld * glm::vec4(p * size, 1));
        glm::vec3 normal = glm::normalize(normalMatrix * (face.normal / glm::max(size, 1e-4f)));
        bool facing = glm::dot(normal, camera.position - world[0]) > 0;
        if (!facing && !mesh.doubleSided()) continue;
        AddFace(world, facing ? normal : -normal, base, camera, light);
    }
}

void WorldPainter::AddFace(const std::vector<glm::vec3>& world, const glm::vec3& normal,
                           SDL_Color base, const CameraView& camera, const Lighting& light) {
    // Sorting by the farthest corner puts large ground planes, whose centres can be nearer
    // than the things standing on them, behind everything on them.
    viewScratch_.clear();
    float depth = -1e30f;
    for (const glm::vec3& p : world) {
        viewScratch_.push_back(camera.ToView(p));
        depth = std::max(depth, viewScratch_.back().z);
    }
    if (!ClipAndProject(camera)) return;
    float lit = kAmbient +
                (1 - kAmbient) * light.intensity * std::max(0.0f, glm::dot(normal, light.toLight));
    glm::vec3 shade = lit * glm::mix(glm::vec3(1), light.colour, 0.5f);
    SDL_Color c{Channel(base.r / 255.0f * shade.x), Channel(base.g / 255.0f * shade.y),
                Channel(base.b / 255.0f * shade.z), base.a};
    uint32_t first = uint32_t(points_.size());
    for (const glm::vec2& s : screenClip_) points_.push_back({s.x, s.y});
    polygons_.push_back({depth, c, first, uint32_t(screenClip_.size())});
}

bool WorldPainter::ClipAndProject(const CameraView& camera) {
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
    ClipPolygon(a, b, [&](const glm::vec2& p) { return p.x + w; });
    ClipPolygon(b, a, [&](const glm::vec2& p) { return 2 * w - p.x; });
    ClipPolygon(a, b, [&](const glm::vec2& p) { return p.y + h; });
    ClipPolygon(b, a, [&](const glm::vec2& p) { return 2 * h - p.y; });
    b.swap(a);
    return b.size() >= 3;
}

void WorldPainter::BuildTriangles() {
    vertices_.clear();
    for (const Polygon& poly : polygons_) {
        const SDL_FPoint* pts = points_.data() + poly.first;
        for (uint32_t i = 1; i + 1 < poly.count; ++i) {
            vertices_.push_back({pts[0], poly.colour, {0, 0}});
            vertices_.push_back({pts[i], poly.colour, {0, 0}});
            vertices_.push_back({pts[i + 1], poly.colour, {0, 0}});
        }
    }
}

}  // namespace eng
