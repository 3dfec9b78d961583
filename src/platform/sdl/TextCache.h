#pragma once
// Text rasterised with SDL_ttf in the game's font, kept as textures by (text, pixel size,
// colour) so that a steady frame draws its labels without rasterising them again. Textures not
// drawn for a while are released.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace eng {

class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };

    explicit TextCache(SDL_Renderer* renderer, std::string fontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of a single line; nullptr for empty text or when the font is missing.
    const Entry* Get(const std::string& text, int pixelSize, SDL_Color colour);
    // Size of a line in pixels without making a texture.
    int MeasureWidth(const std::string& text, int pixelSize);
    int LineHeight(int pixelSize);
    // The text broken into lines: at its newlines, and between words where a line would be
    // wider than maxWidth pixels (a single long word stays whole). Kept for later frames.
    const std::vector<std::string>& Wrap(const std::string& text, int pixelSize, int maxWidth);
    // Marks the start of a frame and releases textures unused for a few seconds' worth of frames.
    void NextFrame();

    size_t size() const { return entries_.size(); }
    uint64_t rasterised() const { return rasterised_; }

private:
    using Key = std::tuple<std::string, int, uint32_t>;
    TTF_Font* Font(int pixelSize);
    std::vector<std::string> BreakLines(const std::string& text, int pixelSize, int maxWidth);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    std::unordered_map<int, TTF_Font*> fonts_;
    std::map<Key, Entry> entries_;
    std::map<Key, std::vector<std::string>> wraps_;
    uint64_t frame_ = 0;
    uint64_t rasterised_ = 0;
    bool fontMissingLogged_ = false;
};

}  // namespace eng
