#pragma once
// The root of a widget tree. Widgets are laid out in canvas units on a reference screen of
// 1280 x 720, scaled to the real screen by matching its height: scaleFactor = screen height /
// 720, so a 1920 x 1080 window shows the same layout 1.5 times larger and a wider screen shows
// more canvas to the sides. The canvas covers the whole screen; its object sits at the screen's
// centre with the scale factor as its scale, so every widget's world position is its pivot in
// screen pixels (origin lower-left, y up).
//
// Canvases draw in the order of their sortingOrder, then of the scene; later ones lie above.
//
// A world-space canvas (worldSpace) belongs to a scene object instead, as the label over a
// figure: its rectangle is the point where the main camera sees its object, so its widgets,
// anchored at that point, follow the object across the screen at the screen's scale. It moves
// nothing itself, and shows nothing while its object is behind the camera.

#include "platform/scene/Script.h"
#include "platform/ui/Rect.h"

namespace eng {

class Canvas : public Script {
    ENG_COMPONENT(Canvas, Script)

    static constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;

    int sortingOrder = 0;
    bool worldSpace = false;
    ENG_FIELDS(sortingOrder, worldSpace)

    static float ScaleFactor();
    // The whole screen in pixels; puts the canvas object at the screen's centre and scale. A
    // world-space canvas: the empty rectangle at its object's screen point.
    Rect ScreenRect();
    // Whether a world-space canvas's object lies in front of the main camera; always for others.
    bool InView() const;
    // The canvas an object is drawn on (the nearest ancestor canvas), if any.
    static Canvas* Of(const Object* object);

    void OnActivated() override;
};

}  // namespace eng
