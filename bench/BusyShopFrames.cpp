// Plays the benchmarks' busy shop for a given number of frames after its first second, without timing,
// so that a profiler counts the same work on every run:
//   valgrind --tool=callgrind --toggle-collect='engine::Runner::Frame()'
//   build/<preset>/bench/busy_shop_frames 3000
#include <cstdlib>
#include <iostream>

#include "bench/support/BusyShop.h"
#include "bench/support/LateGame.h"
#include "engine/core/SceneManager.h"

int main(int argc, char** argv) {
  const long frames = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 3000;
  if (frames <= 0) {
    std::cerr << "usage: busy_shop_frames [FRAMES]\n";
    return 2;
  }
  brew::bench::LateGame game;
  game.Start();
  const brew::bench::BusyShop shop(*engine::SceneManager::active());
  game.runner.RunSeconds(1);
  const brew::bench::ShopTally before = shop.tally();
  game.runner.RunFrames(frames);
  const brew::bench::ShopTally& after = shop.tally();
  std::cout << "frames " << after.frames - before.frames << " payments " << after.payments - before.payments
            << " arrivals " << after.arrivals - before.arrivals << " walking frames "
            << after.walkingFrames - before.walkingFrames << '\n';
  return 0;
}
