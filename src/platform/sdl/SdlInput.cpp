/*
 * Translates SDL events one at a time into calls on Input. Handle converts mouse positions with
 * ToScreen and remembers the latest in pointer_; buttons then pass through Press and Release,
 * where held_ keeps each press paired with one release. Losing focus releases what is still held
 * at the last known position.
 */
#include "platform/sdl/SdlInput.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace eng {
namespace {

// SDL's buttons to the game's: 0 left, 1 right, 2 middle; -1 for the others.
int GameButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

SdlInput::SdlInput(SDL_Window* window) : window_(window) {}

glm::vec2 SdlInput::ToScreen(int x, int y) const {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_Renderer* renderer = SDL_GetRenderer(window_);
    // Without a renderer, window units are taken as pixels.
    if (!renderer || SDL_GetRendererOutputSize(renderer, &pw, &ph) != 0) pw = ww, ph = wh;
    float sx = float(pw) / float(std::max(ww, 1)), sy = float(ph) / float(std::max(wh, 1));
    // Output pixels can be denser than window units: with an 800 x 600 window on a 1600 x 1200
    // output, the point (100, 50) becomes (200, 1100).
    return {float(x) * sx, float(ph) - float(y) * sy};
}

void SdlInput::Press(int button, glm::vec2 at) {
    // The sign test has to come first, since -1 from GameButton would index outside held_. A
    // repeated press of a held button is dropped.
    if (button < 0 || held_[button]) return;
    held_[button] = true;
    Input::PressMouseButton(button, at);
}

void SdlInput::Release(int button, glm::vec2 at) {
    if (button < 0 || !held_[button]) return;
    held_[button] = false;
    Input::ReleaseMouseButton(button, at);
}

// A window that loses the keyboard may never see the button come up: let go of everything.
void SdlInput::ReleaseAll() {
    // Release ignores buttons that are not down, so the loop can go over all three.
    for (int b = 0; b < 3; ++b) Release(b, pointer_);
}

void SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            pointer_ = ToScreen(e.motion.x, e.motion.y);
            Input::MoveMouse(pointer_);
            break;
        case SDL_MOUSEBUTTONDOWN:
            pointer_ = ToScreen(e.button.x, e.button.y);
            Press(GameButton(e.button.button), pointer_);
            break;
        case SDL_MOUSEBUTTONUP:
            pointer_ = ToScreen(e.button.x, e.button.y);
            Release(GameButton(e.button.button), pointer_);
            break;
        case SDL_MOUSEWHEEL: {
            // With flipped scrolling SDL reports the opposite sign, which this turns back to the
            // usual direction.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::Scroll({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
            break;
        }
        case SDL_TEXTINPUT:
            Input::TypeText(e.text.text);
            break;
        case SDL_KEYDOWN:
            // Key repeats are not filtered out, so holding Backspace keeps sending it.
            if (e.key.keysym.sym == SDLK_BACKSPACE) Input::PressEditKey(Input::EditKey::Backspace);
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                Input::PressEditKey(Input::EditKey::Return);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
            break;
        default:
            break;
    }
}

}  // namespace eng
