// The busy shop's tally is what the frame benchmark reports and what its jam check reads: a customer
// is counted when it comes into the shop and when it pays, so that a shop that stops taking customers
// in shows as one.
#include <gtest/gtest.h>

#include "bench/support/BusyShop.h"
#include "bench/support/LateGame.h"
#include "engine/core/SceneManager.h"

namespace brew::bench {
namespace {

TEST(BusyShopTally, EveryCustomerWhoPaysWasCountedComingIn) {
  LateGame game;
  game.Start();
  const BusyShop shop(*engine::SceneManager::active());
  game.runner.RunSeconds(1);
  const ShopTally before = shop.tally();
  game.runner.RunSeconds(300);
  const ShopTally& after = shop.tally();
  const long long payments = after.payments - before.payments;
  const long long arrivals = after.arrivals - before.arrivals;
  ASSERT_GT(payments, 100) << "the shop jammed";
  // At most the customers already in the shop at the first second pay without having come in since.
  EXPECT_GE(arrivals + BusyShopCounts{}.walkers, payments);
  EXPECT_LE(arrivals, payments + BusyShopCounts{}.walkers);
}

}  // namespace
}  // namespace brew::bench
