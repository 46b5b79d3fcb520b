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
  const brew::bench::ShopTally before = shop.tally();
  for (auto _ : state) game.runner.Frame();
  Report(state);
  // The shop must keep moving: a jammed shop (payers waiting, nobody walking) measures nothing.
  const brew::bench::ShopTally& after = shop.tally();
  const double gameSeconds = static_cast<double>(after.frames - before.frames) / 60.0;
  const auto perSecond = [&](long long n) {
    return gameSeconds > 0 ? static_cast<double>(n) / gameSeconds : 0.0;
  };
  state.counters["payments_per_s"] = perSecond(after.payments - before.payments);
  state.counters["arrivals_per_s"] = perSecond(after.arrivals - before.arrivals);
  const long long frames = after.frames - before.frames;
  state.counters["walking"] = frames > 0 ? static_cast<double>(after.walkingFrames - before.walkingFrames) /
                                               static_cast<double>(frames)
                                         : 0;
  if (gameSeconds >= 60 && (after.payments == before.payments || after.arrivals == before.arrivals ||
                            after.walkingFrames == before.walkingFrames))
    state.SkipWithError("the busy shop jammed: no payment, arrival or walk in the measured game time");
}
BENCHMARK(BM_BusyShopFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
