/*
 * Opens the SDL window and runs the frame loop on it. Open must succeed before Run, which repeats
 * the same steps: handle events, advance the engine, draw, present and wait. Keys only set flags
 * where the work has to wait for a drawn frame, as with screenshots. The screenshot run replaces
 * the clock with fixed steps and ends after a set number of frames. Window size and fullscreen
 * live in settings_, which is written on a fullscreen toggle and when the normal loop ends.
 */
#include "platform/sdl/WindowBackend.h"

#include <SDL.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/PointerDriver.h"
#include "platform/sdl/EscapeClose.h"
#include "platform/sdl/FramePainter.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/WindowSettings.h"
#include "platform/sound/Audio.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"

namespace eng {

WindowBackend::WindowBackend(Engine& engine) : engine_(engine) {}

// Users go before what they use: input and painter, then the renderer, the window and the video
// subsystem. Each step checks its own member, so this also cleans up after an Open that stopped
// halfway.
WindowBackend::~WindowBackend() {
    input_.reset();
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowBackend::Open(std::string* error) {
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no display");
    sdlStarted_ = true;
    // Loaded before the window is created, because its size and flags come from here.
    settings_ = std::make_unique<WindowSettings>(WindowSettings::Load(engine_.device().DataDir()));
    Uint32 flags =
        SDL_WINDOW_RESIZABLE | (settings_->fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow("Homestead", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               settings_->width, settings_->height, flags);
    if (!window_) return fail("cannot open the window");
    SDL_SetWindowMinimumSize(window_, 320, 200);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // Falls back to software drawing where no accelerated renderer can be made.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return fail("cannot create a renderer");
    painter_ = std::make_unique<FramePainter>(renderer_);
    input_ = std::make_unique<SdlInput>(window_);
    engine_.Service<Audio>().SetBackend(std::make_unique<MixerAudio>());
    return true;
}

int WindowBackend::Run(const WindowRunOptions& options) {
    if (!options.screenshot.empty()) return RunForScreenshot(options);
    uint64_t last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    while (!closeRequested_ && !engine_.device().QuitRequested()) {
        uint64_t frameStart = SDL_GetPerformanceCounter();
        PumpEvents();
        // The step is the time between two frame starts, so drawing, presenting and waiting are
        // all included. The first step is close to zero.
        engine_.Frame(float(double(frameStart - last) / ticksPerSecond));
        last = frameStart;
        DrawFrame();
        // Pixels are read after drawing and before presenting, since SDL leaves the back buffer
        // undefined after a present.
        if (screenshotRequested_) TakeScreenshot();
        SDL_RenderPresent(renderer_);
        WaitForNextFrame(frameStart);
    }
    NoteWindowSize();
    settings_->Save(engine_.device().DataDir());
    return 0;
}

// Game time advances by whole frames at the target rate, so the picture does not depend on
// how fast this machine draws.
int WindowBackend::RunForScreenshot(const WindowRunOptions& options) {
    // 2 seconds at a target rate of 60 make 120 frames.
    int frames = int(std::lround(options.seconds * engine_.targetFrameRate()));
    for (int i = 0; i < frames && !closeRequested_ && !engine_.device().QuitRequested(); ++i) {
        PumpEvents();
        engine_.Frame(engine_.FrameSeconds());
        // The last frame is drawn after the loop instead, where it can be saved before it is
        // presented. With zero frames that drawing still gives a picture.
        if (i + 1 < frames) {
            DrawFrame();
            SDL_RenderPresent(renderer_);
        }
    }
    DrawFrame();
    std::string error;
    bool ok = Screenshot::Write(renderer_, options.screenshot, &error);
    SDL_RenderPresent(renderer_);
    if (!ok) {
        Log::Debug("The screenshot failed: " + error);
        return 1;
    }
    return 0;
}

void WindowBackend::DrawFrame() {
    painter_->SetPointer(input_->pointer(), input_->leftHeld());
    painter_->Draw(engine_);
}

void WindowBackend::WaitForNextFrame(uint64_t frameStart) {
    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    double target = engine_.FrameSeconds();
    double spent = double(SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
    // The test keeps a negative number out of the unsigned delay. Milliseconds are cut to whole
    // ones: at 60 frames per second with 5 ms spent, 11.67 becomes 11.
    if (spent < target) SDL_Delay(Uint32((target - spent) * 1000.0));
}

void WindowBackend::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    // Read after the events, so the engine's next frame sees a resize at once. The renderer's
    // output size is in pixels, which can differ from the window size on high-density displays.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Screen::SetSize(float(w), float(h));
}

void WindowBackend::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            return;
        case SDL_KEYDOWN:
            // Keys of the window are not consumed: the event still reaches input_ below.
            HandleKey(e);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) NoteWindowSize();
            break;
        default:
            break;
    }
    input_->Handle(e);
}

void WindowBackend::HandleKey(const SDL_Event& e) {
    // Holding F11 would otherwise switch back and forth with the key repeat.
    if (e.key.repeat) return;
    switch (e.key.keysym.sym) {
        case SDLK_F11:
            ToggleFullscreen();
            break;
        case SDLK_F12:
            // Only noted here, as the frame to be saved has not been drawn yet.
            screenshotRequested_ = true;
            break;
        case SDLK_ESCAPE:
            // While something has the focus, Escape does not close a panel and only goes on to
            // input_.
            if (!EventSystem::Of(engine_).focused()) PressEscape();
            break;
        default:
            break;
    }
}

void WindowBackend::ToggleFullscreen() {
    settings_->fullscreen = !settings_->fullscreen;
    SDL_SetWindowFullscreen(window_, settings_->fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    settings_->Save(engine_.device().DataDir());
}

void WindowBackend::PressEscape() {
    // The button is tapped like a pointer would do it, not called directly. Without a close button
    // nothing happens.
    if (Button* close = EscapeClose::FindCloseButton(engine_.scene()))
        PointerDriver::TapObject(engine_, close->object());
}

void WindowBackend::TakeScreenshot() {
    // Cleared first, so one key press makes one attempt even if writing fails.
    screenshotRequested_ = false;
    auto file = Screenshot::NextFileName(engine_.device().DataDir() / "screenshots");
    std::string error;
    if (Screenshot::Write(renderer_, file, &error))
        Log::Debug("Screenshot written to " + file.string());
    else
        Log::Debug("The screenshot failed: " + error);
}

// The windowed size is what is remembered; a fullscreen window keeps the size to go back to.
void WindowBackend::NoteWindowSize() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test
    // recognises both fullscreen modes.
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP)) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        if (w > 0 && h > 0) {
            settings_->width = w;
            settings_->height = h;
        }
    }
}

}  // namespace eng
