// The busy shop's tally is what the frame benchmark reports and what its jam check reads: a customer
// is counted when it comes into the shop and when it pays, so that a shop that stops taking customers
// in shows as one.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bench/support/BusyShop.h"
#include "bench/support/LateGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/nav/PathFollower.h"
#include "game/simulation/customers/Character.h"
#include "game/simulation/customers/CharacterMovement.h"
#include "game/simulation/customers/PeopleManager.h"
#include "game/simulation/hub/GameManager.h"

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

// The tally's figures counted the plain way at every frame, through the handles: each listed customer
// that walks, and each that has paid since the frame before.
class PlainCount : public engine::Component {
 public:
  ShopTally tally;

 protected:
  void Update() override {
    const GameManager* gm = GameManager::Ins.get();
    const PeopleManager* people = gm != nullptr ? gm->peopleManager.get() : nullptr;
    if (people == nullptr) return;
    ++tally.frames;
    std::vector<Seen> now;
    for (const engine::Ref<Character>& ref : people->customers) {
      const Character* c = ref.get();
      if (c == nullptr) continue;
      const engine::PathFollower* walk = c->movement.get();
      if (walk != nullptr && walk->hasPath()) ++tally.walkingFrames;
      bool known = false;
      for (const Seen& was : seen_)
        if (was.who == c) {
          known = true;
          if (c->Paid() && !was.paid) ++tally.payments;
        }
      if (!known) ++tally.arrivals;
      now.push_back({ref, c->Paid()});
    }
    seen_ = std::move(now);
  }

 private:
  struct Seen {
    engine::Ref<Character> who;
    bool paid;
  };
  std::vector<Seen> seen_;
};

// The shop's churn as the measured frame has it (customers made and leaving, coins handed out and
// back, customers thrown out in the middle of their visit, their walks taken away, customers struck off
// the list while they walk) must not lead the
// tally's short cuts astray: its figures stay those of the plain count made right after it.
void PlayAgainstPlainCount() {
  LateGame game;
  game.Start();
  engine::Scene& scene = *engine::SceneManager::active();
  const BusyShop shop(scene);
  // Made right after the shop's own component, it steps right after it in every frame.
  engine::GameObject* holder = scene.Find("People");
  ASSERT_NE(holder, nullptr);
  auto* plain = holder->AddComponent<PlainCount>();
  const ShopTally start = shop.tally();
  int churned = 0;
  for (int second = 0; second < 60; ++second) {
    game.runner.RunSeconds(1);
    const GameManager* gm = GameManager::Ins.get();
    PeopleManager* people = gm != nullptr ? gm->peopleManager.get() : nullptr;
    ASSERT_NE(people, nullptr);
    // Now and then a customer goes without leaving the list (its object destroyed), loses its walk, or
    // leaves the list in the middle of a walk that goes on.
    if (second % 5 != 3) continue;
    for (auto it = people->customers.begin(); it != people->customers.end(); ++it) {
      Character* c = it->get();
      const engine::PathFollower* walk = c != nullptr ? c->movement.get() : nullptr;
      if (walk == nullptr || !walk->hasPath()) continue;
      // A destroyed customer's entry stays in the list for good: those come last.
      if (second >= 40 && churned % 2 == 0)
        scene.Destroy(c->gameObject());
      else if (churned % 2 == 0)
        scene.Destroy(c->movement.get());
      else
        people->customers.erase(it);  // still counted by the pool, so that none comes in its place
      ++churned;
      break;
    }
  }
  const ShopTally& t = shop.tally();
  EXPECT_EQ(t.frames - start.frames, plain->tally.frames);
  EXPECT_EQ(t.walkingFrames - start.walkingFrames, plain->tally.walkingFrames);
  EXPECT_EQ(t.payments - start.payments, plain->tally.payments);
  EXPECT_EQ(t.arrivals - start.arrivals, plain->tally.arrivals);
  EXPECT_GT(plain->tally.payments, 20) << "the shop jammed";
  EXPECT_GE(churned, 9);
}

TEST(BusyShopTally, FiguresMatchAPlainCountAtEveryFrame) {
  // Each seed plays another shop, whatever ran before.
  for (const std::uint32_t seed : {1U, 2U, 3U, 4U}) {
    SCOPED_TRACE(seed);
    engine::Random::InitState(seed);
    PlayAgainstPlainCount();
  }
}

}  // namespace
}  // namespace brew::bench
