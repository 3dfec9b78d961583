#include "platform/sdl/SdlInput.h"

#include "platform/core/Engine.h"

namespace eng {

SdlInput::SdlInput(Engine& engine, SDL_Window* window) : engine_(engine), window_(window) {}

void SdlInput::BeginFrame() {}

void SdlInput::Handle(const SDL_Event&) {}

void SdlInput::EndEvents() {}

}  // namespace eng
