#pragma once
// BusyShop: the load of a full shop on top of a started scene, made of engine objects until the
// game's own customers and coins exist: walkers that cross the walk grid from one random walkable
// node to the next, coins that fly from the counter to random tables and back without a pause,
// and hidden interface panels (rows of image, button and text) under the HUD canvas.
//
// When the shop loop lands, swap Walkers() for the customer manager's spawning and Coins() for the
// coin pool's flights; the benchmarks that use BusyShop keep their names and their figures stay
// comparable.
#include <string>

namespace engine {
class Scene;
}

namespace brew::bench {

struct BusyShopCounts {
  int walkers = 20;
  int coins = 40;
  int hiddenPanels = 6;
  int rowsPerPanel = 12;
};

class BusyShop {
 public:
  // Adds everything to `scene` (the started "_Main"): walkers under "People", coins under "Scene",
  // panels under "Main/Canvas".
  explicit BusyShop(engine::Scene& scene, BusyShopCounts counts = {});

  [[nodiscard]] const BusyShopCounts& counts() const { return counts_; }

 private:
  void Walkers(engine::Scene& scene);
  void Coins(engine::Scene& scene);
  void Panels(engine::Scene& scene);

  BusyShopCounts counts_;
};

}  // namespace brew::bench
