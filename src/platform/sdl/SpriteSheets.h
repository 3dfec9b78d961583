#pragma once
// The atlas's sheets as textures of one renderer, each read from its PNG the first time a sprite
// on it is drawn. A sheet whose pixels cannot be read is reported once and has no texture, so
// its sprites draw as labelled rectangles.

#include <SDL.h>

#include <filesystem>
#include <vector>

#include "platform/ui/SpriteAtlas.h"

namespace eng {

class SpriteSheets {
public:
    explicit SpriteSheets(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteSheets();
    SpriteSheets(const SpriteSheets&) = delete;
    SpriteSheets& operator=(const SpriteSheets&) = delete;

    // The texture of sheet `index` of `atlas`; nullptr when it cannot be read.
    SDL_Texture* Texture(const SpriteAtlas& atlas, int index);

private:
    void Reset(const SpriteAtlas& atlas);
    SDL_Texture* Upload(const std::filesystem::path& file);

    SDL_Renderer* renderer_;
    std::vector<std::filesystem::path> files_;  // the sheets the textures were made for
    std::vector<SDL_Texture*> textures_;
    std::vector<bool> tried_;
};

}  // namespace eng
