/*
 * The choice is kept as a bare list position and looked up afresh on each access, so a list that
 * has become shorter gives no account instead of a stale one.
 */
#include "shell/AccountInPlay.h"

#include <stdexcept>

void AccountInPlay::Choose(std::size_t index) {
    if (index >= accounts_->size()) throw std::out_of_range("AccountInPlay: no account there");
    index_ = index;
}

bool AccountInPlay::ChooseByName(const std::string& name) {
    for (std::size_t i = 0; i < accounts_->size(); ++i) {
        if ((*accounts_)[i].Account != name) continue;
        index_ = i;
        return true;
    }
    return false;
}

AcctonModel* AccountInPlay::get() const {
    // With position 2 and a list cut down to 2 accounts this gives nullptr, while the position
    // itself is kept.
    if (!index_ || *index_ >= accounts_->size()) return nullptr;
    return &(*accounts_)[*index_];
}

AcctonModel& AccountInPlay::operator*() const {
    AcctonModel* account = get();
    if (!account) throw std::logic_error("no account in play");
    return *account;
}
