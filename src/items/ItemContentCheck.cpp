/*
 * Checks the item tables against each other and records each broken rule as a table name and a
 * reason, carrying on after a failure so that one run can report many. CheckItemReferences runs an
 * ItemChecker, whose CollectGroups first fills sets of drop group Ids. The later checks read those
 * sets to keep the rows that are read by position apart from the groups that items or attributes
 * open. The tables are only read.
 */
#include "items/ItemContentCheck.h"

#include <set>
#include <string>

#include "platform/core/Checked.h"
#include "shell/Rows.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;

constexpr int kRawGoods = 40;         // items that order bubbles ask for, each found in a room
constexpr int kRooms = 10;            // rebuild slots 0..9 are the rooms
constexpr int kPositionalDrops = 40;  // Drop rows read by position (bubbles, trip loot)
constexpr int kResourceKinds = 5;     // Product ids 1..5 are the unit payout's kinds
constexpr int kLevels = 25;           // player levels, and star levels 0..24 by position
constexpr int kLastKind = 11;         // item kinds a talent raises
constexpr int kConsumable = 2, kSummon = 3;

class ItemChecker {
public:
    ItemChecker(const DataManager& t, Problems& out) : t_(t), out_(out) {}

    void Run() {
        // Must come first: CheckProps, CheckPositionalDrops and CheckItemDrops test against its
        // sets, and with empty sets existing groups would be reported as unknown.
        CollectGroups();
        CheckProps();
        CheckPositionalDrops();
        CheckItemDrops();
        CheckLevels();
    }

private:
    // The row number is the zero-based list position, so the first row is reported as "row 0".
    void Fail(const char* file, size_t row, const std::string& reason) {
        out_.push_back({file, "row " + std::to_string(row) + " " + reason});
    }
    void Fail(const char* file, const std::string& reason) { out_.push_back({file, reason}); }

    // A text id is a position in the language list; a row that exists but holds an empty string
    // counts as missing.
    bool HasText(int id) const {
        return eng::InRange(t_.language, id) && !t_.language[size_t(id)].StrShow.empty();
    }
    bool HasIcon(int id) const {
        return eng::InRange(t_.icon, id) && !t_.icon[size_t(id)].Picture.empty();
    }

    void CollectGroups() {
        for (size_t p = 0; p < t_.drop.size(); ++p) {
            // The first 40 rows go into both sets, so a group Id they use exists but can still be
            // told apart as positional.
            if (p < size_t(kPositionalDrops)) positional_.insert(t_.drop[p].Id);
            groups_.insert(t_.drop[p].Id);
        }
        for (const ::Prop& prop : t_.prop)
            if (prop.DropId != 0) opened_.insert(prop.DropId);
        // The cast makes the attribute's DropId comparable with the integer Ids of the Drop rows.
        for (const ::Attribute& a : t_.attribute)
            attributeGroups_.insert(static_cast<int>(a.DropId));
    }

    void CheckProps() {
        // Without this test an empty table would pass, as the loop below would have nothing to
        // report.
        if (t_.prop.empty()) return Fail("Json/Prop", "has no items");
        for (size_t i = 0; i < t_.prop.size(); ++i) CheckProp(i, t_.prop[i]);
    }

    void CheckProp(size_t i, const ::Prop& p) {
        for (int text : {p.NameTX, p.TipsTX, p.ShowTX})
            if (!HasText(text)) Fail("Json/Prop", i, "names text " + std::to_string(text));
        if (!HasIcon(p.IconId)) Fail("Json/Prop", i, "names icon " + std::to_string(p.IconId));
        if (p.MaxQTY < 1) Fail("Json/Prop", i, "has no stack limit");
        if (p.Type < 0 || p.Type > kLastKind)
            Fail("Json/Prop", i, "has type " + std::to_string(p.Type));
        if (p.Type == kConsumable && p.Exp != 0) Fail("Json/Prop", i, "is used for experience");
        if (p.Type == kSummon && !eng::InRange(t_.worldnpc, p.CallNpcId))
            Fail("Json/Prop", i, "summons world object " + std::to_string(p.CallNpcId));
        // The group must exist and share no Id with a positional row. If row 12 has Id 7, an item
        // with DropId 7 is reported here, and row 12 is reported again by CheckPositionalDrops.
        if (p.DropId != 0 && (!groups_.count(p.DropId) || positional_.count(p.DropId)))
            Fail("Json/Prop", i, "opens drop group " + std::to_string(p.DropId));
        // For the first 40 items Hp is read as the room number, which must be 0 to 9 and also a
        // position in mapreb.
        if (i < size_t(kRawGoods) && (p.Hp < 0 || p.Hp >= kRooms || !eng::InRange(t_.mapreb, p.Hp)))
            Fail("Json/Prop", i, "is found in room " + std::to_string(p.Hp));
    }

