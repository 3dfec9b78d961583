/*
 * Applies talent levels to play: a gained item may yield extra, and work and books are tested
 * against the levels they ask for. GainWithTalentYield finds the level row with BonusLevel and
 * draws with RollBonus; PlayerTalentWork and BookOpen both use RequiredTalent, which turns a
 * requirement's Id into its table row and the slot's entry.
 */
#include "progression/TalentTools.h"

#include <optional>
#include <string>

#include "guests/GuestParts.h"
#include "items/PackSlot.h"
#include "platform/core/Checked.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/UiManager.h"

namespace Tools {

namespace {

constexpr int kPercent = 100;

DataManager& Tables() {
    return *DataManager::_Instance;
}

// The level row of a talent that rolls for the bonus: above level 1 and described by the table.
const ::Study* BonusLevel(const ::Data& slot, int type) {
    // An item's type doubles as the talent's position in the slot's list; a type outside the
    // talent kinds has no bonus.
    if (type < 0 || type >= kTalentKinds) return nullptr;
    if (size_t(type) >= slot.Talentdata.size()) return nullptr;
    const int level = slot.Talentdata[size_t(type)].Lv;
    // Level 5 is read at position 4; level 1 earns no bonus.
    if (level <= 1 || size_t(level - 1) >= Tables().study.size()) return nullptr;
    return &Tables().study[size_t(level - 1)];
}

// The bonus amount when the roll wins. The clock reseeds the shared generator first.
std::optional<int> RollBonus(const ::Study& row) {
    GuestParts::Reseed();
    eng::Random& random = eng::Random::Shared();
    // A draw below Ep wins: with Ep 30, 29 wins and 30 loses.
    if (random.Range(0, kPercent) >= row.Ep) return std::nullopt;
    return random.Range(row.MinExp, row.MaxExp + 1);
}

// The TalentData entry of the talent that a requirement row names; nullptr when either is missing.
const ::TalentData* RequiredTalent(int studyId, const ::Study** row) {
    *row = Rows::FindById(Tables().study, studyId);
    if (!*row) return nullptr;
    const ::Data& slot = PackSlot::Hub();
    // In a requirement row Type is a talent's Id, matched against the slot's entries rather than
    // used as a position.
    return Rows::FindBy(slot.Talentdata, &::TalentData::ID, (*row)->Type);
}

}  // namespace

bool GainWithTalentYield(int id) {
    ::Data& slot = PackSlot::Hub();
    const ::Prop& item = eng::At(Tables().prop, id, "Prop");
    ::AcctonProp* record = PackSlot::Record(slot, id);
    if (!record) return false;
    const ::Study* level = BonusLevel(slot, item.Type);
    const std::optional<int> bonus = level ? RollBonus(*level) : std::nullopt;
    if (!bonus) {
        record->Quantity += 1;
        PackSlot::ShowGain(item, 1);
        return false;
    }
    const int cap = PackSlot::Capacity();
    // The bonus is cut to the room left: with a capacity of 100, 97 held and a bonus of 5, 3 are
    // added.
    const int added = record->Quantity + *bonus < cap ? *bonus : cap - record->Quantity;
    record->Quantity += added;
    PackSlot::ShowGain(item, added);
    return true;
}

bool PlayerTalentWork(int lv) {
    // lv is the Id of a requirement row, not a level; a missing row or entry gives false.
    const ::Study* row = nullptr;
    const ::TalentData* talent = RequiredTalent(lv, &row);
    return talent && talent->Lv >= row->Lv;
}

// Returns 0 when the book, a requirement or the slot's matching entry is missing, 2 when all are
// found but a level is too low, and 1 when every level is reached.
int BookOpen(int Id) {
    const ::Book* book = Rows::FindById(Tables().book, Id);
    if (!book) {
        eng::Log::Debug("没有找个配方");
        return 0;
    }
    // Remembered instead of returned at once, so that an entry missing further on still gives 0.
    bool shortOfOne = false;
    for (int need : {book->TalentA, book->TalentB}) {
        if (need == 0) continue;
        const ::Study* row = nullptr;
        const ::TalentData* talent = RequiredTalent(need, &row);
        if (!row) {
            eng::Log::Debug("没有找个科技");
            return 0;
        }
        if (!talent) {
            eng::Log::Debug("没有记录找个科技");
            return 0;
        }
        if (talent->Lv < row->Lv) shortOfOne = true;
    }
    const ::Data& slot = PackSlot::Hub();
    for (int need : {book->FriendC, book->FriendD}) {
        if (need == 0) continue;
        const ::FriendShip* row = Rows::FindById(Tables().friendship, need);
        if (!row) {
            eng::Log::Debug("没有找个好友");
            return 0;
        }
        const ::FriendData* friendship =
            Rows::FindBy(slot.Frienddata, &::FriendData::Id, row->FriendId);
        if (!friendship) {
            eng::Log::Debug("没有记录找个好友");
            return 0;
        }
        if (friendship->Lv < row->Lv) shortOfOne = true;  // FriendD, the last, ends it anyway
    }
    return shortOfOne ? 2 : 1;
}

}  // namespace Tools
