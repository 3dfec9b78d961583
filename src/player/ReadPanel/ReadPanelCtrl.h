#pragma once
// The logic of the work bar: each frame, after every object's update, the running period fills
// the slider; a full period starts the next one. The work stops (Back) when the target asks for
// it through its Number, or when the target is used up or gone, so a finished resource never
// leaves the work clip looping.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"
#include "shell/tables/Toil.h"

class ReadPanelManager;
class ReadPanelView;

class ReadPanelCtrl : public eng::Script {
    ENG_SCRIPT(ReadPanelCtrl, eng::Script)
public:
    // How far above the figure's screen point the slider stands, in screen units.
    static constexpr float kAbove = 2;

    eng::Ref<ReadPanelManager> ReadPanelmanager;
    float time = 0;                // seconds into the current period
    bool isDownTime = false;       // the countdown runs
    ::Toil Tm;                     // the running work's row
    eng::Ref<eng::Object> ReadGo;  // the work's target

    void Init();
    // Starts the bar for a work of row `T` on `go`, empty: shown over the figure for a timed row,
    // hidden for an instant one.
    void ReadCountDown(const ::Toil& T, eng::Object* go);
    // One frame of the period `t` seconds long on `go`.
    void CountDownTime(float t, eng::Object* go);
    // Stops the work: the body's bool of the row's action off, the bar hidden.
    void Back();
    void ResetRead();

    void LateUpdate() override;

    ENG_FIELDS(time, isDownTime)
    ENG_METHODS(Back, ResetRead)

private:
    ReadPanelView* View() const;
    void SetValue(float value);
};
