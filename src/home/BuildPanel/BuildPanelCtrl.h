#pragma once
// The logic of the building menu: the kind tabs and item rows, the info card with what a
// building costs and how many more may stand, closing (which ends build mode), and the strip of
// buttons shown under a selected building (BuildPanelCtrlStrip.cpp).

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

struct Item;
class BuildPanelManager;
class BuildPanelView;

class BuildPanelCtrl : public eng::Script {
    ENG_SCRIPT(BuildPanelCtrl, eng::Script)
public:
    static constexpr int kRemainingText = 533;  // Language id: the card's count label
    static constexpr int kFirstKind = 1;
    static constexpr int kStripButtons = 4;  // at most this many buttons in the strip
    static constexpr float kStripGap = 30;   // canvas units between strip buttons
    static constexpr float kStripY = -300;   // where a strip button starts its slide in
    static constexpr float kCloseDelay = 0.1f;

    eng::Ref<BuildPanelManager> BuildPanelmanager;
    eng::Ref<eng::Object> temp;  // the row made last
    int NowItemID = 0;           // the item the info card shows
    int NowType = kFirstKind;    // the kind of the selected tab

    void Init(BuildPanelManager* manager);

    // --- tabs and rows
    void Refresh();
    void RefreshTwo(int kind);
    void Eliminate();

    // --- the info card
    void BuildBack();
    void BuildBtn(int id);
    void Expurgate();
    // How many more of item `id` may stand: its own quota, or for an item of a group the smaller
    // of its own and its group's; negative when a counter is over its quota.
    int Buildnum(int id) const;
    // The IconId of the Prop row with that Id; 0 without one.
    static int Icon(int propId);
    void ShowRe();

    // --- closing
    void Back();
    void BackTwo();

    // --- the button strip (BuildPanelCtrlStrip.cpp)
    void ShowBtn(int set, bool showCountdown = false);
    void BtnFalse();
    void BtnTrue();
    void BtnEliminate();

    ENG_METHODS(Refresh, Eliminate, BuildBack, Expurgate, ShowRe, Back, BackTwo, BtnFalse, BtnTrue,
                BtnEliminate)

    // Whether the blueprint an item needs is learnt (no blueprint: yes).
    static bool HasBlueprint(const ::Item& row);

private:
    BuildPanelView* View() const;
    void MakeTabs();
    void MakeRows(int kind);
    void MakeRow(const ::Item& row);
    void PaintTabs();
    void AddMaterial(int id, int count);
};
