#pragma once
// BusyShop: the load of a full shop on top of a started scene: the game's own customers, kept at
// `walkers` by the customer pool while every table is stocked again as soon as it is free; `coins` table
// coins dropping onto the counter and flying into the register without a pause, with the register paid
// out to the wallet as flying coins whenever no transfer flies; and hidden interface panels (rows of
// image, button and text) under the HUD canvas. The extra coins stay under the counter's limit, so
// that paying customers do not wait for the counter to empty: the shop keeps walking, and the tally
// (ShopTally) says how much it does.
#include <memory>
#include <string>

namespace engine {
class Scene;
}

namespace brew::bench {

struct BusyShopCounts {
  int walkers = 20;  // customers in the shop
  // Table coins kept on the counter and in the air besides the customers' own; a payer waits while more
  // than 20 lie out, so these stay well under it.
  int coins = 12;
  int hiddenPanels = 6;
  int rowsPerPanel = 12;
};

// What the shop did since the load began: customers brought in, customers who paid, and the sum over
// frames of the customers walking a path (divided by frames: how many walk at a time).
struct ShopTally {
  long long arrivals = 0;
  long long payments = 0;
  long long walkingFrames = 0;
  long long frames = 0;
};

class BusyShop {
 public:
  // Adds everything to `scene` (the started "_Main"): walkers under "People", coins under "Scene",
  // panels under "Main/Canvas".
  explicit BusyShop(engine::Scene& scene, BusyShopCounts counts = {});

  [[nodiscard]] const BusyShopCounts& counts() const { return counts_; }
  [[nodiscard]] const ShopTally& tally() const { return *tally_; }

 private:
  void Walkers(engine::Scene& scene);
  void Coins(engine::Scene& scene);
  void Panels(engine::Scene& scene);

  BusyShopCounts counts_;
  std::shared_ptr<ShopTally> tally_ = std::make_shared<ShopTally>();  // written by the scene's component
};

}  // namespace brew::bench
