#include "platform/sdl/CanvasPainter.h"

#include "platform/scene/Scene.h"
#include "platform/sdl/TextCache.h"

namespace eng {

CanvasPainter::CanvasPainter(SDL_Renderer* renderer, TextCache& texts)
    : renderer_(renderer), texts_(texts) {}

void CanvasPainter::Draw(const Scene&, int, int) {}

}  // namespace eng