    bool IsRawGood(int item) const {
        return item >= 0 && item < kRawGoods && eng::InRange(t_.prop, item);
    }

    void CheckPositionalDrops() {
        // Returns early because the loop below indexes all 40 rows without a further size test.
        if (t_.drop.size() < size_t(kPositionalDrops))
            return Fail("Json/Drop",
                        "has fewer than " + std::to_string(kPositionalDrops) + " rows");
        for (size_t r = 0; r < size_t(kPositionalDrops); ++r) {
            const ::Drop& d = t_.drop[r];
            for (int item : {d.ProductId, d.Bo})
                if (!IsRawGood(item)) Fail("Json/Drop", r, "asks for item " + std::to_string(item));
            // In these rows Ratio is read as an item position, not as the chance that a drop roll
            // is compared with.
            if (!eng::InRange(t_.prop, d.Ratio))
                Fail("Json/Drop", r, "brings back item " + std::to_string(d.Ratio));
            if (opened_.count(d.Id) || attributeGroups_.count(d.Id))
                Fail("Json/Drop", r, "sits in group " + std::to_string(d.Id) + ", which is opened");
        }
    }

    void CheckItemDrops() {
        for (size_t r = 0; r < t_.drop.size(); ++r) {
            const ::Drop& d = t_.drop[r];
            // Only groups that some item opens are checked here; the other rows are passed over.
            if (!opened_.count(d.Id)) continue;
            const ::Product* product = Rows::FindById(t_.product, d.ProductId);
            // Ids 1 to 5 are refused even when such a Product row exists, because they stand for
            // resource kinds. The test for a missing product comes first, so the next branch can
            // use the pointer.
            if (!product || (d.ProductId >= 1 && d.ProductId <= kResourceKinds))
                Fail("Json/Drop", r, "drops product " + std::to_string(d.ProductId));
            else if (!eng::InRange(t_.prop, product->PropId) || product->Amount < 1)
                Fail("Json/Product", "product " + std::to_string(product->Id) + " gives item " +
                                         std::to_string(product->PropId) + " × " +
                                         std::to_string(product->Amount));
        }
    }

    void CheckLevels() {
        if (t_.level.size() != size_t(kLevels))
            Fail("Json/Level", "has " + std::to_string(t_.level.size()) + " rows, not " +
                                   std::to_string(kLevels));
        // Runs over the rows present, so a table of the wrong length still has each of its rows
        // checked.
        for (size_t p = 0; p < t_.level.size(); ++p) {
            const ::Level& l = t_.level[p];
            // Position 0 must hold level 1 and position 24 level 25, since levels are read by
            // position.
            if (l.Lv != int(p) + 1) Fail("Json/Level", p, "is level " + std::to_string(l.Lv));
            if (l.Exp <= 0) Fail("Json/Level", p, "needs no experience");
            if (l.Att < 0 || l.Att > l.Hp) Fail("Json/Level", p, "has attack above hit points");
        }
    }

    const DataManager& t_;
    Problems& out_;
    std::set<int> positional_, groups_, opened_, attributeGroups_;
};

}  // namespace

std::vector<ContentCheck::Problem> CheckItemReferences(const DataManager& tables) {
    Problems problems;
    // The checker keeps references to both arguments, so it lives only for this statement and the
    // list it filled is returned afterwards.
    ItemChecker(tables, problems).Run();
    return problems;
}
