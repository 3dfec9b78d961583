#pragma once
// Draws one frame of the current scene into a renderer: the sky, the world's shapes from the
// main camera, then the canvas over them. Shared by the window and the off-screen target.

#include <SDL.h>

#include <memory>

#include "platform/sdl/CanvasPainter.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/WorldPainter.h"

namespace eng {

class Engine;

class FramePainter {
public:
    explicit FramePainter(SDL_Renderer* renderer);

    // Lays the canvas out for the renderer's size (Screen) and draws the frame.
    void Draw(Engine& engine);
    void SetPointer(glm::vec2 position, bool pressed) { canvas_.SetPointer(position, pressed); }

    TextCache& texts() { return texts_; }
    int facesDrawn() const { return facesDrawn_; }
    int widgetsDrawn() const { return widgetsDrawn_; }

private:
    SDL_Renderer* renderer_;
    TextCache texts_;
    WorldPainter world_;
    CanvasPainter canvas_;
    int facesDrawn_ = 0;
    int widgetsDrawn_ = 0;
};

}  // namespace eng
