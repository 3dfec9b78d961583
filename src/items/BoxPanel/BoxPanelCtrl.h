#pragma once
// The logic of the storage box: the cells of the open box (one per slot), its stacks drawn into
// them, the selection with the item's info, the tidy and closing (which closes the pack beside
// it). The open box is the building record of id `str` where the player figure's target stands.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"
#include "shell/save/AcctonProp.h"

namespace eng {
class Object;
}
struct Architecture;
class BoxPanelManager;
class BoxPanelView;
class PackPanelItem;

class BoxPanelCtrl : public eng::Script {
    ENG_SCRIPT(BoxPanelCtrl, eng::Script)
public:
    eng::Ref<BoxPanelManager> BoxPanelmanager;
    int Number = 0;
    int Xuan = 0;  // the selected cell + 1; 0 for none
    int Type = 0;
    int str = 0;  // the building id of the open box
    int NowBoxNum = 0;

    // Opens box `buildingId` with the pack beside it, when the figure's target is that box.
    static bool OpenBeside(int buildingId);

    void Refresh();
    void RefreshTwo();
    void ExpurgatePlayer(int strid);
    void BoxDeselect();
    void Tidy();
    void Back();
    void OmitTwo();
    void omit();
    void Icon(const ::AcctonProp& prop, eng::Object* go);

    ENG_FIELDS(Number, Xuan, Type, str, NowBoxNum)
    ENG_METHODS(Refresh, RefreshTwo, BoxDeselect, Tidy, Back, OmitTwo, omit)

    BoxPanelView* View() const;
    // The cell of index `index`; nullptr when there is none.
    eng::Object* Cell(int index) const;
    // The item object in cell `index`; nullptr when it holds none.
    PackPanelItem* CellItem(int index) const;
    // The lowest cell that holds no item object; -1 when every cell holds one.
    int FreeCell() const;

private:
    void ClearInfo();
};
