/*
 * Checks the tables and templates that talents and study depend on, and returns the problems found
 * as pairs of source and text. CheckTalents runs the six checks in turn over one shared list; each
 * appends its findings and carries on, so one run can report many. The first kTopLevel rows of the
 * study table are taken as level rows by position, and the rows after them as requirements that
 * are found by Id.
 */
#include "progression/TalentContentCheck.h"

#include <set>
#include <string>

#include "platform/core/Checked.h"
#include "platform/scene/Resources.h"
#include "progression/JiePanel/JiePanelCtrl.h"
#include "progression/StudyPanel/StudyPanelCtrl.h"
#include "progression/TalentTools.h"
#include "shell/Rows.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;

// A MapProp step of this Type holds a talent's list position in RoomID.
constexpr int kPointStep = 13;
constexpr int kPercent = 100;

// False for a position outside the language table as well as for an empty text, so callers need no
// range test of their own.
bool HasText(const DataManager& t, int position) {
    return eng::InRange(t.language, position) && !t.language[size_t(position)].StrShow.empty();
}

void CheckTalentRows(const DataManager& t, Problems& out) {
    if (t.talent.size() < size_t(Tools::kTalentKinds))
        out.push_back({"Json/Talent", "has " + std::to_string(t.talent.size()) +
                                          " rows; the item types 0 to 11 need 12"});
    // Rows beyond the needed twelve are checked as well, because the talent list shows every row
    // of the table.
    for (size_t i = 0; i < t.talent.size(); ++i) {
        const ::Talent& row = t.talent[i];
        const std::string talent = "talent " + std::to_string(i);
        if (!HasText(t, row.NameTX))
            out.push_back({"Json/Talent", talent + " names text " + std::to_string(row.NameTX)});
        // The range test comes first, since it guards the indexing after it.
        if (!eng::InRange(t.icon, row.Icon) || t.icon[size_t(row.Icon)].Picture.empty())
            out.push_back({"Json/Talent", talent + " shows icon " + std::to_string(row.Icon)});
    }
    // Types of 12 and above pass: the yield roll in TalentTools simply finds no bonus level for
    // them.
    for (const ::Prop& item : t.prop)
        if (item.Type < 0)
            out.push_back({"Json/Prop", "item " + std::to_string(item.Id) + " has a type below 0"});
}

void CheckLevelRows(const DataManager& t, Problems& out) {
    for (int level = 1; level <= StudyPanelCtrl::kTopLevel; ++level) {
        const std::string name = "level " + std::to_string(level);
        if (!eng::InRange(t.study, level - 1)) {
            out.push_back(
                {"Json/Study", name + " has no row at position " + std::to_string(level - 1)});
            // Without a row there are no values to test, but the later levels are still looked at.
            continue;
        }
        const ::Study& row = t.study[size_t(level - 1)];
        // TalentTools draws the bonus between these two, so 5 ~ 3 is reported, while 3 ~ 3 is a
        // fixed amount and passes.
        if (row.MinExp > row.MaxExp || row.MinExp < 0)
            out.push_back({"Json/Study", name + " gives " + std::to_string(row.MinExp) + " ~ " +
                                             std::to_string(row.MaxExp)});
        // The chance is compared with a roll out of 100; 0 and 100 themselves are allowed.
        if (row.Ep < 0 || row.Ep > kPercent)
            out.push_back({"Json/Study", name + " has a chance of " + std::to_string(row.Ep)});
        if (row.Gold < 0)
            out.push_back({"Json/Study", name + " costs " + std::to_string(row.Gold)});
    }
}

