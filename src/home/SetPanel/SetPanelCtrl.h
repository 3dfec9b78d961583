#pragma once
// The logic of the settings panel. The volumes are written to the save file at every change;
// the effects switch reaches the file with the next save of any kind.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class SetPanelManager;
class SetPanelView;

class SetPanelCtrl : public eng::Script {
    ENG_SCRIPT(SetPanelCtrl, eng::Script)
public:
    static constexpr int kEffectsOnText = 338;  // Language positions
    static constexpr int kEffectsOffText = 339;

    eng::Ref<SetPanelManager> SetPanelmanager;
    int Type = 1;  // the effects switch: 1 on, 0 off
    int m = 0;
    int Mc = 0;  // camera mode; never read back from the save

    void Init();
    // Shows the stored settings: the switch and both sliders.
    void Refresh();
    void SetEffText();
    void MusicSlider();
    void SoundSlider();
    void SetEff();
    void Back();
    // Saves the account in play, then quits.
    void Quit();
    // Bound by no widget of ours: the camera-mode toggle and the move to the map's arrival point.
    void Mgc();
    void GoHome();

    ENG_METHODS(Refresh, SetEffText, MusicSlider, SoundSlider, SetEff, Back, Quit, Mgc, GoHome)

private:
    SetPanelView* View() const;
};
