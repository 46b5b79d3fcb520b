// A chain cache answers what a search of the object and its ancestors answers, through any run of
// components added and destroyed, moves, creations and destroys of objects; an own-component cache
// answers what the object's GetComponent answers.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/ChainCache.h"
#include "engine/core/OwnComponent.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "tests/support/ComponentChurn.h"
#include "tests/support/Deref.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using brew::testing::Deref;
using engine::GameObject;
using engine::Ref;
using engine::Transform;

using brew::testing::Mark;
using brew::testing::Other;
using brew::testing::SubMark;

// The reference answer, found by a plain walk: the object's own marks first, then its parent's,
// and so on up to the root. The tests compare whole vectors, so the cache has to match this order
// too.
std::vector<Mark*> Searched(const GameObject* g) {
  std::vector<Mark*> out;
  for (const Transform* t = g->transform(); t != nullptr; t = t->parent())
    for (Mark* m : t->gameObject()->GetComponents<Mark>()) out.push_back(m);
  return out;
}

class ChainCacheTest : public brew::testing::HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    LoadScene("chain", [](engine::Scene&) {});
  }
};

TEST_F(ChainCacheTest, AnswersAsASearchOfTheChainWould) {
  // Fixed seeds make a failing run repeatable, and the trace names the seed.
  for (const unsigned seed : {1U, 2U, 3U, 4U}) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    // Gives 0 to n - 1, so n must be at least 1.
    auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    // Refs, because destroying an object also takes those below it. A Ref to a destroyed object
    // tests false, which is how the loop finds the entries to drop.
    std::vector<Ref<GameObject>> live;
    // One cache per watched object, asked after every step, as a control asks every frame.
    std::vector<engine::ChainCache<Mark>> caches(6);
    int made = 0;
    auto make = [&](Transform* parent) {
      live.emplace_back(scene().CreateGameObject("o" + std::to_string(made++), parent));
    };
    // The first three are roots, and each later one goes under a random earlier object.
    for (int i = 0; i < 10; ++i)
      make(i < 3 ? nullptr : Deref(live[static_cast<std::size_t>(pick(i))]).transform());
    for (int step = 0; step < 800; ++step) {
      const int n = static_cast<int>(live.size());
      GameObject* a = &Deref(live[static_cast<std::size_t>(pick(n))]);
      GameObject* b = &Deref(live[static_cast<std::size_t>(pick(n))]);
      // Component changes are made before the switch and have no else, so values 0 to 3 also reach
      // the default branch and run a frame.
      const int change = pick(9);
      if (change < brew::testing::kComponentChanges)
        brew::testing::ChurnComponents(scene(), *a, change, pick);
      switch (change) {
        case 4:
        case 5:
          // b may be a itself or lie below it. The walk in Searched ends only if such a move never
          // closes a loop.
          a->transform()->SetParent(pick(4) == 0 ? nullptr : b->transform(), pick(2) == 0);
          break;
        case 6:
          make(pick(3) == 0 ? nullptr : a->transform());
          break;
        case 7:
          if (n > 8) scene().Destroy(a);
          break;
        default:
          Frames(1);
          break;
      }
      std::erase_if(live, [](const Ref<GameObject>& r) { return !r; });
      while (live.size() < 8) make(nullptr);
      for (std::size_t w = 0; w < caches.size(); ++w) {
        // Dropping an entry shifts the ones after it, so a cache may be asked about a different
        // object than in the step before and must notice that.
        const GameObject* g = &Deref(live[w % live.size()]);
        ASSERT_EQ(caches[w].Of(g), Searched(g)) << g->name << " at step " << step;
      }
    }
  }
}

TEST_F(ChainCacheTest, AnObjectMadeWhereAnotherWasIsNotMistakenForIt) {
  // The same transform address and the same number of components: only the stamps tell them apart.
  engine::ChainCache<Mark> cache;
  GameObject* root = scene().CreateGameObject("root");
  GameObject* first = scene().CreateGameObject("first", root->transform());
  first->AddComponent<Mark>();
  GameObject* leaf = scene().CreateGameObject("leaf", first->transform());
  // Fills the cache, so that there is an old answer it could wrongly repeat.
  ASSERT_EQ(cache.Of(leaf).size(), 1U);
  std::vector<Ref<GameObject>> tried;
  // Nothing guarantees that a new object lands at the old address, so many tries make it likely.
  for (int i = 0; i < 64; ++i) {
    // The leaf leaves first, or it would be destroyed along with its parent.
    leaf->transform()->SetParent(root->transform());
    scene().Destroy(first);
    Frames(1);
    first = scene().CreateGameObject("again", root->transform());
    // On the first try the new object has as many components as the old one, with Other in place
    // of Mark. A cache going by address and count alone would hand back the destroyed Mark.
    first->AddComponent<Other>();
    leaf->transform()->SetParent(first->transform());
    ASSERT_EQ(cache.Of(leaf), Searched(leaf)) << "try " << i;
    first->AddComponent<Mark>();
    ASSERT_EQ(cache.Of(leaf), Searched(leaf)) << "try " << i;
  }
}

