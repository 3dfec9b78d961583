#pragma once
// What Escape does in the window: it presses the close button of the topmost open panel.
//
// The rule: the topmost open panel is the last active child of the canvas (the root object
// named "Canvas"); its close button is the first active, interactable Button found depth first
// under it on an object named "BackBtn", "CloseBtn" or "Close". When the topmost panel has no
// such button, Escape does nothing: it never reaches through to a panel underneath.

namespace eng {

class Button;
class Scene;

struct EscapeClose {
    static Button* FindCloseButton(const Scene& scene);
};

}  // namespace eng
