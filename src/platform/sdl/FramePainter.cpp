/*
 * Paints a frame in layers on one renderer: background, world, then canvas. Draw first publishes
 * the output size and tells the text cache that a new frame starts, and it keeps the counts of
 * both painters for the getters.
 */
#include "platform/sdl/FramePainter.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SpriteAtlas.h"

namespace eng {
namespace {

constexpr SDL_Color kSky{142, 186, 222, 255};
constexpr SDL_Color kNoCamera{38, 42, 52, 255};

}  // namespace

// canvas_ keeps a reference to texts_, so texts_ has to stay declared before it.
FramePainter::FramePainter(SDL_Renderer* renderer)
    : renderer_(renderer), texts_(renderer, HOMESTEAD_FONT), canvas_(renderer, texts_) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void FramePainter::Draw(Engine& engine) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Screen::SetSize(float(w), float(h));
    texts_.NextFrame();
    auto camera = CameraView::Main(engine.scene(), float(w), float(h));
    SDL_Color bg = camera ? kSky : kNoCamera;
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
    // A clip rectangle left over from the previous frame would cut off the world.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    const glm::vec3 ambient(RenderSettings::Of(engine).ambientSkyColor);
    facesDrawn_ = camera ? world_.Draw(renderer_, engine.scene(), *camera, ambient) : 0;
    widgetsDrawn_ = canvas_.Draw(engine.scene(), SpriteAtlas::Of(engine), w, h);
}

}  // namespace eng
