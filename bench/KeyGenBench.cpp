// Key generation up to the best known size of each key: the search stops
// when it gets there, so the time is the time it needs to reach it, on the
// clock, as the searches run side by side, one per core; the same with one
// search and with two for the keys whose time depends most on the seed; and
// the time the search, and its exhaustive search alone, need to show that a
// key is the smallest there is.

#include "keys/KeyGen.h"
#include "keys/TeljesKereses.h"

#include <benchmark/benchmark.h>

namespace kv {
namespace {

// Arguments: triples, doubles, guarantee, the best known number of columns,
// and the searches side by side (0: one per core).
void BM_KulcsGeneralas(benchmark::State& state) {
  TKeyGenFeladat f{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)),
                   120};
  const int cel = static_cast<int>(state.range(3));
  const int szalak = static_cast<int>(state.range(4));
  std::uint64_t mag = 1;
  std::size_t oszlopok = 0;
  bool elerte = true;
  for (auto _ : state) {
    TKeyGenEredmeny e = GenerateKey(f, {mag++, cel, szalak}, nullptr);
    oszlopok = e.columns.size();
    elerte = elerte && e.ok && static_cast<int>(oszlopok) <= cel;
  }
  state.counters["columns"] = static_cast<double>(oszlopok);
  state.counters["reached"] = elerte ? 1 : 0;
}
BENCHMARK(BM_KulcsGeneralas)
    ->ArgNames({"T", "D", "G", "best", "threads"})
    ->Args({3, 0, 12, 5, 0})
    ->Args({4, 0, 12, 9, 0})
    ->Args({5, 0, 12, 27, 0})
    ->Args({0, 5, 12, 7, 0})
    ->Args({0, 6, 12, 12, 0})
    ->Args({0, 7, 12, 16, 0})
    ->Args({5, 0, 11, 8, 0})
    ->Args({6, 0, 10, 6, 0})
    ->Args({2, 2, 12, 6, 0})
    ->Args({0, 8, 12, 32, 0})
    ->Args({7, 0, 10, 12, 0})
    ->Args({6, 0, 11, 17, 0})
    ->Args({8, 0, 10, 27, 0})
    ->Args({0, 12, 10, 28, 0})
    ->Args({0, 13, 10, 42, 0})
    ->Args({6, 2, 10, 16, 0})
    ->Args({7, 0, 10, 12, 1})
    ->Args({7, 0, 10, 12, 2})
    ->Args({6, 0, 11, 17, 1})
    ->Args({6, 0, 11, 17, 2})
    ->Args({8, 0, 10, 27, 1})
    ->Args({8, 0, 10, 27, 2})
    ->Args({0, 12, 10, 28, 1})
    ->Args({0, 12, 10, 28, 2})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The search left to itself, for keys above the bound of their space: the
// time until the exhaustive search shows that no smaller key covers and the
// search ends, long before its time limit; the last three have 18, 24 and 16
// columns, which the exhaustive search tries only once the best has stood.
void BM_KulcsLegkisebb(benchmark::State& state) {
  const TLefedesFeladat f{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                          MatchCount - static_cast<int>(state.range(2))};
  TLefedesBeallitas b;
  b.idoKorlat = std::chrono::seconds(120);
  std::size_t oszlopok = 0;
  bool legkisebb = true;
  for (auto _ : state) {
    TLefedesEredmeny e = KeresLefedes(f, b, nullptr);
    ++b.mag;
    oszlopok = e.kod.size();
    legkisebb = legkisebb && e.legkisebb;
  }
  state.counters["columns"] = static_cast<double>(oszlopok);
  state.counters["proven"] = legkisebb ? 1 : 0;
}
BENCHMARK(BM_KulcsLegkisebb)
    ->ArgNames({"T", "D", "G"})
    ->Args({3, 0, 12})
    ->Args({0, 6, 12})
    ->Args({2, 6, 10})
    ->Args({5, 0, 11})
    ->Args({4, 3, 10})
    ->Args({4, 1, 12})
    ->Args({3, 3, 12})
    ->Args({1, 5, 12})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The exhaustive search alone, showing that no key a column smaller than
// the library's covers: the proof behind the notes of the larger library
// keys, each run to its end.
void BM_TeljesKeresesNincs(benchmark::State& state) {
  const TLefedesFeladat f{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                          MatchCount - static_cast<int>(state.range(2))};
  bool nincs = true;
  for (auto _ : state) {
    TTeljesKereses k(f, static_cast<int>(state.range(3)) - 1);
    while (k.Keres(1'000'000) == TTeljesKereses::TAllapot::Folyik) {
    }
    nincs = nincs && k.Allapot() == TTeljesKereses::TAllapot::Nincs;
  }
  state.counters["none_smaller"] = nincs ? 1 : 0;
}
BENCHMARK(BM_TeljesKeresesNincs)
    ->ArgNames({"T", "D", "G", "columns"})
    ->Args({1, 8, 10, 8})
    ->Args({4, 2, 11, 10})
    ->Args({2, 4, 12, 20})
    ->Args({1, 7, 11, 12})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kv
