// A login waits for one password check and a registration for one hash: both at the limits the
// game uses by default.
#include <benchmark/benchmark.h>

#include "platform/services/PasswordHash.h"

static void BM_PasswordHashAndVerify(benchmark::State& state) {
    eng::PasswordHash::SetCurrent(eng::PasswordHash::Interactive());
    for (auto _ : state) {
        auto stored = eng::PasswordHash::Hash("tulip-garden-42");
        benchmark::DoNotOptimize(stored);
        bool ok = stored && eng::PasswordHash::Verify(*stored, "tulip-garden-42");
        if (!ok) state.SkipWithError("the hash did not verify");
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_PasswordHashAndVerify)->Unit(benchmark::kMillisecond);