// The work gate and the book test find requirement rows by Id: a level row with the same Id, or
// an earlier row, would be taken instead.
void CheckRequirementRows(const DataManager& t, Problems& out) {
    std::set<int> seen;
    for (size_t i = 0; i < t.study.size(); ++i) {
        const ::Study& row = t.study[i];
        // Recorded before the level rows are skipped, so a requirement that repeats a level row's
        // Id is caught: if positions 4 and 25 both hold Id 5, row 25 is reported.
        if (!seen.insert(row.Id).second)
            out.push_back({"Json/Study",
                           "row " + std::to_string(i) + " repeats Id " + std::to_string(row.Id)});
        if (i < size_t(StudyPanelCtrl::kTopLevel)) continue;
        // From position 19 on, Type is the Id of a talent, whereas in a level row it picks chance
        // or amount.
        if (!Rows::FindById(t.talent, row.Type))
            out.push_back({"Json/Study", "requirement " + std::to_string(row.Id) +
                                             " names talent " + std::to_string(row.Type)});
        if (row.Lv < 1 || row.Lv > StudyPanelCtrl::kTopLevel)
            out.push_back({"Json/Study", "requirement " + std::to_string(row.Id) + " asks level " +
                                             std::to_string(row.Lv)});
    }
}

// The book test finds its talent rows among the requirement rows and its friendships by Id.
void CheckBooks(const DataManager& t, Problems& out) {
    for (const ::Book& book : t.book) {
        const std::string name = "book " + std::to_string(book.Id);
        for (int need : {book.TalentA, book.TalentB}) {
            // 0 means that the book has no requirement in this place.
            if (need == 0) continue;
            const ::Study* row = Rows::FindById(t.study, need);
            if (!row || row < &t.study[size_t(StudyPanelCtrl::kTopLevel)])
                out.push_back({"Json/Book", name + " asks requirement " + std::to_string(need)});
        }
        for (int need : {book.FriendC, book.FriendD})
            if (need != 0 && !Rows::FindById(t.friendship, need))
                out.push_back({"Json/Book", name + " asks friendship " + std::to_string(need)});
        if (!HasText(t, book.NameTX))
            out.push_back({"Json/Book", name + " names text " + std::to_string(book.NameTX)});
        if (!eng::InRange(t.icon, book.IconId))
            out.push_back({"Json/Book", name + " shows icon " + std::to_string(book.IconId)});
    }
}

// A study point studies the talent at its point's list position.
void CheckStudyPoints(const DataManager& t, Problems& out) {
    // An entry's position doubles as the talent's position: entry 12 with Num above 0 needs a
    // thirteenth talent row.
    for (size_t i = 0; i < t.mappron.size(); ++i)
        if (t.mappron[i].Num > 0 && !eng::InRange(t.talent, int(i)))
            out.push_back({"Json/MapPron", "study point " + std::to_string(i) + " has no talent"});
    // Here the talent's position comes from RoomID, not from the step's own place in the table.
    for (const ::MapProp& step : t.mapprop)
        if (step.Type == kPointStep && !eng::InRange(t.talent, step.RoomID))
            out.push_back({"Json/MapProp", "step " + std::to_string(step.Id) + " studies talent " +
                                               std::to_string(step.RoomID)});
}

void CheckTextsAndTemplates(const DataManager& t, const eng::Resources& assets, Problems& out) {
    // The positions come from the panels' own constants, so a changed constant is followed here.
    for (int position : {JiePanelCtrl::kChanceText, JiePanelCtrl::kAmountText,
                         JiePanelCtrl::kNoBonusText, StudyPanelCtrl::kTooFewCoinsText})
        if (!HasText(t, position))
            out.push_back({"Json/Language", "text " + std::to_string(position) + " is empty"});
    for (const char* name : {"TalentPanel", "TalentItem", "JiePanel", "StudyPanel", "XingItem"})
        if (!assets.Resolve("Templates", name, {".json"}))
            out.push_back({"Templates", std::string("no template ") + name});
}

}  // namespace

std::vector<ContentCheck::Problem> CheckTalents(const DataManager& tables,
                                                const eng::Resources& assets) {
    Problems problems;
    CheckTalentRows(tables, problems);
    CheckLevelRows(tables, problems);
    CheckRequirementRows(tables, problems);
    CheckBooks(tables, problems);
    CheckStudyPoints(tables, problems);
    CheckTextsAndTemplates(tables, assets, problems);
    return problems;
}
