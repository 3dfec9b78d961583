/*
 * Runs the loading screen and the scene load behind it. LoadScene is a coroutine that starts the
 * load with activation held back, raises the shown progress by kStep a frame towards the reported
 * one, then completes the count and lets the scene activate. FixedUpdate reads the same progress
 * to redraw the percentage and turns the two images until isOK is set.
 */
#include "shell/LoadPanel/LoadPanelManager.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(LoadPanelManager)

namespace {
constexpr int kFirstTip = 296;  // loading tips: Language positions 296 to 307
constexpr int kTipEnd = 308;
constexpr float kHeld = 0.9f;  // a held load reports no more than this
}  // namespace

void LoadPanelManager::Init() {
    eng::Object& panel = *gameObject();
    currentSlider = panel.FindComponent<eng::Text>("Bg/Text");
    // The two images are children of the slider, so without it they stay unset and FixedUpdate
    // skips them.
    if (eng::Object* slider = panel.Find("Bg/Slider")) {
        ToLoad = slider->GetComponent<eng::Slider>();
        ObjBg = slider->Find("Bg");
        ObjFg = slider->Find("Fg");
    }
    if (ToLoad) ToLoad->SetValueWithoutNotify(0);
    NowP = 0;
    isOK = false;
    ShowPercent();
    MapShow();
}

void LoadPanelManager::MapShow() {
    int r = eng::Random::Shared().Range(kFirstTip, kTipEnd);
    eng::Object* tip = gameObject()->Find("Bg/MapShow");
    eng::Text* label = tip ? tip->GetComponent<eng::Text>() : nullptr;
    if (label) label->text = Tools::StrAt(r);
}

// The name is taken by value because the routine outlives the call and still needs it if the load
// fails later.
eng::Routine LoadPanelManager::LoadScene(std::string name) {
    // The panel can be destroyed while the routine waits, so this reference is tested after each
    // wait before a member is touched.
    eng::Ref<LoadPanelManager> self = this;
    targetProgress = currentProgress = 0;
    asyn = eng::Engine::Current().scenes().LoadSceneAsync(name);
    if (!asyn) co_return;
    // Keeps the new scene from replacing this one before the count has reached the end.
    asyn->allowSceneActivation = false;
    while (self && currentProgress < kHeld) {
        if (asyn->failed()) {
            UiManager::_Instance->LoadFailed(name);
            co_return;
        }
        targetProgress = asyn->progress();
        // The count has caught up with the load: wait a frame and ask again, since looping without
        // a wait would freeze the program.
        if (currentProgress >= targetProgress) {
            co_await eng::NextFrame();
            continue;
        }
        while (self && currentProgress < targetProgress) {
            currentProgress += kStep;
            SetProgress(currentProgress);
            co_await eng::NextFrame();
        }
    }
    if (!self) co_return;
    // The held load reports no further, so the last stretch is counted up without asking it.
    targetProgress = 1;
    while (self && currentProgress < 1) {
        currentProgress += kStep;
        SetProgress(currentProgress);
        co_await eng::NextFrame();
    }
    if (!self) co_return;
    asyn->allowSceneActivation = true;
    co_await eng::NextFrame();
}

void LoadPanelManager::SetProgress(float progress) {
    // The last step can overshoot, for example to 1.02; clamping makes it exactly 1, so the
    // equality test below holds.
    NowP = std::clamp(progress, 0.0f, 1.0f);
    if (NowP == 1.0f) isOK = true;
}

void LoadPanelManager::FixedUpdate() {
    if (!isOK) {
        if (ObjBg) ObjBg->Rotate({0, 0, float(m)});
        if (ObjFg) ObjFg->Rotate({0, 0, -float(m)});
    }
    ShowPercent();
}

void LoadPanelManager::ShowPercent() {
    // Uses currentProgress and not NowP, so it needs its own upper limit.
    text = std::min(currentProgress, 1.0f);
    if (currentSlider) currentSlider->text = PercentLabel(text);
}

std::string LoadPanelManager::PercentLabel(float shown) {
    char buffer[16];
    // Shows one less than the rounded percentage: 0.5 gives "49%" and 1 gives "99%".
    std::snprintf(buffer, sizeof buffer, "%.0f%%", double(shown * 100 - 1));
    return buffer;
}
