#pragma once
// The logic of the sleep panel. Falling asleep hides the figure's body, the HUD and the panel's
// body, lays the sleeper in the bed (the figure's target) and counts towards a sleeping guide
// step; while asleep, energy rises by 2 a second up to the maximum read at the last tick. The
// same button wakes the figure (Back: everything shown again, the slot saved, the panel hidden).
// Each dream asks for a rewarded video (always a video, in development too) whose reward the
// video dispatch pays; a dream with nothing to pay says so and asks for none.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"
#include "shell/AdRewardKind.h"

class SleepPanelManager;
class SleepPanelView;

class SleepPanelCtrl : public eng::Script {
    ENG_SCRIPT(SleepPanelCtrl, eng::Script)
public:
    static constexpr int kPerTick = 2;  // energy a tick gives
    static constexpr float kTick = 1;   // seconds between ticks
    static constexpr int kSleepGuide = 6;
    // Language ids: the energy is full, the sleep button asleep and awake, and a dream with
    // nothing to pay.
    static constexpr int kFullText = 563, kAsleepText = 564, kAwakeText = 565;
    static constexpr int kNothingToDreamText = 1376;

    eng::Ref<SleepPanelManager> SleepPanelmanager;
    int Ep = 0;            // the energy as last read
    int MaxEp = 1;         // the maximum as last read: the regeneration's cap
    bool isSleep = false;  // energy is regenerating
    float SleepTime = kTick;
    int m = 0;  // the energy plus 2 at the last tick

    // Takes the energy and its maximum from the player record.
    void Init();
    // The sleep button: falls asleep, or wakes (also a sleeper's wake-up by a hit); at full
    // energy only closes the panel with the toast.
    void Sleep();
    // The back button and the end of every wake-up.
    void Back();
    // Reads the energy and shows the panel awake.
    void Refresh();
    // Reads the energy and updates its text and slider only.
    void RefreshTwo();
    void GuideR();
    void CmDream();
    void QmDream();
    void FtDream();
    void LcDream();
    void MakeOdID();

    void LateUpdate() override;

    ENG_FIELDS(Ep, MaxEp, isSleep, SleepTime, m)
    ENG_METHODS(Sleep, Back, Refresh, RefreshTwo, GuideR, CmDream, QmDream, FtDream, LcDream,
                MakeOdID)

private:
    struct Dream {
        const char* item;
        double price;  // in the virtual currency
        AdRewardKind kind;
    };

    SleepPanelView* View() const;
    void ReadEnergy();
    void FallAsleep();
    void CountGuideStep();
    void Regenerate();
    void Offer(const Dream& dream);
};
