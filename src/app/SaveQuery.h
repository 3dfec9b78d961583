#pragma once
// One member of the account in play, found by its path as the save file spells it:
// "Archive.NBuId", "Data.PlayerPlot", "Data.completed.3.State", "Account.AcctonDataId".
// Account is the account in play, Data its current slot and Archive that slot's player record;
// a number names a list position. Values are what the save file would write.

#include <cstddef>
#include <string>

struct AcctonModel;

struct SaveValue {
    enum class Kind { Missing, Number, Text, List, Record };
    Kind kind = Kind::Missing;
    double number = 0;
    std::string text;  // a text, a yes/no or a date-time; the reason when missing
    size_t count = 0;  // entries of a list

    // What was found, for a message: "50", "'Main'", "a list of 3", "a record".
    std::string Describe() const;
};

class SaveQuery {
public:
    // The member at `path` in `account`.
    static SaveValue Find(AcctonModel& account, const std::string& path);
    // The member at `path` in the game's account in play; Missing when no account is in play.
    static SaveValue FindInPlay(const std::string& path);
};
