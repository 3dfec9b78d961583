#pragma once
// The logic of the pack: the page draw, the page buttons, the capacity offer and its reward,
// and the cell layer (select, use, tidy, quick slots). The page rows are the pack's cells: the
// row of the item at pack position p is cell p. None of it removes or appends a pack record,
// and none of it saves: the next save writes what changed.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Object;
}
class PackPanelManager;
class PackPanelView;
class PackPanelItem;

class PackPanelCtrl : public eng::Script {
    ENG_SCRIPT(PackPanelCtrl, eng::Script)
public:
    static constexpr int kPages = 6;
    static constexpr int kPageRows = 20;
    static constexpr int kCells = kPages * kPageRows;  // positions from here on are never shown
    static constexpr int kMaxCapacity = 50000;
    static constexpr int kCapacityStep = 50;
    static constexpr int kGrownText = 39;  // Language positions
    static constexpr int kAtCapText = 1048;

    eng::Ref<PackPanelManager> PackPanelmanager;
    int Number = 1;  // the page shown, 1..6
    int Xuan = 0;    // the selected cell + 1; 0 for none
    int Type = 0;    // 1 the pack, 3 the pet pack, 0 none
    int NowPackNum = 0;
    int NowPetNum = 0;

    void Init();
    void RefreshTwo();
    void Back();
    void Pga();
    void Pgb();
    void Pgc();
    void Pgd();
    void Pge();
    void Pgf();
    void Pgm();
    void Petmb();
    void Adkf();
    void Kf();
    void MakeOdID();

    // --- the cell layer
    void Tidy();
    void Cancel();
    void ShanChu();
    void ExpurgatePlayer(int index);
    void PackDeselect();
    void Use();
    void Shortcut(int which);
    // Empties the selected stack's count (pack) or deletes its stack (pet pack).
    void CancelBtn();
    // Splits the selected pet stack into the first free pet cell; a pack stack is not split.
    void Resolution();
    // The lowest pet cell that holds no stack; -1 when there is none.
    int FreePetCell() const;

    ENG_METHODS(RefreshTwo, Back, Pga, Pgb, Pgc, Pgd, Pge, Pgf, Pgm, Petmb, Adkf, Kf, MakeOdID,
                Tidy, Cancel, ShanChu, PackDeselect, Use, CancelBtn, Resolution)

private:
    PackPanelView* View() const;
    void ShowPage(int page);
    // The item object in cell `index` of the pack (1) or pet pack (3); nullptr when it holds none.
    PackPanelItem* CellItem(int type, int index) const;
    int CellCount(int type) const;
    void Toggle(int type, int index);
    void HideHighlights(int type);
    // With pet-pack slots (Archive::Petgrid above 0): that many cells under Pet_Prop and the pet
    // pack's stacks in them.
    void DrawPetCells();
    // The pet cell of index `index`; nullptr when there is none.
    eng::Object* PetCell(int index) const;
};
