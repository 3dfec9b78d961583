#pragma once
// Texts for the player that arise before there is a toast to show them (for example while the
// save file is read at start-up). The hub takes them and shows each as a toast once it can.

#include <string>
#include <vector>

class PendingNotices {
public:
    static void Push(std::string text);
    // Every notice pushed since the last call, oldest first; the queue is empty afterwards.
    static std::vector<std::string> TakeAll();
    static bool Empty();

private:
    static std::vector<std::string>& Queue();
};
