#pragma once
// Finding table rows by key: the list is scanned from the start and the first row whose key
// equals the wanted value is taken, so of two rows with the same key the earlier always wins.
// Rows by position go through eng::At (platform/core/Checked.h), which ends the operation with
// eng::OutOfRange for a position outside the list.

#include <vector>

class Rows {
public:
    // The first row whose `key` member equals `value`; nullptr when none does.
    template <class Row, class Key, class Value>
    static const Row* FindBy(const std::vector<Row>& rows, Key Row::*key, const Value& value) {
        for (const Row& row : rows)
            if (row.*key == value) return &row;
        return nullptr;
    }

    template <class Row>
    static const Row* FindById(const std::vector<Row>& rows, int id) {
        return FindBy(rows, &Row::Id, id);
    }
    // The same in a list that may be changed (a save list).
    template <class Row>
    static Row* FindById(std::vector<Row>& rows, int id) {
        for (Row& row : rows)
            if (row.Id == id) return &row;
        return nullptr;
    }
};
