#pragma once
// Draws the canvas over the world: images, buttons, sliders, toggles, input fields, scroll
// views (clipped) and texts, in the order they are drawn on the canvas.

#include <SDL.h>

namespace eng {

class Scene;
class TextCache;

class CanvasPainter {
public:
    CanvasPainter(SDL_Renderer* renderer, TextCache& texts);

    void Draw(const Scene& scene, int width, int height);

private:
    SDL_Renderer* renderer_;
    TextCache& texts_;
};

}  // namespace eng
