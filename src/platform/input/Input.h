#pragma once
// What the player's fingers, mouse and keys did, as scripts read it each frame.
//
// Backends (the window, the headless runner, tests) queue events at any time; they take effect
// at the start of the next frame (BeginFrame, run by the event system as a frame-start system),
// so "down this frame" and "up this frame" hold for exactly one frame. Screen points are pixels
// with the origin at the lower-left corner, y up.
//
// The left mouse button is finger 0: pressing it begins touch 0 and a touch of finger 0 holds
// mouse button 0, so game code may read either. Other fingers are touches only; the right (1)
// and middle (2) buttons are mouse only. "Mouse X" / "Mouse Y" are the pointer's movement this
// frame in pixels, "Mouse ScrollWheel" the wheel's vertical steps.

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Touch.h"

namespace eng {

class Input {
public:
    enum class EditKey { Backspace, Return };

    // --- read by scripts
    static int touchCount();
    static Touch GetTouch(int index);  // throws std::out_of_range for a bad index
    static const std::vector<Touch>& touches();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();
    static glm::vec2 mouseScrollDelta();
    static float GetAxis(std::string_view name);  // 0 for an unknown axis
    static const std::string& inputString();      // text typed this frame (UTF-8)
    static bool GetEditKeyDown(EditKey key);

    // --- fed by backends
    static void PressFinger(int fingerId, glm::vec2 position);
    static void MoveFinger(int fingerId, glm::vec2 position);
    static void ReleaseFinger(int fingerId, glm::vec2 position);
    static void CancelFinger(int fingerId);
    static void PressMouseButton(int button, glm::vec2 position);
    static void ReleaseMouseButton(int button, glm::vec2 position);
    static void MoveMouse(glm::vec2 position);
    static void Scroll(glm::vec2 steps);
    static void TypeText(std::string_view utf8);
    static void PressEditKey(EditKey key);

    // Applies what was queued since the last frame (frame start).
    static void BeginFrame();
    // Forgets every finger, button and queued event (a new engine).
    static void Reset();
};

}  // namespace eng
