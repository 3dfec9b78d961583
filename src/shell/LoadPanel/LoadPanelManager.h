#pragma once
// The loading panel: a random tip, a percentage and two images turning in opposite directions
// while a scene loads with its activation held. The shown progress climbs 0.02 a frame toward
// the load's own progress and then to 1; only then is the scene let in, so a load always shows
// its 51 steps however fast the scene is read.

#include <memory>
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class SceneLoad;
class Slider;
class Text;
}  // namespace eng

class LoadPanelManager : public eng::Script {
    ENG_SCRIPT(LoadPanelManager, eng::Script)
public:
    static constexpr float kStep = 0.02f;

    eng::Ref<eng::Slider> ToLoad;  // stays at 0
    std::shared_ptr<eng::SceneLoad> asyn;
    float NowP = 0;
    bool isOK = false;
    eng::Ref<eng::Text> currentSlider;  // the percentage
    int m = 7;                          // degrees the images turn per fixed step
    float targetProgress = 0;
    float currentProgress = 0;
    float text = 0;
    eng::Ref<eng::Object> ObjBg;
    eng::Ref<eng::Object> ObjFg;

    void Init();
    void MapShow();
    // The loading routine; run as a routine of the hub, resumed at the end of each frame.
    eng::Routine LoadScene(std::string name);
    void SetProgress(float progress);
    void FixedUpdate() override;

    // "-1%" .. "99%": the label of a shown fraction.
    static std::string PercentLabel(float shown);

private:
    void ShowPercent();
};
