#pragma once
// Flat shapes the canvas is drawn with, in top-left screen pixels.

#include <SDL.h>

#include <vector>

namespace eng {

class CanvasShapes {
public:
    explicit CanvasShapes(SDL_Renderer* renderer) : renderer_(renderer) {}

    void FillRect(const SDL_FRect& r, SDL_Color c);
    // A rectangle with round corners of the given radius (clamped to half the shorter side).
    void FillRoundedRect(const SDL_FRect& r, float radius, SDL_Color c);
    void FillCircle(float cx, float cy, float radius, SDL_Color c);
    void OutlineRect(const SDL_FRect& r, float thickness, SDL_Color c);

private:
    void FillFan(SDL_FPoint centre, SDL_Color c);

    SDL_Renderer* renderer_;
    std::vector<SDL_FPoint> outline_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace eng
