/*
 * Turns an atlas's sheet files into SDL textures on demand and keeps them by sheet index. Texture
 * checks that the cached file list still fits the atlas, calls Reset if it does not, and calls
 * Upload at most once per sheet between resets. The three vectors run in parallel and must stay
 * the same length.
 */
#include "platform/sdl/SpriteSheets.h"

#include <stb/stb_image.h>

#include <memory>

#include "platform/core/Log.h"

namespace eng {

// Must run while the renderer still exists, since destroying an SDL renderer frees its textures
// too.
SpriteSheets::~SpriteSheets() {
    for (SDL_Texture* t : textures_)
        if (t) SDL_DestroyTexture(t);
}

SDL_Texture* SpriteSheets::Texture(const SpriteAtlas& atlas, int index) {
    const auto& sheets = atlas.sheets();
    if (index < 0 || size_t(index) >= sheets.size()) return nullptr;
    // Only the sheet count and the requested path are compared. A difference in either drops the
    // textures of all sheets.
    if (files_.size() != sheets.size() || files_[size_t(index)] != sheets[size_t(index)].file)
        Reset(atlas);
    size_t i = size_t(index);
    if (!tried_[i]) {
        // Set before the upload, so a file that fails is not read again on each draw.
        tried_[i] = true;
        textures_[i] = Upload(files_[i]);
    }
    return textures_[i];
}

// Another atlas (a test's engine after the game's, say): its sheets start unread.
void SpriteSheets::Reset(const SpriteAtlas& atlas) {
    for (SDL_Texture* t : textures_)
        if (t) SDL_DestroyTexture(t);
    files_.clear();
    for (const auto& sheet : atlas.sheets()) files_.push_back(sheet.file);
    textures_.assign(files_.size(), nullptr);
    tried_.assign(files_.size(), false);
}

SDL_Texture* SpriteSheets::Upload(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    // The 4 asks for RGBA whatever the file holds, which makes a row w * 4 bytes below.
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(file.c_str(), &w, &h, &channels, 4), stbi_image_free);
    if (!pixels) {
        Log::Debug("The sprite sheet " + file.filename().string() +
                   " cannot be read: " + stbi_failure_reason());
        return nullptr;
    }
    // The surface borrows the pixels without copying them, so they must outlive it;
    // SDL_FreeSurface leaves them to the unique_ptr.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        Log::Debug("The sprite sheet " + file.filename().string() +
                   " cannot be uploaded: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace eng
