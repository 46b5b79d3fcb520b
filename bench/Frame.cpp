// The headless frame of a late game with the full layout: idle, and with a busy shop on top
// (walkers on the walk grid, coins in flight, every table stocked, hidden panels). The counter
// "realtime" is how many times faster than real time the fixed 60 fps clock runs.
#include <benchmark/benchmark.h>

#include "bench/support/BusyShop.h"
#include "bench/support/LateGame.h"
#include "engine/core/SceneManager.h"

namespace {

void Report(benchmark::State& state) {
  state.counters["realtime"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}

void BM_FastForwardIdle(benchmark::State& state) {
  brew::bench::LateGame game;
  game.Start();
  for (auto _ : state) game.runner.Frame();
  Report(state);
}
BENCHMARK(BM_FastForwardIdle)->Unit(benchmark::kMicrosecond);

void BM_BusyShopFrame(benchmark::State& state) {
  brew::bench::LateGame game;
  game.Start();
  brew::bench::BusyShop shop(*engine::SceneManager::active());
  game.runner.RunSeconds(1);  // every walker under way, every coin in the air
  for (auto _ : state) game.runner.Frame();
  Report(state);
}
BENCHMARK(BM_BusyShopFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
