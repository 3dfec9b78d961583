#pragma once
// The logic of the production list: a tab t (1 to 4) lists the unlocked recipes among the
// positions 20 (t - 1) to 20 t - 1 of "Json/MakeGroup", closed up; any other tab is empty, and a
// position without a record in the slot is locked.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class MakePanelManager;
class MakePanelView;

class MakePanelCtrl : public eng::Script {
    ENG_SCRIPT(MakePanelCtrl, eng::Script)
public:
    static constexpr int kTabs = 4;
    static constexpr int kRecipesPerTab = 20;
    static constexpr int kFirstMadeItem = 40;  // tab t makes the items 40 + 20 (t - 1) onwards

    eng::Ref<MakePanelManager> MakePanelmanager;
    int Type = 1;  // the tab shown

    void Init();
    void ShowRr();
    void ShowJg();
    void ShowSc();
    void ShowDz();
    // Draws tab `t`.
    void Refresh(int t);
    // Draws the tab in Type again.
    void RefreshB();
    void Back();
    // Destroys every row (at the end of the frame).
    void Expurgate();
    // What a reopen runs: nothing.
    void SelectBtn() {}

    // The tab that lists item `id` (40 and above): 40..59 1, 60..79 2, 80..99 3, from 100 on 4.
    static int TabOf(int id);

    ENG_METHODS(ShowRr, ShowJg, ShowSc, ShowDz, RefreshB, Back, Expurgate, SelectBtn)

private:
    MakePanelView& View() const;
    void AddRow(int position);
};
