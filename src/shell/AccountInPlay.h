#pragma once
// The account in play: a position in the holder's account list, so it is the list's element
// itself. A change made through it is in the list the next whole-list save writes, and it stays
// valid when the list grows or is read again from the file (the position is kept; whoever removes
// an account in front of it chooses again).

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "shell/save/AcctonModel.h"

class AccountInPlay {
public:
    explicit AccountInPlay(std::vector<AcctonModel>& accounts) : accounts_(&accounts) {}
    AccountInPlay(const AccountInPlay&) = delete;
    AccountInPlay& operator=(const AccountInPlay&) = delete;

    // The account at list position `index` is in play from now on.
    void Choose(std::size_t index);
    // The first account called `name` is in play; false (and nothing changes) when none is.
    bool ChooseByName(const std::string& name);
    void Clear() { index_.reset(); }

    // Whether an account is in play and its position is still in the list.
    explicit operator bool() const { return get() != nullptr; }
    // The account in play, or nullptr when there is none.
    AcctonModel* get() const;
    // The account in play; throws std::logic_error when there is none.
    AcctonModel& operator*() const;
    AcctonModel* operator->() const { return &**this; }
    std::optional<std::size_t> Index() const { return index_; }

private:
    std::vector<AcctonModel>* accounts_;
    std::optional<std::size_t> index_;
};
