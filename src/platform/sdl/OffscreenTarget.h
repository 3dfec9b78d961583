#pragma once
// A frame drawn without a display: the software renderer on a surface in memory. The pixels
// are the ones the window's software renderer draws, so benchmarks and picture tests use it.
//
// This header carries no SDL, so benchmarks and tests need no SDL include path.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace eng {

class Engine;
class FramePainter;

class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    void Draw(Engine& engine);
    // R, G, B, A of a pixel of the last frame.
    std::array<uint8_t, 4> Pixel(int x, int y) const;
    bool WritePng(const std::filesystem::path& file, std::string* error) const;

    int width() const { return width_; }
    int height() const { return height_; }
    int facesDrawn() const;
    // How many text textures were made so far (a steady frame makes none).
    uint64_t textsRasterised() const;

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FramePainter> painter_;
};

}  // namespace eng
