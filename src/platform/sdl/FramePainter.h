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

    void Draw(Engine& engine);

    TextCache& texts() { return texts_; }
    int facesDrawn() const { return facesDrawn_; }

private:
    SDL_Renderer* renderer_;
    TextCache texts_;
    WorldPainter world_;
    CanvasPainter canvas_;
    int facesDrawn_ = 0;
};

}  // namespace eng
