#pragma once
// The logic of the repair bench: choosing a piece, the redraw with its tip and the repair's test
// of energy and gold. The repair redraws only; closing forgets the piece.

#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class RepairPanelManager;
class RepairPanelView;

class RepairPanelCtrl : public eng::Script {
    ENG_SCRIPT(RepairPanelCtrl, eng::Script)
public:
    static constexpr const char* kChooseFirst = "请先选择工具或武器";
    static constexpr const char* kWhole = "无需修理";
    static constexpr const char* kShort = "需要足够的体力与宝石";
    static constexpr int kRepairGold = 11;  // the least gold the repair asks for

    eng::Ref<RepairPanelManager> RepairPanelmanager;
    int Id = 0;
    int Type = 0;
    int Dp = 0;
    int MaxDp = 1;
    int IconId = 0;
    int te = 0;  // 1 once a piece is chosen

    void Init();
    // The select button: shows the choice, emptied of every row.
    void Refresh();
    void Expurgate();
    void BackTwo();
    void RefreshTwo();
    void Replacement();
    void Repair();
    void Back();

    ENG_METHODS(Refresh, Expurgate, BackTwo, RefreshTwo, Replacement, Repair, Back)

private:
    RepairPanelView* View() const;
    void SetTip(const std::string& tip);
    void ShowIcon(RepairPanelView& view);
};
