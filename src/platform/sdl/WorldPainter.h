#pragma once
// Draws the world objects' shapes from the main camera: every face facing the camera becomes a
// flat-shaded polygon (lit by the first enabled light), the polygons are sorted back to front
// and drawn in one batch of triangles.

#include <SDL.h>

#include <glm/glm.hpp>
#include <vector>

#include "platform/sdl/CameraView.h"

namespace eng {

class Scene;
class Shape;

class WorldPainter {
public:
    // Draws into the renderer's whole output; returns the number of faces drawn.
    int Draw(SDL_Renderer* renderer, const Scene& scene, const CameraView& camera);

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
    };

    static Lighting FindLight(const Scene& scene);
    void AddShape(const Shape& shape, const CameraView& camera, const Lighting& light);
    void AddFace(const std::vector<glm::vec3>& world, const glm::vec3& normal, SDL_Color base,
                 const CameraView& camera, const Lighting& light);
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
