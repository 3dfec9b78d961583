// Writing and reading a save-like list: 100 slots holding 5000 records of mixed fields with nested
// lists, about 450 KB of JSON, the size of a well-played save file.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace {

// SaveLike builds the same list on every call, with values derived from the slot and record
// numbers alone, so runs can be compared. One benchmark turns that list into text again and again;
// the other makes the text once, untimed, and parses it repeatedly. The ENG_FIELDS line in each
// type names the members that take part.
struct Stack {
    int Id = 0;
    int Num = 0;
    bool Lock = false;
    ENG_FIELDS(Id, Num, Lock)
};

struct Placed {
    int ID = 0;
    float x = 0, z = 0;
    std::string MakingObj;
    std::vector<int> Farm;
    std::vector<Stack> prop;
    ENG_FIELDS(ID, x, z, MakingObj, Farm, prop)
};

// A slot of fifty records carries the stamped date-time, as the save's few time fields do.
struct Slot {
    eng::DateTime ByTime;
    int64_t UpTime = 0;
    double Rate = 0;
    std::vector<Placed> PlayerArchitecture;
    ENG_FIELDS(ByTime, UpTime, Rate, PlayerArchitecture)
};

// Varies the record by its number: i = 6 gives "Item6", Farm {6} and one stack {6, 7, true}, while
// i = 5 gives an empty name and no stack.
Placed MakePlaced(int i) {
    Placed p;
    p.ID = 1000 + i;
    p.x = float(i) * 0.37f - 500.0f;
    p.z = float(i % 97) * 1.1f;
    p.MakingObj = i % 5 == 0 ? "" : "Item" + std::to_string(i % 40);
    p.Farm = {i % 7};
    if (i % 2 == 0) p.prop = {{i % 50, i % 9 + 1, i % 3 == 0}};
    return p;
}

std::vector<Slot> SaveLike() {
    std::vector<Slot> slots(100);
    for (int s = 0; s < int(slots.size()); ++s) {
        Slot& slot = slots[size_t(s)];
        // The remainders keep every part in range, and a day of at most 28 exists in every month:
        // s = 30 gives 3 July, 06:30:30.
        slot.ByTime = eng::DateTime::FromCivil(2024, 1 + s % 12, 1 + s % 28, s % 24, s % 60, s % 60,
                                               480, true);
        slot.UpTime = 638'000'000'000'000'000 + int64_t(s) * 7919;
        // Thirds, sevenths and the like have no short decimal form, so many slots make the writer
        // produce long numbers.
        slot.Rate = 1.0 / (1 + s % 13);
        // Numbers run on across slots, so slot 2, record 3 is number 103 with ID 1103, and no ID
        // repeats.
        for (int i = 0; i < 50; ++i) slot.PlayerArchitecture.push_back(MakePlaced(s * 50 + i));
    }
    return slots;
}

void BM_WriteSaveLike(benchmark::State& state) {
    const auto list = SaveLike();
    std::string text;
    for (auto _ : state) {
        benchmark::DoNotOptimize(eng::json::Write(list, text));
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = double(text.size());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_WriteSaveLike)->Unit(benchmark::kMillisecond);

void BM_ReadSaveLike(benchmark::State& state) {
    std::string text;
    if (!eng::json::Write(SaveLike(), text)) state.SkipWithError("write failed");
    for (auto _ : state) {
        // A new list each round means every read starts from empty; freeing the previous one is
        // part of the measured time.
        std::vector<Slot> list;
        const auto result = eng::json::Read(text, list);
        if (!result) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["bytes"] = double(text.size());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ReadSaveLike)->Unit(benchmark::kMillisecond);

}  // namespace
