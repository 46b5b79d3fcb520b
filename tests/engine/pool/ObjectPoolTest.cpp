#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/pool/ObjectPool.h"
#include "engine/pool/Poolable.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using engine::GameObject;
using engine::ObjectPool;
using engine::Ref;
using engine::Vector3;

// Counts its enables and disables, as a pooled coin resets itself on enable.
class Counter : public engine::Component {
 public:
  int enables = 0;
  int disables = 0;

 protected:
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};

// Keeps a value across uses and takes the pool's hooks to clear it.
class Flight : public engine::Component, public engine::Poolable {
 public:
  std::vector<std::string> calls;
  int coins = 0;

  void OnSpawn() override { calls.push_back(std::string("spawn ") + (isActiveAndEnabled() ? "on" : "off")); }
  void OnDespawn() override {
    calls.push_back(std::string("despawn ") + (isActiveAndEnabled() ? "on" : "off"));
    coins = 0;
  }
};

int built = 0;

GameObject* BuildCoin(engine::Scene& s) {
  ++built;
  GameObject* coin = s.CreateGameObject("coin");
  coin->transform()->SetLocalPosition({0, 0.5F, 0});
  coin->transform()->SetLocalScale({0.5F, 0.5F, 1});
  coin->AddComponent<Counter>();
  GameObject* shine = s.CreateGameObject("shine", coin->transform());
  shine->AddComponent<Flight>();
  GameObject* glow = s.CreateGameObject("glow", shine->transform());
  glow->SetActive(false);  // switched on by a landing
  return coin;
}

class ObjectPoolTest : public brew::testing::HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    built = 0;
    LoadScene("shop", [this](engine::Scene& s) {
      pool = s.CreateGameObject("coinPool")->AddComponent<ObjectPool>(engine::Template{"coin", BuildCoin});
      counter = s.CreateGameObject("counter")->transform();
    });
  }

  ObjectPool* pool = nullptr;
  engine::Transform* counter = nullptr;
};

TEST_F(ObjectPoolTest, SpawnMakesAnActiveCopyUnderTheParent) {
  GameObject* coin = pool->Spawn(counter);
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->name, "coin");
  EXPECT_EQ(coin->transform()->parent(), counter);
  EXPECT_TRUE(coin->activeInHierarchy());
  EXPECT_EQ(coin->transform()->localPosition(), Vector3(0, 0.5F, 0));
  EXPECT_EQ(pool->CountActive(), 1);
  EXPECT_EQ(pool->CountInactive(), 0);
  GameObject* root = pool->Spawn();
  EXPECT_EQ(root->transform()->parent(), nullptr);
  EXPECT_EQ(built, 2);
}

TEST_F(ObjectPoolTest, DespawnKeepsTheObjectInactiveUnderTheHolderForReuse) {
  GameObject* coin = pool->Spawn(counter);
  auto* probe = coin->GetComponent<Counter>();
  ASSERT_TRUE(pool->Despawn(coin));
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_EQ(coin->transform()->parent(), pool->transform());
  EXPECT_EQ(probe->disables, 1);
  EXPECT_EQ(pool->CountActive(), 0);
  EXPECT_EQ(pool->CountInactive(), 1);

  // Moved and shrunk while in use: reuse brings back the template's placement.
  coin->transform()->SetLocalPosition({7, 7, 7});
  coin->transform()->SetLocalScale({0, 0, 0});
  GameObject* again = pool->Spawn(counter);
  EXPECT_EQ(again, coin);
  EXPECT_EQ(built, 1);
  EXPECT_TRUE(again->activeInHierarchy());
  EXPECT_EQ(again->transform()->parent(), counter);
  EXPECT_EQ(again->transform()->localPosition(), Vector3(0, 0.5F, 0));
  EXPECT_EQ(again->transform()->localScale(), Vector3(0.5F, 0.5F, 1));
  EXPECT_EQ(probe->enables, 2);
  EXPECT_EQ(pool->CountActive(), 1);
  EXPECT_EQ(pool->CountInactive(), 0);
}

