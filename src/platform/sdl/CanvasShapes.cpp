/*
 * Draws flat shapes through SDL, plain rectangles directly and curved ones as a fan of triangles
 * around a centre point. FillRoundedRect and FillCircle leave their edge points in outline_, which
 * FillFan closes and expands into vertices_. Both vectors are shared by the calls and keep their
 * capacity, so an outline has to be cleared and rebuilt before each fan.
 */
#include "platform/sdl/CanvasShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr int kCornerSteps = 5;

}  // namespace

void CanvasShapes::FillRect(const SDL_FRect& r, SDL_Color c) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &r);
}

void CanvasShapes::FillRoundedRect(const SDL_FRect& r, float radius, SDL_Color c) {
    // A 40 x 10 rectangle asked for radius 8 gets 5, so its short sides become half circles.
    radius = std::min({radius, r.w * 0.5f, r.h * 0.5f});
    if (radius < 1.0f) return FillRect(r, c);
    const float pi = std::numbers::pi_v<float>;
    // Corner centres clockwise from the top-left, each with the angle its arc starts at.
    const SDL_FPoint centres[4] = {{r.x + radius, r.y + radius},
                                   {r.x + r.w - radius, r.y + radius},
                                   {r.x + r.w - radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + r.h - radius}};
    outline_.clear();
    for (int corner = 0; corner < 4; ++corner) {
        // With y pointing down, angle pi points left and 1.5 pi up, so the first arc runs from the
        // left edge to the top edge and the following corners continue clockwise.
        float start = pi + float(corner) * pi * 0.5f;
        for (int i = 0; i <= kCornerSteps; ++i) {
            float a = start + float(i) / kCornerSteps * pi * 0.5f;
            outline_.push_back({centres[corner].x + radius * std::cos(a),
                                centres[corner].y + radius * std::sin(a)});
        }
    }
    FillFan({r.x + r.w * 0.5f, r.y + r.h * 0.5f}, c);
}

void CanvasShapes::FillCircle(float cx, float cy, float radius, SDL_Color c) {
    outline_.clear();
    const int steps = 24;
    for (int i = 0; i < steps; ++i) {
        float a = 2 * std::numbers::pi_v<float> * float(i) / steps;
        outline_.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
    }
    FillFan({cx, cy}, c);
}

void CanvasShapes::OutlineRect(const SDL_FRect& r, float t, SDL_Color c) {
    FillRect({r.x, r.y, r.w, t}, c);
    FillRect({r.x, r.y + r.h - t, r.w, t}, c);
    // The side bars start below the top bar and end above the bottom one; overlapping corners
    // would be blended twice in a translucent colour.
    FillRect({r.x, r.y + t, t, r.h - 2 * t}, c);
    FillRect({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, c);
}

void CanvasShapes::FillFan(SDL_FPoint centre, SDL_Color c) {
    vertices_.clear();
    for (size_t i = 0; i < outline_.size(); ++i) {
        vertices_.push_back({centre, c, {0, 0}});
        vertices_.push_back({outline_[i], c, {0, 0}});
        vertices_.push_back({outline_[(i + 1) % outline_.size()], c, {0, 0}});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), nullptr, 0);
}

}  // namespace eng
