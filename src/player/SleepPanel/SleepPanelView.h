#pragma once
// The widgets of the sleep panel, found by their paths in "SleepPanel", its fixed texts and its
// six buttons: sleep (and wake), back, and the four dreams under "Tips".

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Image;
class Slider;
class Text;
}  // namespace eng
class SleepPanelManager;

class SleepPanelView : public eng::Script {
    ENG_SCRIPT(SleepPanelView, eng::Script)
public:
    // Language ids of the fixed texts.
    static constexpr int kDreamsText = 665;
    static constexpr int kCmText = 664, kCmTips = 715;
    static constexpr int kQmText = 670, kQmTips = 714;
    static constexpr int kFtText = 674, kFtTips = 717;
    static constexpr int kLcText = 675, kLcTips = 716;

    eng::Ref<SleepPanelManager> SleepPanelmanager;
    eng::Ref<eng::Slider> Ep;
    eng::Ref<eng::Button> SleepBtn;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Button> QmBtn;
    eng::Ref<eng::Button> CmBtn;
    eng::Ref<eng::Button> FtBtn;
    eng::Ref<eng::Button> LcBtn;
    eng::Ref<eng::Text> NowEp;
    eng::Ref<eng::Text> Tips;  // the dreams' holder, shown only while asleep
    eng::Ref<eng::Image> CountDown;
    eng::Ref<eng::Image> Face;
    eng::Ref<eng::Image> Bg;  // face, energy text and back button; hidden while asleep

    void Init();
    void FindUI();
    void FixedTexts();
    void EventBind();

    // The sleep button's label.
    void SetSleepText(int id);
    void ShowBg(bool shown);
    void ShowTips(bool shown);
};
