#pragma once
// Draws the canvases over the world, each in its sorting order, every widget tree in hierarchy
// order (later siblings above earlier ones): images as their atlas sprites (see SpriteDrawer),
// or as rounded, coloured rectangles when they name no sprite; a sprite the atlas lacks shows
// its short name in its rectangle and is logged once. Buttons tinted by state (normal, hovered,
// pressed, not interactable), sliders, toggles, input fields with their caret, scroll views clipped
// to their viewport, and texts in the game's font at the canvas's scale.

#include <SDL.h>

#include <glm/glm.hpp>
#include <optional>
#include <set>
#include <string>

#include "platform/sdl/CanvasShapes.h"
#include "platform/sdl/SpriteDrawer.h"
#include "platform/ui/Rect.h"

namespace eng {

class Scene;
class Object;
class TextCache;
class Image;
class Text;
class Slider;
class Toggle;
class InputField;

class CanvasPainter {
public:
    CanvasPainter(SDL_Renderer* renderer, TextCache& texts);

    // Pointer position in screen pixels (y up) and whether it is pressed, for button states.
    void SetPointer(glm::vec2 position, bool pressed) { pointer_ = position, pressed_ = pressed; }
    // Draws every canvas on a screen of width x height pixels with the sprites of `atlas`;
    // returns the widgets drawn.
    int Draw(const Scene& scene, const SpriteAtlas& atlas, int width, int height);

private:
    void DrawTree(Object& o, std::optional<SDL_Rect> clip);
    void DrawObject(Object& o, const SDL_FRect& r);
    void DrawImage(const Image& image, const SDL_FRect& r, float tint);
    bool DrawSprite(const Image& image, const SDL_FRect& r, float tint);
    void DrawLabelledRect(const Image& image, const SDL_FRect& r, float tint);
    void DrawText(const Text& text, const SDL_FRect& r);
    void DrawSlider(const Slider& slider, const SDL_FRect& r);
    void DrawToggle(const Toggle& toggle, const SDL_FRect& r);
    void DrawInputField(const InputField& field, const SDL_FRect& r, bool hasBackground);
    static bool ClipsChildren(const Object& o);
    void DrawLine(const std::string& line, int px, SDL_Color c, float x, float y);
    float ButtonTint(Object& o, const Rect& screenRect) const;
    void SetClip(const std::optional<SDL_Rect>& clip);
    SDL_FRect ToTopLeft(const Rect& r) const;

    SDL_Renderer* renderer_;
    TextCache& texts_;
    CanvasShapes shapes_;
    SpriteDrawer sprites_;
    const SpriteAtlas* atlas_ = nullptr;
    std::set<std::string, std::less<>> missing_;  // sprite names already logged
    glm::vec2 pointer_{-1.0f};
    bool pressed_ = false;
    float screenHeight_ = 0;
    uint32_t ticks_ = 0;
    float scale_ = 1;
    int widgets_ = 0;
};

}  // namespace eng
