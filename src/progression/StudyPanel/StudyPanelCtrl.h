#pragma once
// The logic of the study panel: the open talent's present and next level with their star strips
// and values, or the max view at 19; the next level bought for coins or granted by a video.
// Neither writes the save file: the level reaches it with the next save of any kind.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class StudyPanelManager;
class StudyPanelView;
struct Study;

class StudyPanelCtrl : public eng::Script {
    ENG_SCRIPT(StudyPanelCtrl, eng::Script)
public:
    static constexpr int kTopLevel = 19;
    static constexpr int kChanceType = 1;  // a level row shown by its chance
    // Language positions.
    static constexpr int kChanceLabel = 5;
    static constexpr int kAmountLabel = 6;
    static constexpr int kTooFewCoinsText = 7;

    eng::Ref<StudyPanelManager> StudyPanelmanager;
    int Lv = 0;    // level of the open talent as the panel shows it
    int Sid = -1;  // list position of the open talent while it can be studied; -1: none

    void Init();
    // Opens the study page of the talent at list position `ID`.
    void Refresh(int ID);
    // Redraws after a level change.
    void Str();
    void Study();
    void AdStu();
    void ADStu();
    void Back();

    void Eliminate();
    void OStarShow(int strlv);
    void PStarShow(int strlv);
    void OStarClear();
    void PStarClear();
    eng::Object* Osr();
    eng::Object* Psr();
    void MakeOdID();

    ENG_METHODS(Study, AdStu, ADStu, Back, Str, Eliminate, OStarClear, PStarClear, MakeOdID)

private:
    StudyPanelView& View() const;
    // The max view with the values of the top level row.
    void ShowTop();
    // The study view for Lv: strips, values, price and level numbers.
    void ShowStudy();
    // Whether a level can be granted now; otherwise the debug line with Sid.
    bool CanRaise() const;
    // The open talent rises by one level and the panel redraws.
    void Raise();
};
