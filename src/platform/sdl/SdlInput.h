#pragma once
// Turns the window's mouse and keyboard into the game's input: the left button is the first
// touch (began, moved, stationary, ended), the wheel and the right button are passed on as
// mouse input, and typed text goes to the focused input field.

#include <SDL.h>

namespace eng {

class Engine;

class SdlInput {
public:
    SdlInput(Engine& engine, SDL_Window* window);

    // Around the events of one frame.
    void BeginFrame();
    void Handle(const SDL_Event& e);
    void EndEvents();
    // True while an input field takes the keyboard (Escape then belongs to it).
    bool EditingText() const { return editing_; }

private:
    Engine& engine_;
    SDL_Window* window_;
    bool editing_ = false;
};

}  // namespace eng
