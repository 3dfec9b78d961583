/*
 * Connects the settings panel's widgets to its controller. FindUI looks the widgets up, EventBind
 * hooks them, and the controller is reached through SetPanelmanager, so both the manager and the
 * widgets must be found before binding.
 */
#include "home/SetPanel/SetPanelView.h"

#include "home/SetPanel/SetPanelCtrl.h"
#include "home/SetPanel/SetPanelManager.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/BindButton.h"

ENG_REGISTER(SetPanelView)

void SetPanelView::Init() {
    SetPanelmanager = GetComponent<SetPanelManager>();
    FindUI();
    EventBind();
    if (SetPanelmanager && SetPanelmanager->SetPanelctrl) SetPanelmanager->SetPanelctrl->Refresh();
}

void SetPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    EffBtn = panel.FindComponent<eng::Button>("Bg/EffBtn");
    Quit = panel.FindComponent<eng::Button>("Bg/Quit");
    MusicSlider = panel.FindComponent<eng::Slider>("Bg/MusicSlider");
    SoundSlider = panel.FindComponent<eng::Slider>("Bg/SoundSlider");
    EffText = panel.FindComponent<eng::Text>("Bg/EffBtn/Text");
}

void SetPanelView::EventBind() {
    using M = SetPanelManager;
    using C = SetPanelCtrl;
    BindButton(BackBtn.get(), SetPanelmanager, &M::SetPanelctrl, &C::Back);
    Bind(MusicSlider.get(), [](C& c) { c.MusicSlider(); });
    Bind(SoundSlider.get(), [](C& c) { c.SoundSlider(); });
    BindButton(EffBtn.get(), SetPanelmanager, &M::SetPanelctrl, &C::SetEff);
    BindButton(Quit.get(), SetPanelmanager, &M::SetPanelctrl, &C::Quit);
}

// The new slider value is dropped, since the controller's handlers take no argument. `changed` is
// a plain function pointer, so the lambdas passed in must not capture anything.
void SetPanelView::Bind(eng::Slider* slider, void (*changed)(SetPanelCtrl&)) {
    if (!slider) return;
    // The listener captures this copy rather than `this`, and looks the controller up again at
    // each change.
    eng::Ref<SetPanelManager> manager = SetPanelmanager;
    slider->onValueChanged.AddListener([manager, changed](float) {
        if (manager && manager->SetPanelctrl) changed(*manager->SetPanelctrl);
    });
}
