#pragma once
// BusyShop: the load of a full shop on top of a started scene: the game's own customers, kept at
// `walkers` by the customer pool while every table is stocked again as soon as it is free; `coins` table
// coins dropping onto the counter and flying into the register without a pause, with the register paid
// out to the wallet as flying coins whenever no transfer flies; and hidden interface panels (rows of
// image, button and text) under the HUD canvas.
#include <string>

namespace engine {
class Scene;
}

namespace brew::bench {

struct BusyShopCounts {
  int walkers = 20;  // customers in the shop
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
