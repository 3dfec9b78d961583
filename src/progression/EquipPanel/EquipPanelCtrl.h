#pragma once
// The logic of the tool enhancement panel: the list of the block's owned tools, the selection,
// the enhance view with the step's chance and costs, the max view, the paid step with its roll,
// the video level and closing.

#include <cstdint>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

struct AcctonTool;
class EquipPanelManager;
class EquipPanelView;

class EquipPanelCtrl : public eng::Script {
    ENG_SCRIPT(EquipPanelCtrl, eng::Script)
public:
    static constexpr int kToolsPerBlock = 4;
    static constexpr int kTopLevel = 19;  // no tool goes past it
    // Language positions of the panel's texts.
    static constexpr int kTooFewCoinsText = 7;
    static constexpr int kTooLittleMaterialText = 1051;
    static constexpr int kNoChanceText = 1052;
    static constexpr int kChanceText = 1053;      // before the chance in percent
    static constexpr int kAtTopText = 1054;       // a tool picked at the top level
    static constexpr int kReachedTopText = 1055;  // a step that reached it

    eng::Ref<EquipPanelManager> EquipPanelmanager;
    int Eqlv = 0;       // level of the selected tool as the panel works on it; 0: nothing to do
    int Ntip = 0;       // the attack the panel shows
    int NbID = -1;      // list position of the selected tool
    int64_t IntBo = 0;  // coin cost of the next step
    int PropID = 0;     // the material item
    int PropN = 0;      // material count of the next step
    int EqId = -1;      // list position of the Improve row of the selected level
    eng::Ref<eng::Object> Item;  // the selected row
    bool IsEq = false;           // at least one tool of the block is listed

    void Init();
    // Fills the panel for a forge: the four tools from list position `TipId`, material `PropId`.
    void Refresh(int TipId, int PropId);
    // Selects the tool at list position `ID`, shown at level `lv`; the third value is unused.
    void EquipRefresh(int ID, int lv, int PropId);
    void Intensify();
    void AdEqu();
    void AdInt();
    void Back();

    void RefItem(int id);
    void PresentRefresh(int LV);
    void PresentClear();
    void RefreshGo();
    void StrongShow(int lv);
    void StarShow(int strlv);
    void OStarShow(int strlv);
    void PStarShow(int strlv);
    void StarClear();
    void OStarClear();
    void PStarClear();
    void Eliminate();
    void MakeOdID();

    ENG_METHODS(Intensify, AdEqu, AdInt, Back, PresentClear, RefreshGo, StarClear, OStarClear,
                PStarClear, Eliminate, MakeOdID)

private:
    EquipPanelView& View() const;
    // A tool is selected below the top level and its level has an Improve row; otherwise the
    // debug line, and false.
    bool CanStep() const;
    ::AcctonTool& SelectedTool() const;
    bool HasMaterial() const;
    void PayMaterial();
    void ShowAttack();
    void ShowViews(bool enhance);
    // After a level changed: the attack, the selected row, the save and the redraw.
    void AfterLevelChange();
};
