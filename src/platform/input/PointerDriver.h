#pragma once
// How scripted input (the headless runner, tests) acts like a player's finger. The tap on an
// object goes to its button; touches and swipes at screen points go to the input system.

namespace eng {

class Engine;
class Object;

struct PointerDriver {
    // A finished tap on the object: true if something answered it.
    static bool TapObject(Engine& engine, Object* object);
    static void Touch(Engine& engine, float x, float y);
    static void Swipe(Engine& engine, float x1, float y1, float x2, float y2, float seconds);
};

}  // namespace eng