// A coin is taken back in the middle of its flight and sent on a new one at once: nothing of the first
// flight (its landing, its delayed sound, a listener of its shine) may reach the second.
TEST_F(ObjectPoolTest, AnObjectReusedMidFlightGetsNothingOfItsPreviousUse) {
  engine::Event<> registerRang;  // an event of something outside the pool
  std::vector<std::string> seen;
  auto fly = [&](GameObject* coin, const std::string& flight) {
    GameObject* shine = coin->transform()->Find("shine")->gameObject();
    engine::MoveX(coin->transform(), 10, 1).OnComplete([&seen, flight] {
      seen.push_back(flight + " landed");
    });
    engine::Tweens::DelayedCall(coin->GetComponent<Counter>(), 0.5F,
                                [&seen, flight] { seen.push_back(flight + " clinked"); });
    registerRang.AddListener(shine, [&seen, flight] { seen.push_back(flight + " heard"); });
  };
  GameObject* coin = pool->Spawn(counter);
  fly(coin, "first");
  Frames(20);
  ASSERT_TRUE(pool->Despawn(coin));
  EXPECT_EQ(engine::TweenManager::Instance().ActiveCount(), 0U) << "the first flight is dropped at once";
  GameObject* again = pool->Spawn(counter);
  ASSERT_EQ(again, coin);
  EXPECT_EQ(again->transform()->localPosition(), Vector3(0, 0.5F, 0));
  fly(again, "second");
  registerRang.Invoke();
  Frames(61);
  registerRang.Invoke();
  EXPECT_EQ(seen,
            (std::vector<std::string>{"second heard", "second clinked", "second landed", "second heard"}));
  EXPECT_EQ(registerRang.listenerCount(), 1U);
}

