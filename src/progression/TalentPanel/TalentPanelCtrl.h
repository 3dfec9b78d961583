#pragma once
// The logic of the talent list: its rows rebuilt from the talent table and the slot's levels,
// and closing it, which releases the tap target that opened it.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class TalentPanelManager;
class TalentPanelView;

class TalentPanelCtrl : public eng::Script {
    ENG_SCRIPT(TalentPanelCtrl, eng::Script)
public:
    eng::Ref<TalentPanelManager> TalentPanelmanager;
    int NowType = 1;  // not read

    void Init();
    // Rebuilds the rows: one per talent in table order, stars from level 2.
    void Refresh();
    void BackBtn();
    // Destroys every row (at the end of the frame).
    void CancelProp();

    ENG_METHODS(Refresh, BackBtn, CancelProp)

private:
    TalentPanelView& View() const;
};
