#pragma once
// Draws the world objects' shapes, terrains and meshes from the main camera: every face facing
// the camera becomes a flat-shaded polygon (lit by the first enabled directional light on top of
// the ambient sky colour); line renderers become thin unlit quads turned to the camera. The
// polygons are sorted back to front and drawn in one batch of triangles. Lines and meshes lie on the ground they are drawn over, so they sort
// as if a little nearer than they are.

#include <SDL.h>

#include <glm/glm.hpp>
#include <vector>

#include "platform/sdl/CameraView.h"

namespace eng {

class LineRenderer;
class MeshRenderer;
class Scene;
class Shape;
class Terrain;

class WorldPainter {
public:
    // Draws into the renderer's whole output; returns the number of faces drawn.
    int Draw(SDL_Renderer* renderer, const Scene& scene, const CameraView& camera,
             const glm::vec3& ambientSky = glm::vec3(1.0f));

private:
    struct Polygon {
        float depth;
        SDL_Color colour;
        uint32_t first, count;  // screen points in points_
    };
    struct Lighting {
        glm::vec3 toLight;
        glm::vec3 colour;
        float intensity;
        glm::vec3 ambient;  // what every face gets whatever its facing
    };

    static Lighting FindLight(const Scene& scene);
    void AddShape(const Shape& shape, const CameraView& camera, const Lighting& light);
    void AddTerrain(Terrain& terrain, const CameraView& camera, const Lighting& light);
    void AddMesh(const MeshRenderer& renderer, const CameraView& camera, const Lighting& light);
    void AddLine(const LineRenderer& line, const CameraView& camera);
    void AddFace(const std::vector<glm::vec3>& world, const glm::vec3& normal, SDL_Color base,
                 const CameraView& camera, const Lighting& light, float depthBias = 0);
    void AddFlat(const std::vector<glm::vec3>& world, SDL_Color colour, const CameraView& camera,
                 float depthBias);
    // Clips in view space against the near plane, then on screen against a band around it.
    bool ClipAndProject(const CameraView& camera);
    void BuildTriangles();

    std::vector<Polygon> polygons_;
    std::vector<SDL_FPoint> points_;
    std::vector<glm::vec3> viewScratch_, clipScratch_;
    std::vector<glm::vec2> screenScratch_, screenClip_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace eng
