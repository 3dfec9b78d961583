#pragma once
// How scripted input (the headless runner, tests) acts like a player's finger: every tap,
// touch and swipe is finger 0 pressing, moving and lifting over real frames, so it reaches
// whatever lies topmost at that point, as a finger would. Screen points are pixels with the
// origin at the lower-left corner, y up.

namespace eng {

class Engine;
class Object;

struct PointerDriver {
    // A tap at the centre of the object's rectangle, or for a world object (one without a
    // rectangle) at the middle of its collider (else its position) as the main camera shows it,
    // so the press goes through the widgets and the camera's ray cast as a finger's would. True
    // if the tap reached the object (or something inside it, or for a world object the part
    // holding it) and something there answers a tap; false when the widget is on no canvas or
    // the world object out of view (no tap then), when it is covered by something else (which
    // then gets the tap), or nothing answers.
    static bool TapObject(Engine& engine, Object* object);
    static void Touch(Engine& engine, float x, float y);
    // A press on `from`, a move to `to` over `seconds` and a release there: widgets at their
    // rectangle's centre, world objects where the main camera shows their position. False, and
    // nothing pressed, when `from` is not on the screen or something else is topmost there.
    static bool DragObject(Engine& engine, Object* from, Object* to, float seconds);
    static void Swipe(Engine& engine, float x1, float y1, float x2, float y2, float seconds);
};

}  // namespace eng
