#pragma once
// The game in a window: a resizable SDL2 window with a renderer, the frame loop at the
// engine's target frame rate, mouse and keyboard turned into the game's input, and the frame
// drawn after each Frame(). Keys of the window itself: F11 toggles desktop fullscreen, F12
// writes a screenshot to screenshots/ in the data directory, Escape presses the topmost
// panel's close button (see EscapeClose.h). Size and fullscreen are kept in window.json.
//
// This header carries no SDL: the app includes it only where the window library is built.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace eng {

class Engine;
class FramePainter;
class SdlInput;
struct WindowSettings;

struct WindowRunOptions {
    // When set: run `seconds` of game time as fast as frames draw, write this PNG, then quit.
    std::filesystem::path screenshot;
    double seconds = 2.0;
};

class WindowBackend {
public:
    explicit WindowBackend(Engine& engine);
    ~WindowBackend();
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    // Opens the window and its renderer; false with the reason when there is no display.
    bool Open(std::string* error);
    // Runs until the window closes or the game quits; returns the process exit code.
    int Run(const WindowRunOptions& options);

private:
    void PumpEvents();
    void HandleEvent(const SDL_Event& e);
    void HandleKey(const SDL_Event& e);
    void ToggleFullscreen();
    void PressEscape();
    void TakeScreenshot();
    void NoteWindowSize();
    void DrawFrame();
    void WaitForNextFrame(uint64_t frameStart);
    int RunForScreenshot(const WindowRunOptions& options);

    Engine& engine_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<WindowSettings> settings_;
    std::unique_ptr<FramePainter> painter_;
    std::unique_ptr<SdlInput> input_;
    bool closeRequested_ = false;
    bool screenshotRequested_ = false;
    bool sdlStarted_ = false;
};

}  // namespace eng
