#pragma once
// The logic of the gear's enhancement. The chosen piece (kind, id, level, icon) lasts until
// another is chosen; a step counts the materials in the pack when the button is pressed, pays,
// rolls, moves the piece's level, works the stats out anew and saves.

#include <array>
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class IntensifyPanelManager;
class IntensifyPanelView;
struct Improve;
struct Data;
namespace eng {
class Object;
}

class IntensifyPanelCtrl : public eng::Script {
    ENG_SCRIPT(IntensifyPanelCtrl, eng::Script)
public:
    enum Kind { kWeapon = 1, kSuit = 2, kBack = 3 };
    // Language ids.
    static constexpr int kSuccessText = 98, kFailureText = 99, kGoldWord = 106;
    static constexpr int kMissingText = 511, kNoEnergyText = 513, kNoGoldText = 536;
    static constexpr int kEnergyWord = 555, kGuideDoneText = 619, kRateWord = 775;
    static constexpr int kTopText = 777;
    static constexpr int kGuideType = 21;      // the guide step that counts enhancements
    static constexpr int kFirstStarIcon = 11;  // Icon id of the plainest star tier
    static constexpr const char* kBadData = "数据错误";
    static constexpr const char* kFailed = "强化失败";

    eng::Ref<IntensifyPanelManager> IntensifyPanelmanager;
    int id = 0;
    int type = 0;  // 0: nothing chosen
    int Eqlv = 0;
    int EqIcon = 0;
    bool AT = false, BT = false, CT = false, DT = false;

    void Init();
    void EquipRefresh();
    void Wep();
    void Sui();
    void Bac();
    void Clear();
    void PresentRefresh(int str, int Id, int LV, int Icon);
    void PresentClear();
    void StrongShow(int str, int lv, int EqID, int Icon);
    void Intensify();
    void RefreshGo();
    void GuideR();
    void Back();
    void StarShow(int strlv);
    void OStarShow(int strlv);
    void PStarShow(int strlv);
    void StarClear();
    void OStarClear();
    void PStarClear();
    void PropClear();

    ENG_METHODS(EquipRefresh, Wep, Sui, Bac, Clear, PresentClear, Intensify, RefreshGo, GuideR,
                Back, StarClear, OStarClear, PStarClear, PropClear)

    // The first Improve row of kind `kind`, piece `piece` and level `lv`; nullptr for none.
    static const ::Improve* Row(int kind, int piece, int lv);
    // The level of the slot's piece `piece` of kind `kind` (1 weapons, 2 outfits, any other the
    // back items); nullptr when the slot has no such piece.
    static int* OwnedLevel(::Data& slot, int kind, int piece);
    // How many of the four material columns the row uses (0 for any count outside 1..4).
    static int Columns(const ::Improve& row);
    // The item and count of column k (0 for A .. 3 for D).
    static std::array<int, 2> Column(const ::Improve& row, int k);
    // Whether the pack holds the count of column k; an item without a row, or outside the
    // pack, is missing.
    static bool HasColumn(const ::Improve& row, int k);
    // The text of a level's bonus: the ability's name, ":" and the amount.
    static std::string Bonus(const ::Improve& row);

private:
    IntensifyPanelView* View() const;
    std::array<bool*, 4> Flags();
    template <class Owned, class Table>
    void AddRows(const Owned& owned, const Table& table, int kind);
    void DrawPresent(const ::Improve& row, bool weapon, int level);
    void DrawMaterial(const ::Improve& row, int k);
    void DrawStrip(eng::Object* content, int lv, bool plainAtOne);
    bool Affords(const ::Improve& row);
    void Pay(const ::Improve& row);
    void CountGuideStep();
    void Roll(const ::Improve& row, int& level);
};
