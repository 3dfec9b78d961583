#pragma once
// The logic of the talent detail: what the talent's present level gives (text 46 at level 1) and
// what the next one would, or the top-level note at 19.

#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class JiePanelManager;
class JiePanelView;
struct Study;

class JiePanelCtrl : public eng::Script {
    ENG_SCRIPT(JiePanelCtrl, eng::Script)
public:
    // Language positions of the detail's texts.
    static constexpr int kChanceText = 5;    // before a level's chance
    static constexpr int kAmountText = 6;    // before a level's amount
    static constexpr int kNoBonusText = 46;  // level 1
    static constexpr int kTopLevel = 19;

    eng::Ref<JiePanelManager> JiePanelmanager;
    int Str = 0;  // the level shown, at most 19

    void Init();
    // Fills the panel for the talent at list position `str`.
    void Refresh(int str);
    void Back();

    // Opens the detail through the hub and fills it for the talent at `position`.
    static void OpenOn(int position);

    // "<text 5><Ep>%" and "<text 6><MinExp> ~ <MaxExp>" of a level row.
    static std::string ChanceOf(const ::Study& row);
    static std::string AmountOf(const ::Study& row);

    ENG_METHODS(Back)

private:
    JiePanelView& View() const;
};
