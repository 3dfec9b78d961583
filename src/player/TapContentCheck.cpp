/*
 * Checks the tables behind the tap targets and returns the problems found, without stopping at the
 * first. For a step of a tap kind, the checker tests the parameters and compares them with the
 * slot row the step rebuilds. Its kinds_ map carries over from step to step, so one checker has to
 * see the whole table. Separate passes then cover steps of other types on tap slots, the texts
 * with the coin icon, and the capsule rows.
 */
#include "player/TapContentCheck.h"

#include <map>
#include <string>

#include "guests/NiuPanel/NiuPanelCtrl.h"
#include "platform/core/Checked.h"
#include "player/TipBuild.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;

// Both ends are included: types 3 and 12 are tap kinds, 2 and 13 are not.
constexpr int kFirstTapKind = 3, kLastTapKind = 12;
constexpr int kCrafting = 5, kTrip = 8;
constexpr int kBands = 4;

class TargetChecker {
public:
    TargetChecker(const DataManager& t, Problems& out) : t_(t), out_(out) {}

    void Check(const ::MapProp& s) {
        if (s.Type < kFirstTapKind || s.Type > kLastTapKind) return;
        // Set before the tests, since Fail puts it into each message.
        step_ = s.Id;
        // Comes before the slot's range test, so bad parameters are reported even when the slot
        // does not exist.
        CheckParameters(s.Type, s.RoomID, s.RoomPn);
        if (!eng::InRange(t_.mapreb, s.RebId)) return;  // the build-chain check names it
        CheckSlot(s, t_.mapreb[size_t(s.RebId)]);
    }

private:
    void Fail(const std::string& reason) {
        out_.push_back({"Json/MapProp", "step " + std::to_string(step_) + " " + reason});
    }

    bool IsItem(int p) const { return eng::InRange(t_.prop, p); }

    // The meaning of the two numbers depends on the kind. For 3, 9, 10 and 11, rb is the item and
    // ro the number of uses; for 4, ro is the difficulty; for 6, ro is the first tool and rb the
    // material. Kinds 5, 7 and 8 reach the default and have no parameter test here.
    void CheckParameters(int kind, int ro, int rb) {
        switch (kind) {
            case 3:
            case 9:
            case 10:
            case 11:
                if (!IsItem(rb)) Fail("picks up item " + std::to_string(rb));
                if (ro < 1) Fail("is a pick-up of " + std::to_string(ro) + " uses");
                break;
            case 4:
                if (!IsItem(rb)) Fail("catches item " + std::to_string(rb));
                // Zero is a valid difficulty, whereas a pick-up needs at least one use.
                if (ro < 0) Fail("has catch difficulty " + std::to_string(ro));
                break;
            case 6:
                // Tests both ends of a run of four tools: with ro 8, rows 8 and 11 must exist, and
                // those between them then do too.
                if (!eng::InRange(t_.tool, ro) || !eng::InRange(t_.tool, ro + 3))
                    Fail("enhances tools from " + std::to_string(ro));
                if (!IsItem(rb)) Fail("asks for material " + std::to_string(rb));
                break;
            case 12:
                CheckMachine(ro, rb);
                break;
            default:
                break;
        }
    }

    void CheckMachine(int type, int price) {
        if (price < 1) Fail("sells capsule draws at " + std::to_string(price));
        // Testing the band's last row is enough to notice a table that ends partway through the
        // band.
        const int band = NiuPanelCtrl::BandStart(type);
        if (!eng::InRange(t_.niudan, band + NiuPanelCtrl::kRowsPerBand - 1))
            Fail("opens capsule machine " + std::to_string(type) + ", whose band is missing");
        // The sign needs its own test: with four tools a machine, type -1 gives index 2, which
        // could pass the range test.
        if (type < 0 || !eng::InRange(t_.tool, type + NiuPanelCtrl::kToolsPerMachine - 1))
            Fail("opens capsule machine " + std::to_string(type) + " without its four tools");
    }

