#pragma once
// The real assets and scenes, with a used first slot of the local account in play.

#include "common/GameFixture.h"

class WorldFixture : public GameFixture {
protected:
    // "Initiate", then a used first slot whose rebuild records are a new game's: one per MapReB
    // row with the row's first model and state, and one MapPn entry per MapPron row.
    ::Data& StartNewGame() {
        ::Data& slot = StartWithSlot();
        DataManager& dm = Tables();
        slot.completed.clear();
        for (const ::MapReB& row : dm.mapreb)
            slot.completed.push_back({row.Id, row.NpcId, row.State});
        slot.mapPn.clear();
        for (const ::MapPron& row : dm.mappron) slot.mapPn.push_back({row.Id, row.Num});
        return slot;
    }

    // Loads "Main" and plays its first frame, of `seconds`.
    void EnterMain(float seconds = 1.0f / 30) {
        ASSERT_TRUE(engine->scenes().LoadScene("Main"));
        engine->Frame(seconds);
    }

    eng::Object* Root(const char* name) { return engine->scene().Find(name); }
};
