#pragma once
// The widgets of the settings panel, found by their paths in "SetPanel", and their bindings.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Slider;
class Text;
}  // namespace eng
class SetPanelManager;
class SetPanelCtrl;

class SetPanelView : public eng::Script {
    ENG_SCRIPT(SetPanelView, eng::Script)
public:
    eng::Ref<SetPanelManager> SetPanelmanager;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Button> EffBtn;
    eng::Ref<eng::Button> Quit;
    eng::Ref<eng::Slider> MusicSlider;
    eng::Ref<eng::Slider> SoundSlider;
    eng::Ref<eng::Text> EffText;

    // Finds and binds the widgets, then shows the stored settings. The sliders are bound before
    // they are set, so a stored volume that differs from the template's runs its handler once.
    void Init();
    void FindUI();
    void EventBind();

private:
    void Bind(eng::Slider* slider, void (*changed)(SetPanelCtrl&));
};