    // A restart makes the target from the slot's row: the step must agree with what play gives
    // it (the trip's target is built without parameters, a crafting station's without its
    // second), and the slot keeps its kind.
    void CheckSlot(const ::MapProp& s, const ::MapReB& slot) {
        // With RoomID 7 and RoomPn 9, a trip expects 0, 0 in its slot, a crafting station 7, 0 and
        // the other kinds 7, 9.
        const int ro = s.Type == kTrip ? 0 : s.RoomID;
        const int rb = s.Type == kTrip || s.Type == kCrafting ? 0 : s.RoomPn;
        if (slot.ConID != ro || slot.bookId != rb)
            Fail("gives its target " + std::to_string(ro) + ", " + std::to_string(rb) +
                 " but its slot after a restart " + std::to_string(slot.ConID) + ", " +
                 std::to_string(slot.bookId));
        // The first step seen for a slot fixes its kind, and try_emplace leaves that entry alone
        // later. If slot 20 is built as kind 3 and then as kind 4, the second step is reported and
        // the stored kind stays 3.
        auto [kind, fresh] = kinds_.try_emplace(s.RebId, s.Type);
        if (!fresh && kind->second != s.Type)
            Fail("rebuilds slot " + std::to_string(s.RebId) + " as kind " + std::to_string(s.Type) +
                 ", after kind " + std::to_string(kind->second));
    }

    const DataManager& t_;
    Problems& out_;
    int step_ = 0;
    std::map<int, int> kinds_;  // slot position: the tap kind of its steps
};

void CheckOtherSteps(const DataManager& t, Problems& out) {
    // A slot of a tap kind rebuilt by a step of another type loses its target.
    std::map<int, int> tapKind;
    // The tap slots are collected in a pass of their own, so a step of another type is caught even
    // when it stands before the tap step in the table. With several tap kinds on one slot, the
    // message names the first.
    for (const ::MapProp& s : t.mapprop)
        if (s.Type >= kFirstTapKind && s.Type <= kLastTapKind) tapKind.emplace(s.RebId, s.Type);
    for (const ::MapProp& s : t.mapprop) {
        auto it = tapKind.find(s.RebId);
        if (it != tapKind.end() && (s.Type < kFirstTapKind || s.Type > kLastTapKind))
            out.push_back({"Json/MapProp", "step " + std::to_string(s.Id) + " rebuilds the kind-" +
                                               std::to_string(it->second) + " slot " +
                                               std::to_string(s.RebId) + " as type " +
                                               std::to_string(s.Type)});
    }
}

void CheckTexts(const DataManager& t, Problems& out) {
    for (int p : {TipBuild::kMissText, TipBuild::kCaughtText, TipBuild::kNoEnergyText,
                  TipBuild::kFullText, NiuPanelCtrl::kCoinPrizeWord, NiuPanelCtrl::kTooFewCoinsText,
                  NiuPanelCtrl::kCoinPrizeText, NiuPanelCtrl::kToolPrizeText})
        if (!eng::InRange(t.language, p) || t.language[size_t(p)].StrShow.empty())
            out.push_back({"Json/Language", "row " + std::to_string(p) + " is empty"});
    // Only the picture's name is tested here, not whether the picture can be loaded.
    if (!eng::InRange(t.icon, NiuPanelCtrl::kCoinPrizeIcon) ||
        t.icon[size_t(NiuPanelCtrl::kCoinPrizeIcon)].Picture.empty())
        out.push_back({"Json/Icon",
                       "row " + std::to_string(NiuPanelCtrl::kCoinPrizeIcon) + " shows no coins"});
}

void CheckCapsules(const DataManager& t, Problems& out) {
    // This is a minimum: extra rows raise no problem. A short table is reported once, and the rows
    // it does have still get their five items checked.
    const size_t rows = size_t(kBands * NiuPanelCtrl::kRowsPerBand);
    if (t.niudan.size() < rows)
        out.push_back({"Json/NiuDan", "has " + std::to_string(t.niudan.size()) + " rows, not " +
                                          std::to_string(rows)});
    for (size_t i = 0; i < t.niudan.size(); ++i) {
        const ::NiuDan& r = t.niudan[i];
        for (int item : {r.AId, r.BId, r.CId, r.DId, r.EId})
            if (!eng::InRange(t.prop, item))
                out.push_back({"Json/NiuDan", "row " + std::to_string(i) + " offers item " +
                                                  std::to_string(item)});
    }
}

}  // namespace

std::vector<ContentCheck::Problem> CheckTapTargets(const DataManager& tables) {
    Problems problems;
    TargetChecker checker(tables, problems);
    for (const ::MapProp& s : tables.mapprop) checker.Check(s);
    CheckOtherSteps(tables, problems);
    CheckTexts(tables, problems);
    CheckCapsules(tables, problems);
    return problems;
}
