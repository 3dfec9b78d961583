#include "platform/input/PointerDriver.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

namespace eng {

bool PointerDriver::TapObject(Engine& engine, Object* object) {
    auto* button = object->GetComponent<Button>();
    if (!button || !button->interactable) return false;
    button->Click();
    engine.RunFrames(1);
    return true;
}

void PointerDriver::Touch(Engine& engine, float x, float y) {
    Log::Debug("touch " + std::to_string(x) + " " + std::to_string(y) + ": no pointer input yet");
    engine.RunFrames(1);
}

void PointerDriver::Swipe(Engine& engine, float, float, float, float, float seconds) {
    Log::Debug("swipe: no pointer input yet");
    engine.RunSeconds(seconds);
}

}  // namespace eng
