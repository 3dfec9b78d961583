#pragma once
// The logic of the gift pop-up. A gift is item A (one of four by the capsule row drawn), items B
// and C of that capsule row in the count range of the star level's Level row, and coins by the
// build step. Taking it adds what fits in the pack, pays the coins, saves and closes the pop-up.
// The same panel is the player's death form: its revive button brings the player back; without
// a gift waiting the gift rows and the pay buttons hide meanwhile.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class DiePanelManager;
class DiePanelView;
struct Level;

class DiePanelCtrl : public eng::Script {
    ENG_SCRIPT(DiePanelCtrl, eng::Script)
public:
    static constexpr int kCoinText = 38;  // Language and Icon positions of the coin row
    static constexpr int kCoinIcon = 38;
    static constexpr int kTenfold = 10;
    // Item A by the capsule row drawn: rows 0-9, 10-19, 20-29 and the rest.
    static constexpr int kItemsA[] = {7, 17, 25, 34};
    static constexpr int kRowsPerItemA = 10;
    static constexpr int kFewestA = 1;
    static constexpr int kMostA = 3;
    static constexpr int kFlatCoinsBelowStep = 20;
    static constexpr int kFlatCoins = 10;

    eng::Ref<DiePanelManager> DiePanelmanager;
    eng::Ref<eng::Object> MyPet;    // the animal that opened the pop-up
    int Ap = -1, Bp = -1, Cp = -1;  // item positions; -1 no item
    int ApN = 0, BpN = 0, CpN = 0;
    int Gp = 0;          // coins
    bool isDie = false;  // the death form shows

    void Init();
    // Rolls a new gift for the animal `pet` and shows its rows.
    void Refresh(eng::Object* pet);
    // A gift row for item `p` with the count `m`.
    void UpItem(int p, int m);
    // Gives `pn` of item `p`: what fits, with the gain popup, and the no-room toast for the rest.
    void UpProp(int p, int pn);
    void GoldBtn();
    void ADBtn();
    void MakeOdID();
    // The reward of a video: ten times the gift.
    void AGo();
    void Eliminate();
    // Closes the gift; while the death form shows the panel stays open on it.
    void Back();
    // The panel as the death shows it, the gift kept as it was.
    void DieForm();
    // The revive button: the player back on its feet, then the panel closes.
    void Revive();

    ENG_METHODS(GoldBtn, ADBtn, MakeOdID, AGo, Eliminate, Back, DieForm, Revive)

    // Item A for capsule row `a`.
    static int ItemA(int a);
    // The coins of a gift at build step `nbuid`.
    static int GiftCoins(int nbuid);
    // The end of the count range of items B and C in `row` (Att up to, not including, Hp): a
    // row whose Hp is not above Att gives Att.
    static int CountEnd(const ::Level& row);

private:
    DiePanelView* View() const;
    // Shows the gift parts while there is a gift animal or no death, and the death parts for a
    // death.
    void ShowForm();
    bool GiftWaits() const { return Ap >= 0; }
    void Pay(int times);
};
