#pragma once
// The home with some rooms open and the guests' helpers: spawn, step, and watch every guest's
// stages as they happen.

#include <map>
#include <vector>

#include "guests/ShopDeal.h"
#include "guests/ShopNpcMove.h"
#include "platform/core/Time.h"
#include "world/WorldFixture.h"

class GuestFixture : public WorldFixture {
protected:
    // A slot whose first `rooms` room slots are built (the hall, then guest rooms), then "Main".
    ::Archive& OpenHome(int rooms) {
        ::Data& slot = StartNewGame();
        for (int k = 0; k < rooms; ++k) slot.completed.at(size_t(k)) = {k, k == 0 ? 2 : 3, 1};
        ::Archive& record = slot.AcctonArchive.at(0);
        record.RoomId = rooms;
        EnterMain();
        return Record();
    }
    ::Archive& Record() { return UiManager::_Instance->playerdata->AcctonArchive.at(0); }

    // What one guest went through, seen step by step.
    struct Seen {
        bool letIn = false, turnedBack = false, removed = false;
        int activities = 0;
        int room = -100;
        int lastState = 9;
    };

    // Runs `seconds` of play in fixed steps, noting every guest's stage changes.
    void Play(float seconds) {
        const int steps = int(seconds / eng::Time::fixedDeltaTime() + 0.5f);
        for (int i = 0; i < steps; ++i) {
            engine->Frame(eng::Time::fixedDeltaTime());
            Watch();
        }
    }

    void Watch() {
        std::map<const ShopNpcMove*, bool> alive;
        for (ShopNpcMove* guest : engine->scene().FindComponents<ShopNpcMove>()) {
            Seen& seen = seenBy[guest];
            alive[guest] = true;
            if (guest->st == seen.lastState) continue;
            if (seen.lastState == 0 && guest->st == 1) {
                seen.letIn = true;
                seen.room = guest->MyRoom;
            }
            if (seen.lastState == 0 && guest->st == 4) seen.turnedBack = true;
            if (guest->st == 5) ++seen.activities;
            seen.lastState = guest->st;
        }
        // A removed guest's memory may hold the next guest: its record moves on at once.
        for (auto it = seenBy.begin(); it != seenBy.end();) {
            if (alive.count(it->first)) {
                ++it;
                continue;
            }
            it->second.removed = true;
            finished.push_back(it->second);
            it = seenBy.erase(it);
        }
    }

    std::vector<Seen> AllSeen() const {
        std::vector<Seen> out = finished;
        for (auto& [guest, seen] : seenBy) out.push_back(seen);
        return out;
    }

    std::map<const ShopNpcMove*, Seen> seenBy;
    std::vector<Seen> finished;
};
