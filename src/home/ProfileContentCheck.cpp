/*
 * Checks the tables behind the player's profile: title ranks, friends with their friendship
 * levels, and the star levels that build steps set. Three independent passes append to one list,
 * so a fault in one table doesn't hide those in another. An empty list means that none was found.
 */
#include "home/ProfileContentCheck.h"

#include <string>

#include "home/AccoutDesPanel/AccoutDesPanelCtrl.h"
#include "shell/Rows.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;

constexpr int kStarSteps[] = {2, 13};  // build-step types that set the star level

bool HasText(const DataManager& t, int position) {
    return position >= 0 && size_t(position) < t.language.size() &&
           !t.language[size_t(position)].StrShow.empty();
}

void Fail(Problems& out, const char* file, size_t row, const std::string& reason) {
    out.push_back({file, "row " + std::to_string(row) + " " + reason});
}

// MaxLv has to rise strictly from above 0: with 3, 5, 5 the third row is reported. The last row's
// value must equal kTitleKinds, so an empty table is reported too, with an end of 0. The title
// after the last rank has its own text, checked separately.
void CheckTitles(const DataManager& t, Problems& out) {
    int previous = 0;
    for (size_t r = 0; r < t.letter.size(); ++r) {
        const ::Letter& rank = t.letter[r];
        if (rank.MaxLv <= previous)
            Fail(out, "Json/Letter", r, "does not rise above the rank before");
        if (!HasText(t, rank.MinLe)) Fail(out, "Json/Letter", r, "has no title text");
        previous = rank.MaxLv;
    }
    if (previous != AccoutDesPanelCtrl::kTitleKinds)
        out.push_back({"Json/Letter", "the ranks end at " + std::to_string(previous) + ", not " +
                                          std::to_string(AccoutDesPanelCtrl::kTitleKinds)});
    if (!HasText(t, AccoutDesPanelCtrl::kLastTitleText))
        out.push_back({"Json/Language", "the last title has no text"});
}

void CheckFriends(const DataManager& t, Problems& out) {
    for (size_t r = 0; r < t.friend_.size(); ++r)
        if (!HasText(t, t.friend_[r].NpcName)) Fail(out, "Json/Friend", r, "has no name");
    for (size_t r = 0; r < t.friendship.size(); ++r) {
        const ::FriendShip& level = t.friendship[r];
        // A level refers to its friend by id, not by table position as the texts do.
        if (!Rows::FindById(t.friend_, level.FriendId))
            Fail(out, "Json/FriendShip", r, "names no friend");
        if (!HasText(t, level.LvName)) Fail(out, "Json/FriendShip", r, "has no level name");
    }
}

// Only steps of the kStarSteps types are examined. Their RoomPn is read as a position in the level
// table, and that row needs an Ep above 0.
void CheckStarRates(const DataManager& t, Problems& out) {
    for (size_t r = 0; r < t.mapprop.size(); ++r) {
        const ::MapProp& step = t.mapprop[r];
        bool setsStars = false;
        for (int type : kStarSteps) setsStars = setsStars || step.Type == type;
        if (!setsStars) continue;
        // The range tests come first, so the level row is read only when it exists.
        if (step.RoomPn < 0 || size_t(step.RoomPn) >= t.level.size() ||
            t.level[size_t(step.RoomPn)].Ep <= 0)
            Fail(out, "Json/MapProp", r,
                 "sets star level " + std::to_string(step.RoomPn) + ", which has no earnings rate");
    }
}

}  // namespace

std::vector<ContentCheck::Problem> CheckProfileReferences(const DataManager& tables) {
    Problems problems;
    CheckTitles(tables, problems);
    CheckFriends(tables, problems);
    CheckStarRates(tables, problems);
    return problems;
}
