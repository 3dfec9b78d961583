/*
 * Owns a memory surface, a software renderer drawing into it and a painter using that renderer.
 * Draw finishes the frame in the surface, where Pixel reads it directly, while WritePng goes
 * through the renderer.
 */
#include "platform/sdl/OffscreenTarget.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/sdl/FramePainter.h"
#include "platform/sdl/Screenshot.h"

namespace eng {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) throw std::runtime_error(std::string("no surface: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
    painter_ = std::make_unique<FramePainter>(renderer_);
}

OffscreenTarget::~OffscreenTarget() {
    // Teardown runs against the order of creation, because the painter uses the renderer and the
    // renderer draws into the surface.
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::Draw(Engine& engine) {
    painter_->Draw(engine);
    // SDL may queue draw commands; without the flush, Pixel could read a surface that lacks them.
    SDL_RenderFlush(renderer_);
}

std::array<uint8_t, 4> OffscreenTarget::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // The pitch is in bytes and may exceed width * 4, hence the byte pointer.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * surface_->pitch;
    uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
    // For example 0xFF8EBADE comes back as 142, 186, 222, 255.
    return {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
}

bool OffscreenTarget::WritePng(const std::filesystem::path& file, std::string* error) const {
    return Screenshot::Write(renderer_, file, error);
}

int OffscreenTarget::facesDrawn() const {
    return painter_->facesDrawn();
}

uint64_t OffscreenTarget::textsRasterised() const {
    return painter_->texts().rasterised();
}

}  // namespace eng
