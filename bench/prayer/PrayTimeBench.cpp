// One recompute of the main window's prayer times: the five getter reads, each a full computation, against the
// 100 ms tick of the prayer clock (target: under 0.1 % of it, that is a time per iteration under 100 us).
#include <benchmark/benchmark.h>

#include "prayer/DayTimes.h"
#include "prayer/PrayTime.h"

namespace {

void FiveGetterReads(benchmark::State& state) {
  for (auto _ : state) {
    prayer::PrayTime t;
    t.SetLatitude(59.9167);
    t.SetLongitude(10.75);
    t.SetZone(1);
    t.SetLocalDay(L"21");
    t.SetLocalMonth(L"6");
    t.SetLocalYear(L"2026");
    t.SetArcEsha(prayer::kIshaAngle);
    t.SetArcFajer(prayer::kFajrAngle);
    benchmark::DoNotOptimize(t.Time_Fajer());
    benchmark::DoNotOptimize(t.Time_Dohr());
    benchmark::DoNotOptimize(t.Time_Asr_Shafee());
    benchmark::DoNotOptimize(t.Time_Magrib());
    benchmark::DoNotOptimize(t.Time_Esha());
  }
}
BENCHMARK(FiveGetterReads);

}  // namespace

BENCHMARK_MAIN();
