#pragma once
// The size of the screen in pixels, set by the backend (the window on resize); headless runs
// keep 1280 x 720.

namespace eng {

class Screen {
public:
    static constexpr float kDefaultWidth = 1280, kDefaultHeight = 720;

    static float width();
    static float height();
    static void SetSize(float width, float height);
};

}  // namespace eng