TEST_F(ObjectPoolTest, AReusedObjectComesBackAsTheFreshCopyWas) {
  GameObject* coin = pool->Spawn(counter);
  engine::Transform* shine = coin->transform()->Find("shine");
  engine::Transform* glow = coin->transform()->Find("shine/glow");
  auto* flight = shine->gameObject()->GetComponent<Flight>();
  EXPECT_EQ(flight->calls, (std::vector<std::string>{"spawn on"})) << "a fresh copy gets the hook too";
  // What a use does to the tree: a moved, shrunk shine, a lit glow, coins counted.
  shine->SetLocalPosition({3, 3, 0});
  shine->SetLocalScale({0, 0, 0});
  shine->SetLocalRotation(90);
  glow->gameObject()->SetActive(true);
  flight->coins = 5;
  pool->Despawn(coin);
  EXPECT_EQ(flight->coins, 0);
  GameObject* again = pool->Spawn(counter);
  ASSERT_EQ(again, coin);
  EXPECT_EQ(shine->localPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(shine->localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(shine->localRotation(), 0);
  EXPECT_FALSE(glow->gameObject()->activeSelf());
  EXPECT_TRUE(shine->gameObject()->activeInHierarchy());
  // The despawn hook sees the object still on, the spawn hook already on.
  EXPECT_EQ(flight->calls, (std::vector<std::string>{"spawn on", "despawn on", "spawn on"}));
}

// Hooks that write to one shared log, to show the order the pool reaches them in.
std::vector<std::string>* hookLog = nullptr;

class Sparkle : public engine::Component, public engine::Poolable {
 public:
  std::string tag;
  void OnSpawn() override { hookLog->push_back("spawn " + tag); }
  void OnDespawn() override { hookLog->push_back("despawn " + tag); }
};

class Chime : public engine::Component, public engine::Poolable {
 public:
  std::string tag;
  void OnSpawn() override { hookLog->push_back("spawn " + tag); }
  void OnDespawn() override { hookLog->push_back("despawn " + tag); }
};

TEST_F(ObjectPoolTest, HooksAreReachedOnEveryLevelInTreeOrderThoseAddedLaterIncluded) {
  std::vector<std::string> log;
  hookLog = &log;
  GameObject* coin = pool->Spawn(counter);
  engine::Transform* shine = coin->transform()->Find("shine");
  engine::Transform* glow = coin->transform()->Find("shine/glow");
  // Types the pool has already met on other components and types it meets only now, mixed with
  // components that take no hooks, on the top object, a child and a grandchild.
  coin->AddComponent<Chime>()->tag = "coin chime";
  glow->gameObject()->AddComponent<Sparkle>()->tag = "glow sparkle";
  shine->gameObject()->AddComponent<Counter>();
  shine->gameObject()->AddComponent<Sparkle>()->tag = "shine sparkle";
  coin->AddComponent<Sparkle>()->tag = "coin sparkle";
  // A tween deep in the tree, owned by a component there, goes with the return.
  engine::MoveX(glow, 3, 1);
  ASSERT_TRUE(pool->Despawn(coin));
  EXPECT_EQ(engine::TweenManager::Instance().ActiveCount(), 0U);
  ASSERT_EQ(pool->Spawn(counter), coin);
  // Another copy of the template has none of the hooks added to the first.
  GameObject* other = pool->Spawn(counter);
  ASSERT_NE(other, coin);
  hookLog = nullptr;
  const std::vector<std::string> expected{
      "despawn coin chime", "despawn coin sparkle", "despawn shine sparkle", "despawn glow sparkle",
      "spawn coin chime",   "spawn coin sparkle",   "spawn shine sparkle",   "spawn glow sparkle"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(shine->gameObject()->GetComponent<Flight>()->calls,
            (std::vector<std::string>{"spawn on", "despawn on", "spawn on"}));
}

TEST_F(ObjectPoolTest, TheLastReturnedObjectIsReusedFirst) {
  std::vector<GameObject*> coins;
  for (int i = 0; i < 3; ++i) coins.push_back(pool->Spawn(counter));
  pool->Despawn(coins[0]);
  pool->Despawn(coins[2]);
  EXPECT_EQ(pool->CountActive(), 1);
  EXPECT_EQ(pool->CountInactive(), 2);
  EXPECT_EQ(pool->Spawn(counter), coins[2]);
  EXPECT_EQ(pool->Spawn(counter), coins[0]);
  GameObject* fresh = pool->Spawn(counter);
  EXPECT_TRUE(fresh != coins[0] && fresh != coins[1] && fresh != coins[2]);
  EXPECT_EQ(built, 4);
  EXPECT_EQ(pool->CountActive(), 4);
}

TEST_F(ObjectPoolTest, ForeignAndRepeatedReturnsAreIgnored) {
  GameObject* coin = pool->Spawn(counter);
  GameObject* stranger = scene().CreateGameObject("stranger", counter);
  EXPECT_FALSE(pool->Despawn(stranger));
  EXPECT_TRUE(stranger->activeSelf());
  EXPECT_EQ(stranger->transform()->parent(), counter);
  EXPECT_FALSE(pool->Despawn(nullptr));
  EXPECT_TRUE(pool->Despawn(coin));
  EXPECT_FALSE(pool->Despawn(coin));
  EXPECT_EQ(pool->CountInactive(), 1);
  EXPECT_EQ(pool->CountActive(), 0);
}

TEST_F(ObjectPoolTest, DestroyedObjectsLeaveTheCounts) {
  GameObject* kept = pool->Spawn(counter);
  GameObject* lost = pool->Spawn(counter);
  GameObject* returned = pool->Spawn(counter);
  pool->Despawn(returned);
  scene().Destroy(lost);
  EXPECT_EQ(pool->CountActive(), 1) << "an object being destroyed is no longer counted";
  Frames(1);
  scene().Destroy(returned);
  Frames(1);
  EXPECT_EQ(pool->CountActive(), 1);
  EXPECT_EQ(pool->CountInactive(), 0);
  EXPECT_TRUE(pool->Despawn(kept));
  EXPECT_EQ(pool->Spawn(counter), kept);
  EXPECT_NE(pool->Spawn(counter), nullptr);
  EXPECT_EQ(built, 4);
}

TEST_F(ObjectPoolTest, GoingObjectsAreNeitherHandedOutNorTakenBackHoweverManyThereAre) {
  // Without asking for the counts, over enough objects and rounds for the lists to be swept.
  std::vector<Ref<GameObject>> kept;
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    const int builtBefore = built;
    std::vector<GameObject*> coins;
    for (int i = 0; i < 40; ++i) coins.push_back(pool->Spawn(counter));
    for (int i = 0; i < 40; i += 2) ASSERT_TRUE(pool->Despawn(coins[static_cast<std::size_t>(i)]));
    for (int i = 0; i < 40; i += 4) scene().Destroy(coins[static_cast<std::size_t>(i)]);  // returned ones
    for (int i = 1; i < 40; i += 4) scene().Destroy(coins[static_cast<std::size_t>(i)]);  // ones in use
    EXPECT_FALSE(pool->Despawn(coins[1])) << "a going object is not taken back";
    // The returned ones that stay come back, the last returned first, and then a fresh copy.
    for (int i = 38; i >= 2; i -= 4) EXPECT_EQ(pool->Spawn(counter), coins[static_cast<std::size_t>(i)]);
    GameObject* fresh = pool->Spawn(counter);
    EXPECT_TRUE(std::find(coins.begin(), coins.end(), fresh) == coins.end());
    Frames(1);
    for (int i = 3; i < 40; i += 4) EXPECT_TRUE(pool->Despawn(coins[static_cast<std::size_t>(i)]));
    EXPECT_TRUE(pool->Despawn(fresh));
    kept.emplace_back(coins[2]);
    EXPECT_EQ(built - builtBefore, round == 0 ? 41 : 41 - 11);
  }
  for (const auto& ref : kept) EXPECT_TRUE(ref);
}

TEST_F(ObjectPoolTest, ATemplateByNameIsLookedUpWhenACopyIsNeeded) {
  engine::Resources::Register("gem", [](engine::Scene& s) { return s.CreateGameObject("gem"); });
  auto* gems = scene().CreateGameObject("gems")->AddComponent<ObjectPool>(std::string("gem"));
  GameObject* gem = gems->Spawn(counter);
  ASSERT_NE(gem, nullptr);
  EXPECT_EQ(gem->name, "gem");
  auto* missing = scene().CreateGameObject("none")->AddComponent<ObjectPool>(std::string("nothing"));
  EXPECT_THROW(missing->Spawn(counter), std::out_of_range);
  EXPECT_EQ(missing->CountActive(), 0);
}

TEST_F(ObjectPoolTest, NothingDanglesWhenTheSceneIsReplaced) {
  Ref<GameObject> out = pool->Spawn(counter);
  Ref<GameObject> kept = pool->Spawn(counter);
  pool->Despawn(kept.get());
  Ref<ObjectPool> oldPool = pool;
  LoadScene("next", [this](engine::Scene& s) {
    pool = s.CreateGameObject("coinPool")->AddComponent<ObjectPool>(engine::Template{"coin", BuildCoin});
  });
  EXPECT_FALSE(oldPool);
  EXPECT_FALSE(out);
  EXPECT_FALSE(kept);
  // The new scene's pool starts empty and works.
  EXPECT_EQ(pool->CountInactive(), 0);
  GameObject* coin = pool->Spawn();
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(&coin->scene(), &scene());
  EXPECT_TRUE(pool->Despawn(coin));
}

TEST_F(ObjectPoolTest, ObjectsInUseOutliveAPoolThatIsDestroyed) {
  GameObject* coin = pool->Spawn(counter);
  Ref<GameObject> resting = pool->Spawn(counter);
  pool->Despawn(resting.get());
  scene().Destroy(pool->gameObject());
  Frames(1);
  EXPECT_FALSE(resting) << "returned objects live under the holder";
  EXPECT_TRUE(coin->activeInHierarchy());
  EXPECT_EQ(coin->transform()->parent(), counter);
}

}  // namespace
