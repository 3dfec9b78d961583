#pragma once
// The logic of the build-step confirmation panel: what the step is, and the two ways on.

#include <cstdint>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class PrayPanelManager;
class PrayPanelView;

class PrayPanelCtrl : public eng::Script {
    ENG_SCRIPT(PrayPanelCtrl, eng::Script)
public:
    // The step types that go through this panel.
    static constexpr int kRoom = 1, kProduction = 5, kToolStation = 6;
    static constexpr int kRows = 4;             // recipes or tools a station lists
    static constexpr int kTooFewCoinsText = 7;  // Language position

    eng::Ref<PrayPanelManager> PrayPanelmanager;
    int64_t Bo = 0;  // the price shown; 0 while closed

    void Init();
    // Shows the step whose MapProp row is at list position `m`, of type `n`.
    void Refresh(int m, int n);
    void BoGo();
    void AdGo();
    void Back();
    // Empties the name, the price and the list.
    void Cle();
    // The order id of the video offer, into UiManager::OdID.
    void MakeOdID();

    ENG_METHODS(BoGo, AdGo, Back, Cle, MakeOdID)

private:
    PrayPanelView& View() const;
    void ShowRoom(int npcId);
    void ShowStation(int npcId, int bookId, int type);
};
