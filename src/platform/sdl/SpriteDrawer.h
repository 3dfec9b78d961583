#pragma once
// Draws an atlas sprite into a rectangle (top-left screen pixels): tinted by a colour, filled
// from the left up to a share (a progress bar, a cooldown), scaled to fit with its aspect kept
// unless asked to stretch; a sprite with borders is drawn as a 9-slice whose corners keep their
// size (times the canvas scale) while the edges and the middle stretch.

#include <SDL.h>

#include "platform/sdl/SpriteSheets.h"
#include "platform/ui/SpriteAtlas.h"

namespace eng {

class SpriteDrawer {
public:
    struct Look {
        SDL_Color tint{255, 255, 255, 255};
        float fill = 1.0f;  // 0..1 of the width, from the left
        bool stretch = false;
        float scale = 1.0f;  // canvas units to pixels, for 9-slice borders
    };

    explicit SpriteDrawer(SDL_Renderer* renderer) : renderer_(renderer), sheets_(renderer) {}

    // False when the sprite's sheet has no texture (nothing was drawn).
    bool Draw(const SpriteAtlas& atlas, const SpriteAtlas::Sprite& sprite, const SDL_FRect& r,
              const Look& look);

private:
    void DrawWhole(SDL_Texture* t, const SpriteAtlas::Sprite& s, const SDL_FRect& r,
                   const Look& look);
    void DrawSliced(SDL_Texture* t, const SpriteAtlas::Sprite& s, const SDL_FRect& r, float scale);

    SDL_Renderer* renderer_;
    SpriteSheets sheets_;
};

}  // namespace eng