TEST_F(ChainCacheTest, AnOwnComponentIsWhatGetComponentFindsThroughAddsAndDestroys) {
  std::mt19937 rng(5);
  auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  GameObject* g = scene().CreateGameObject("own");
  const engine::OwnComponent<Mark> cache;
  for (int step = 0; step < 600; ++step) {
    switch (pick(5)) {
      case 0:
        g->AddComponent<Mark>();
        break;
      case 1:
        g->AddComponent<SubMark>();
        break;
      case 2:
        g->AddComponent<Other>();
        break;
      case 3: {
        const auto& comps = g->components();
        // Entry 0 is the transform and must stay, so the pick starts at 1. With four components,
        // pick(3) gives 0 to 2 and the index is 1 to 3.
        if (comps.size() > 1)
          scene().Destroy(
              comps[1 + static_cast<std::size_t>(pick(static_cast<int>(comps.size()) - 1))].get());
        break;
      }
      default:
        Frames(1);
        break;
    }
    // No frame has to pass between a destroy and this check, so the two must also agree while a
    // component is still waiting to go.
    ASSERT_EQ(cache.Of(g), g->GetComponent<Mark>()) << "step " << step;
  }
}

}  // namespace

// Counts the chain changes its object is told of.
class ChainWatch : public engine::Component {
 public:
  int heard = 0;

 protected:
  void Awake() override { WatchChain(); }
  void OnChainChanged() override { ++heard; }
};

class Plain : public engine::Component {};

// A component watching its chain hears of every change to the chain of its object and its ancestors,
// and of nothing else.
TEST_F(ChainCacheTest, AWatchingComponentHearsOfEveryChangeAlongItsChainAndOfNothingElse) {
  engine::Scene& s = scene();
  GameObject* top = s.CreateGameObject("top");
  GameObject* mid = s.CreateGameObject("mid", top->transform());
  GameObject* own = s.CreateGameObject("own", mid->transform());
  GameObject* child = s.CreateGameObject("child", own->transform());
  GameObject* sibling = s.CreateGameObject("sibling", mid->transform());
  GameObject* away = s.CreateGameObject("away");
  auto* watch = own->AddComponent<ChainWatch>();
  // Set by one step and used by the next, so it lives outside the table.
  Plain* onMid = nullptr;
  struct Step {
    const char* what;
    std::function<void()> change;
    bool heard;
  };
  // The steps run in this order on one tree and build on each other. Once the parent has moved,
  // the watched chain is own, mid, away, so top is no longer part of it when the sibling moves
  // there.
  const Step steps[] = {
      {"a component added to it", [&] { own->AddComponent<Plain>(); }, true},
      {"a component added to its parent", [&] { onMid = mid->AddComponent<Plain>(); }, true},
      {"that component destroyed", [&] { s.Destroy(onMid); }, true},
      {"a component added far above", [&] { top->AddComponent<Plain>(); }, true},
      {"moved to another parent", [&] { own->transform()->SetParent(away->transform(), false); }, true},
      {"moved back", [&] { own->transform()->SetParent(mid->transform(), false); }, true},
      {"its parent moved", [&] { mid->transform()->SetParent(away->transform(), false); }, true},
      {"a component added to its child", [&] { child->AddComponent<Plain>(); }, false},
      {"a component added to a sibling", [&] { sibling->AddComponent<Plain>(); }, false},
      {"a sibling moved", [&] { sibling->transform()->SetParent(top->transform(), false); }, false},
      {"an object made elsewhere", [&] { s.CreateGameObject("new"); }, false},
      {"its parent switched off and on",
       [&] {
         mid->SetActive(false);
         mid->SetActive(true);
       },
       false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const int before = watch->heard;
    step.change();
    Frames(1);  // a destroyed component goes at the end of the frame
    // Asks only whether the count grew, so a change may be reported more than once.
    EXPECT_EQ(watch->heard > before, step.heard);
  }
}
