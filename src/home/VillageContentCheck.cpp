/*
 * Collects broken references in the loaded tables as a list of problems and changes none of the
 * tables. CheckVillage passes one list through the task checks and then the dish checks, and adds
 * the missing panel and angler texts last. A failed test only appends an entry and the run goes
 * on, so a single pass reports everything it finds. Language texts and world objects are addressed
 * by list position, while items, tasks, dishes, suggestions and icons are looked up by Id.
 */
#include "home/VillageContentCheck.h"

#include <string>

#include "guests/FishNpc.h"
#include "guests/JaoDou.h"
#include "guests/Lao.h"
#include "guests/NpcRequirePanel/NpcRequirePanelView.h"
#include "shell/Rows.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;

// Language ids and positions the panels and the talkers show.
constexpr int kTexts[] = {
    64,         65,           66,  95,  106, 107, 507, 511, 513, 540, 577,
    614,        615,          616, 617, 618, 619, 621, 622, 623, 624, 625,
    626,        627,          628, 629, 630, 690, 691, 692, 764, 765, NpcRequirePanelView::kMenuTip,
    Lao::kLine, JaoDou::kLine};

// The sign is tested before the cast to size_t, since a negative position would otherwise turn
// into a huge index. A row that exists but has an empty StrShow counts as missing too.
bool HasText(const DataManager& t, int position) {
    return position >= 0 && size_t(position) < t.language.size() &&
           !t.language[size_t(position)].StrShow.empty();
}

// Id 0 and below never count as an item, even if the table had such a row.
bool IsItem(const DataManager& t, int id) {
    return id > 0 && Rows::FindById(t.prop, id);
}

// The row number is the zero-based list position, not the row's Id.
void Fail(Problems& out, const char* file, size_t row, const std::string& reason) {
    out.push_back({file, "row " + std::to_string(row) + " " + reason});
}

// A villager the figure can walk up to: a person who is no inn guest, standing at a rebuild slot.
bool Stands(const DataManager& t, int npc) {
    constexpr int kPerson = 6, kGuest = 7;
    // The position is checked first because the next line indexes the table with it.
    if (npc < 0 || size_t(npc) >= t.worldnpc.size()) return false;
    const ::WorldNpc& row = t.worldnpc[size_t(npc)];
    return row.Type == kPerson && row.Category != kGuest &&
           Rows::FindBy(t.mapreb, &::MapReB::NpcId, npc);
}

void CheckTasks(const DataManager& t, Problems& out) {
    for (size_t r = 0; r < t.task.size(); ++r) {
        const ::Task& task = t.task[r];
        for (int text : {task.OnTX, task.OffTX, task.TipsTX, task.NpcName})
            if (!HasText(t, text))
                Fail(out, "Json/Task", r,
                     "names text " + std::to_string(text) + ", which is empty");
        if (task.Type == 2 && (!IsItem(t, task.PropId) || task.PropNum < 1))
            Fail(out, "Json/Task", r, "asks for no item");
        // A negative NpcId becomes a very large size_t, so this one comparison rejects both ends
        // of the range.
        if (task.Type == 1 && (task.NpcNum < 1 || size_t(task.NpcId) >= t.worldnpc.size()))
            Fail(out, "Json/Task", r, "counts no world object");
        // PassId 0 means the task follows no other, so it is not looked up.
        if (task.PassId != 0 && !Rows::FindById(t.task, task.PassId))
            Fail(out, "Json/Task", r, "follows a task that does not exist");
        if (Rows::FindById(t.innmenu, task.Id))
            Fail(out, "Json/Task", r, "shares its id with a dish, so its letter reads as both");
        if (!Rows::FindById(t.icon, task.NpcIcon)) Fail(out, "Json/Task", r, "has no head icon");
        // A villager who both opens and ends the task is tested twice and, if missing, reported
        // twice.
        for (int npc : {task.OpenNpc, task.EndNpc})
            if (!Stands(t, npc))
                Fail(out, "Json/Task", r,
                     "is talked of with villager " + std::to_string(npc) +
                         ", who stands at no rebuild slot");
    }
}

void CheckDishes(const DataManager& t, Problems& out) {
    for (size_t r = 0; r < t.innmenu.size(); ++r) {
        const ::InnMenu& dish = t.innmenu[r];
        if (!IsItem(t, dish.PropId) || dish.PropNum < 1)
            Fail(out, "Json/InnMenu", r, "serves no item");
        if (!Rows::FindById(t.innsug, dish.Menu))
            Fail(out, "Json/InnMenu", r, "has no suggestions");
    }
    for (size_t r = 0; r < t.innsug.size(); ++r)
        if (!IsItem(t, t.innsug[r].PropId) || t.innsug[r].PropNum < 1)
            Fail(out, "Json/InnSug", r, "serves no item");
    for (size_t r = 0; r < t.innorder.size(); ++r) {
        const ::InnOrder& order = t.innorder[r];
        // Both ends of the range belong to it: MinFood 3 and MaxFood 5 test dishes 3, 4 and 5, and
        // each missing one gets its own entry.
        for (int dish = order.MinFood; dish <= order.MaxFood; ++dish)
            if (!Rows::FindById(t.innmenu, dish))
                Fail(out, "Json/InnOrder", r,
                     "may draw dish " + std::to_string(dish) + ", which is no InnMenu row");
    }
}

}  // namespace

std::vector<ContentCheck::Problem> CheckVillage(const DataManager& t) {
    Problems out;
    CheckTasks(t, out);
    CheckDishes(t, out);
    for (int text : kTexts)
        if (!HasText(t, text))
            out.push_back({"Json/Language", "text " + std::to_string(text) + " is empty"});
    // The angler's texts are six consecutive positions starting at kFirstLine.
    for (int line = FishNpc::kFirstLine; line < FishNpc::kFirstLine + 6; ++line)
        if (!HasText(t, line))
            out.push_back(
                {"Json/Language", "the angler's line " + std::to_string(line) + " is empty"});
    return out;
}
