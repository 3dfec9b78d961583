/*
 * Keeps one queue for the whole program, made on first use; TakeAll swaps in an empty vector, so
 * each text is handed over once.
 */
#include "shell/PendingNotices.h"

#include <utility>

std::vector<std::string>& PendingNotices::Queue() {
    static std::vector<std::string> queue;
    return queue;
}

void PendingNotices::Push(std::string text) {
    Queue().push_back(std::move(text));
}

std::vector<std::string> PendingNotices::TakeAll() {
    return std::exchange(Queue(), {});
}

bool PendingNotices::Empty() {
    return Queue().empty();
}
