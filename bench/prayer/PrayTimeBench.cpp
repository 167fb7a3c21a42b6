// One recompute of the main window's prayer times: the day's computation and its five clock-form texts, against
// the 100 ms tick of the prayer clock (target: under 0.1 % of it, that is a time per iteration under 100 us).
#include <benchmark/benchmark.h>

#include "prayer/DayTimes.h"
#include "prayer/LocalClock.h"

namespace {

void OneRecompute(benchmark::State& state) {
  const prayer::PlaceTexts oslo{L"59.9167", L"10.75", L"1"};
  const std::int64_t day = prayer::DayNumber(2026, 6, 21);
  for (auto _ : state) benchmark::DoNotOptimize(prayer::ComputeDayTimes(oslo, day, {}));
}
BENCHMARK(OneRecompute);

}  // namespace

BENCHMARK_MAIN();
