#pragma once
// Turns the window's mouse and keyboard into the game's input (see Input.h): the left button is
// the first touch (began, moved, stationary, ended), the right and middle buttons and the wheel
// are mouse input, typed text and the edit keys go to the focused input field. Points are
// turned from window coordinates (top-left, y down) into screen pixels (lower-left, y up).

#include <SDL.h>

#include <glm/glm.hpp>

namespace eng {

class SdlInput {
public:
    explicit SdlInput(SDL_Window* window);

    void Handle(const SDL_Event& e);
    // Where the pointer is, in screen pixels, and whether the left button is held.
    glm::vec2 pointer() const { return pointer_; }
    bool leftHeld() const { return held_[0]; }

private:
    glm::vec2 ToScreen(int x, int y) const;
    void Press(int button, glm::vec2 at);
    void Release(int button, glm::vec2 at);
    void ReleaseAll();

    SDL_Window* window_;
    glm::vec2 pointer_{0.0f};
    bool held_[3] = {false, false, false};
};

}  // namespace eng
