#include "home/SetPanel/SetPanelView.h"

#include "home/SetPanel/SetPanelCtrl.h"
#include "home/SetPanel/SetPanelManager.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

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
    Bind(BackBtn.get(), [](SetPanelCtrl& c) { c.Back(); });
    Bind(MusicSlider.get(), [](SetPanelCtrl& c) { c.MusicSlider(); });
    Bind(SoundSlider.get(), [](SetPanelCtrl& c) { c.SoundSlider(); });
    Bind(EffBtn.get(), [](SetPanelCtrl& c) { c.SetEff(); });
    Bind(Quit.get(), [](SetPanelCtrl& c) { c.Quit(); });
}

void SetPanelView::Bind(eng::Button* button, void (*press)(SetPanelCtrl&)) {
    if (!button) return;
    eng::Ref<SetPanelManager> manager = SetPanelmanager;
    button->AddListener([manager, press] {
        if (manager && manager->SetPanelctrl) press(*manager->SetPanelctrl);
    });
}

void SetPanelView::Bind(eng::Slider* slider, void (*changed)(SetPanelCtrl&)) {
    if (!slider) return;
    eng::Ref<SetPanelManager> manager = SetPanelmanager;
    slider->onValueChanged.AddListener([manager, changed](float) {
        if (manager && manager->SetPanelctrl) changed(*manager->SetPanelctrl);
    });
}
