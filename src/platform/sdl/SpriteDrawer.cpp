/*
 * Draws one sprite per call by copying part of its sheet texture with SDL_RenderCopyF. Draw looks
 * the texture up through sheets_, sets tint and alpha on it, then picks the nine-part path for
 * bordered sprites and the single-copy path for the rest. Tint and alpha are state of the texture,
 * which sprites on the same sheet share, so they are set again before each copy.
 */
#include "platform/sdl/SpriteDrawer.h"

#include <algorithm>
#include <cmath>

namespace eng {

bool SpriteDrawer::Draw(const SpriteAtlas& atlas, const SpriteAtlas::Sprite& sprite,
                        const SDL_FRect& r, const Look& look) {
    SDL_Texture* texture = sheets_.Texture(atlas, sprite.sheet);
    if (!texture) return false;
    const float fill = std::clamp(look.fill, 0.0f, 1.0f);
    // An empty bar or rectangle counts as success, because false is kept for a missing texture.
    if (fill <= 0.0f || r.w <= 0 || r.h <= 0) return true;
    SDL_SetTextureColorMod(texture, look.tint.r, look.tint.g, look.tint.b);
    SDL_SetTextureAlphaMod(texture, look.tint.a);
    // A sliced sprite is narrowed before slicing, so its right border sits at the end of the fill.
    // A whole sprite is cropped instead.
    if (sprite.sliced())
        DrawSliced(texture, sprite, {r.x, r.y, r.w * fill, r.h}, look.scale);
    else
        DrawWhole(texture, sprite, r, look);
    return true;
}

void SpriteDrawer::DrawWhole(SDL_Texture* t, const SpriteAtlas::Sprite& s, const SDL_FRect& r,
                             const Look& look) {
    SDL_FRect dst = r;
    if (!look.stretch) {
        // The smaller ratio keeps the picture inside r: 64x32 in 100x100 gives k = 1.5625, a
        // 100x50 picture and a 25 pixel gap above and below.
        float k = std::min(r.w / float(s.width), r.h / float(s.height));
        dst.w = float(s.width) * k;
        dst.h = float(s.height) * k;
        dst.x = r.x + (r.w - dst.w) * 0.5f;
        dst.y = r.y + (r.h - dst.h) * 0.5f;
    }
    const float fill = std::clamp(look.fill, 0.0f, 1.0f);
    // Source and destination are cut by the same share, so the picture is uncovered rather than
    // squeezed. At least one source column remains when rounding gives 0.
    SDL_Rect src{s.x, s.y, std::max(1, int(std::lround(float(s.width) * fill))), s.height};
    dst.w *= fill;
    SDL_RenderCopyF(renderer_, t, &src, &dst);
}

// Columns and rows: the border, the stretched middle, the border. Borders larger than the
// rectangle shrink together so the corners still meet.
void SpriteDrawer::DrawSliced(SDL_Texture* t, const SpriteAtlas::Sprite& s, const SDL_FRect& r,
                              float scale) {
    const auto& b = s.border;  // left, top, right, bottom
    float k = scale;
    // With borders of 20 and 20 at scale 2 in a width of 60, 80 > 60 and k drops to 1.5. A zero
    // border sum fails the test, so it never divides.
    if (float(b[0] + b[2]) * k > r.w) k = r.w / float(b[0] + b[2]);
    if (float(b[1] + b[3]) * k > r.h) k = std::min(k, r.h / float(b[1] + b[3]));
    const int sx[4] = {s.x, s.x + b[0], s.x + s.width - b[2], s.x + s.width};
    const int sy[4] = {s.y, s.y + b[1], s.y + s.height - b[3], s.y + s.height};
    const float dx[4] = {r.x, r.x + float(b[0]) * k, r.x + r.w - float(b[2]) * k, r.x + r.w};
    const float dy[4] = {r.y, r.y + float(b[1]) * k, r.y + r.h - float(b[3]) * k, r.y + r.h};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            SDL_FRect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            // A side without a border gives an empty strip, which is skipped.
            if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
            SDL_RenderCopyF(renderer_, t, &src, &dst);
        }
}

}  // namespace eng
