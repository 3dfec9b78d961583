#pragma once
// How scripted input (the headless runner, tests) acts like a player's finger: every tap,
// touch and swipe is finger 0 pressing, moving and lifting over real frames, so it reaches
// whatever lies topmost at that point, as a finger would. Screen points are pixels with the
// origin at the lower-left corner, y up.

namespace eng {

class Engine;
class Object;

struct PointerDriver {
    // A tap at the centre of the object's rectangle. True if the tap reached the object (or
    // something inside it) and something there answers a tap; false when the object is on no
    // canvas, is covered by another widget (which then gets the tap), or nothing answers.
    static bool TapObject(Engine& engine, Object* object);
    static void Touch(Engine& engine, float x, float y);
    static void Swipe(Engine& engine, float x1, float y1, float x2, float y2, float seconds);
};

}  // namespace eng
