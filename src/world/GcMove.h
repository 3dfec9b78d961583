#pragma once
// The camera rig of a world scene: carries the game camera, saves the game 5 s after it starts
// and every 10 s after that, and turns a quick one-finger horizontal swipe into a room switch.

#include <glm/glm.hpp>
#include <span>

#include "platform/scene/Script.h"
#include "world/RigTouch.h"

class MainPanelCtrl;

class GcMove : public eng::Script {
    ENG_SCRIPT(GcMove, eng::Script)
public:
    static constexpr float kFirstSave = 5.0f;
    static constexpr float kSaveEvery = 10.0f;
    static constexpr float kSwipePixels = 20.0f;
    static constexpr int kSwipeFromStep = 9;

    float Speed = -15;  // read by nothing
    float T = kFirstSave;
    int Xmin = 62, Zmin = 55, Xmax = 181, Zmax = 126;  // read by nothing
    bool Hua = true;
    glm::vec2 m_screenpos1{0.0f};

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // The periodic save: the HUD's markers, the time of this visit, the whole save file.
    void StorageLocation();
    void MaxMove(int T);
    // One frame of the room swipe over the touches on the screen now.
    void JudgeSwipe(std::span<const RigTouch> touches);

    ENG_FIELDS(Speed, T, Xmin, Zmin, Xmax, Zmax, Hua)
    ENG_METHODS(StorageLocation, MaxMove)

private:
    void OnMoved(const glm::vec2& position);
};
